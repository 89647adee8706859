#pragma once

#include "game/Prelude.h"

// Averages over a stream of samples.
namespace game {

// Mean and sample variance in one pass, by Welford's method.
class RunningStat {
public:
    void Push(double sample) {
        const double deviation = sample - mean;
        mean += deviation / ++count;
        squaredDeviations += deviation * (sample - mean);
    }

    int Count() const { return count; }
    double Mean() const { return mean; }
    double Variance() const { return count > 1 ? squaredDeviations / (count - 1) : 0; }
    double StandardDeviation() const { return std::sqrt(Variance()); }

private:
    int count = 0;
    double mean = 0;
    double squaredDeviations = 0;
};

// The mean of the latest velocities, and whether that has been too small for long enough to be a stop.
class AverageVelocity {
public:
    void AddSample(Vec2 velocity, float seconds) {
        samples.push_back(velocity);
        if (samples.size() > precision) samples.erase(samples.begin());
        secondsStill = IsMoving() ? 0 : secondsStill + seconds;
    }

    Vec2 Average() const {
        if (samples.empty()) return Vec2(0);
        return std::accumulate(samples.begin(), samples.end(), Vec2(0)) / static_cast<float>(samples.size());
    }
    bool IsMoving() const { return glm::length(Average()) > stoppedMoving; }
    bool IsFullStop() const { return secondsStill >= timeToFullStop; }

    std::size_t precision = 10;
    float stoppedMoving = 10;
    float timeToFullStop = 0.5f;

private:
    std::vector<Vec2> samples;
    float secondsStill = 0;
};

}  // namespace game
