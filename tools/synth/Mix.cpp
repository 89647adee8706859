#include "Mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace synth {

namespace {

// -3 dB. A spiky sound stays under its loudness rather than go over this.
constexpr double peakCeiling = 0.707;
// The share of an effect's length over which it fades out.
constexpr double fadeShare = 0.25;

std::size_t Frames(double seconds) {
    return std::lround(seconds * sampleRate);
}

void AddLayer(const Layer& layer, Channels& channels) {
    const double angle = (layer.pan + 1) * std::numbers::pi / 4;
    const std::array<double, 2> sides{channels.size() == 1 ? 1 : std::cos(angle), std::sin(angle)};
    // A tune uses the same few notes over and over.
    std::map<std::pair<int, double>, Samples> rendered;
    for (const Note& note : layer.notes) {
        Samples& samples = rendered[{note.pitch, note.length}];
        if (samples.empty()) samples = RenderNote(layer.instrument, note.pitch, note.length);
        const std::size_t start = Frames(note.start);
        for (std::size_t side = 0; side < channels.size(); ++side) {
            Samples& channel = channels[side];
            channel.resize(std::max(channel.size(), start + samples.size()));
            for (std::size_t i = 0; i < samples.size(); ++i)
                channel[start + i] += samples[i] * layer.gain * sides[side];
        }
    }
}

// Parallel echoes that lose their treble as they die, then smeared by all-pass delays. The delays are in samples
// and unrelated in length; `spread` makes the two sides differ.
void AddReverb(const Recipe& recipe, std::size_t spread, Samples& samples) {
    constexpr std::array<std::size_t, 8> echoes{1009, 1129, 1249, 1361, 1481, 1601, 1733, 1867};
    constexpr std::array<std::size_t, 3> smears{541, 353, 149};
    constexpr double dullness = 0.35;
    constexpr double smearGain = 0.6;

    samples.resize(samples.size() + Frames(1.5 * recipe.reverbTime));
    std::vector<double> wet(samples.size());
    for (const std::size_t delay : echoes) {
        std::vector<double> line(delay + spread);
        const double feedback = std::pow(0.001, line.size() / (recipe.reverbTime * sampleRate));
        double dulled = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            double& slot = line[i % line.size()];
            wet[i] += slot / echoes.size();
            dulled = slot + dullness * (dulled - slot);
            slot = samples[i] + dulled * feedback;
        }
    }
    for (const std::size_t delay : smears) {
        std::vector<double> line(delay + spread);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            double& slot = line[i % line.size()];
            const double out = slot - smearGain * wet[i];
            slot = wet[i] + smearGain * out;
            wet[i] = out;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += recipe.reverb * wet[i];
}

void FoldIntoLoop(std::size_t frames, Samples& samples) {
    for (std::size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
    samples.resize(frames);
}

void CutWithFade(std::size_t frames, Samples& samples) {
    samples.resize(frames);
    const std::size_t fade = frames * fadeShare;
    for (std::size_t i = 0; i < fade; ++i) samples[frames - 1 - i] *= static_cast<double>(i) / fade;
}

// The RMS level of the loudest tenth of a second, which is about how long the ear takes to judge a short sound.
double Level(const Samples& samples) {
    const std::size_t window = Frames(0.1);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

void Normalise(double loudness, Channels& channels) {
    double level = 0, peak = 0;
    for (const Samples& channel : channels) {
        level = std::max(level, Level(channel));
        for (const float sample : channel) peak = std::max<double>(peak, std::abs(sample));
    }
    if (level == 0) return;
    const double gain = std::min(std::pow(10, loudness / 20) / level, peakCeiling / peak);
    for (Samples& channel : channels)
        for (float& sample : channel) sample *= gain;
}

}  // namespace

Channels Mix(const Recipe& recipe) {
    constexpr std::size_t stereoSpread = 37;
    Channels channels(recipe.music ? 2 : 1);
    for (const Layer& layer : recipe.layers) AddLayer(layer, channels);
    for (std::size_t side = 0; side < channels.size(); ++side) {
        if (recipe.reverb > 0) AddReverb(recipe, side * stereoSpread, channels[side]);
        if (recipe.music)
            FoldIntoLoop(Frames(recipe.length), channels[side]);
        else
            CutWithFade(Frames(recipe.length), channels[side]);
    }
    Normalise(recipe.loudness, channels);
    return channels;
}

}  // namespace synth
