/*
 * Renders one note of an instrument to samples. One oscillator per partial is summed, all shifted
 * in phase by a shared sine modulator, and the sum then goes through the filter and the envelope.
 * Oscillators carry their phase and level from sample to sample, so they must be stepped once per
 * sample and in order.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {

namespace {

constexpr double pi = std::numbers::pi;
// In cycles a sample. A partial above this is inaudible and about to fold back as a false tone.
constexpr double highestStep = 0.45;

double Ramp(double time, double duration) {
    if (time >= duration) return 1;
    const double t = std::max(time, 0.0) / duration;
    // Flat at both ends, so a fade starts and stops without a corner: a quarter of the way gives
    // 0.156, halfway 0.5.
    return t * t * (3 - 2 * t);
}

// The factor per sample that loses 60 dB in `decay` seconds.
double DecayFactor(double decay) {
    // For a decay of 1 second, 44100 multiplications by this factor leave 0.001, which is -60 dB.
    return decay > 0 ? std::pow(0.001, 1 / (decay * sampleRate)) : 1;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

// A falling edge rounded over one sample either side, which keeps its aliasing out of earshot.
double Saw(double phase, double step) {
    const double naive = 2 * phase - 1;
    // Both corrections bring the wave to 0 at the wrap, where the plain ramp would jump from 1 to
    // -1. They cannot overlap, since Next calls with steps below 0.45.
    if (phase < step) return naive + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return naive - std::pow(1 + (phase - 1) / step, 2);
    return naive;
}

class Oscillator {
public:
    Oscillator(Wave wave, const Partial& partial, unsigned seed)
        : wave(wave), ratio(partial.ratio), level(partial.gain), factor(DecayFactor(partial.decay)), random(seed) {}

    // `step` is the note's frequency in cycles a sample, `shift` a phase offset in cycles.
    double Next(double step, double shift) {
        step *= ratio;
        // A partial that is too high is silent, yet its phase and level go on, so it returns in
        // place when the pitch falls.
        const double value = step < highestStep ? level * Shape(Wrap(phase + shift), step) : 0;
        phase += step;
        level *= factor;
        return value;
    }

private:
    double Shape(double at, double step) {
        switch (wave) {
            case Wave::Sine: return std::sin(2 * pi * at);
            // The quarter-cycle shift makes it start at 0 and rise, as the sine does.
            case Wave::Triangle: return 1 - 4 * std::abs(Wrap(at + 0.25) - 0.5);
            case Wave::Saw: return Saw(at, step);
            // Two saws half a cycle apart cancel their slopes, leaving -1 and then 1 with the
            // rounded edges of Saw.
            case Wave::Square: return Saw(at, step) - Saw(Wrap(at + 0.5), step);
            case Wave::Noise: return 2.0 * random() / std::mt19937::max() - 1;
        }
        return 0;
    }

    Wave wave;
    double ratio;
    double level;
    double factor;
    double phase = 0;
    std::mt19937 random;
};

// A state-variable filter, which stays stable while its cutoff moves.
void ApplyFilter(const Filter& filter, Samples& samples) {
    if (filter.type == FilterType::None) return;
    const double damping = 1 / filter.resonance;
    double bandState = 0, lowState = 0, gain = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = i / (filter.time * sampleRate);
        // The cutoff moves by equal ratios: from 200 to 800 Hz it passes 400 halfway. After `time`
        // the last gain is held.
        if (progress <= 1) gain = std::tan(pi * filter.from * std::pow(filter.to / filter.from, progress) / sampleRate);
        const double high = (samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (gain + damping));
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        samples[i] = filter.type == FilterType::Low ? low : filter.type == FilterType::Band ? band : high;
    }
}

void ApplyEnvelope(const Instrument& instrument, Samples& samples) {
    const double factor = DecayFactor(instrument.decay);
    double level = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double rise = Ramp(i, instrument.attack * sampleRate);
        // Counted back from the last sample, which therefore lands on 0.
        const double fall = Ramp(samples.size() - 1 - i, instrument.release * sampleRate);
        samples[i] *= level * rise * fall;
        // The decay waits for the attack to finish, so a slow attack still reaches full level.
        if (rise == 1) level *= factor;
    }
}

double FrequencyAt(const Instrument& instrument, int pitch, double time) {
    const auto& [from, to, glideTime] = instrument.glide;
    const double glide = std::lerp(from, to, std::min(time / glideTime, 1.0));
    const double vibrato = instrument.vibrato.depth * std::sin(2 * pi * instrument.vibrato.rate * time);
    // Pitch 69 is 440 Hz, and 12 semitones double it.
    return 440 * std::exp2((pitch + glide + vibrato - 69) / 12);
}

}  // namespace

Samples RenderNote(const Instrument& instrument, int pitch, double length) {
    std::vector<Oscillator> oscillators;
    // Seeds differ between partials but are fixed for a note, so noise partials are unlike each
    // other and repeat exactly on each rendering.
    for (const Partial& partial : instrument.partials)
        oscillators.emplace_back(instrument.wave, partial, pitch + oscillators.size());
    // Depth is in radians and shifts are in cycles, hence the division: a depth of 2 pi sways by
    // one cycle.
    Oscillator modulator(Wave::Sine, {instrument.fm.ratio, instrument.fm.depth / (2 * pi), instrument.fm.decay}, 0);

    Samples samples(std::lround((length + instrument.release) * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double step = FrequencyAt(instrument, pitch, static_cast<double>(i) / sampleRate) / sampleRate;
        const double shift = instrument.fm.depth > 0 ? modulator.Next(step, 0) : 0;
        for (Oscillator& oscillator : oscillators) samples[i] += oscillator.Next(step, shift);
    }
    // Filtering comes first so that the envelope also fades out the filter's ringing.
    ApplyFilter(instrument.filter, samples);
    ApplyEnvelope(instrument, samples);
    return samples;
}

}  // namespace synth
