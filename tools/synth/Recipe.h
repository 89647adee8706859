// What a recipe says: a sound is layers, and a layer is an instrument playing a line of notes. Times are in seconds,
// frequencies in hertz and intervals in semitones. content/sounds/README.md describes the written form.
#pragma once

#include <string>
#include <vector>

namespace synth {

constexpr int sampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterType { None, Low, Band, High };

// Every `decay` is the time taken to fall by 60 dB; 0 holds the level.
struct Partial {
    double ratio = 1;
    double gain = 1;
    double decay = 0;
};

struct Modulation {
    double ratio = 1;
    // Radians of phase.
    double depth = 0;
    double decay = 0;
};

// Offsets from the written pitch at the start of the note and `time` later.
struct Glide {
    double from = 0;
    double to = 0;
    double time = 0.1;
};

struct Vibrato {
    double rate = 5;
    double depth = 0;
};

struct Filter {
    FilterType type = FilterType::None;
    double from = 1000;
    double to = 1000;
    double time = 0.1;
    double resonance = 0.7;
};

struct Instrument {
    Wave wave = Wave::Sine;
    std::vector<Partial> partials{Partial{}};
    double attack = 0.003;
    double decay = 0;
    // How long the note takes to fade once its written length is over.
    double release = 0.05;
    Modulation fm;
    Glide glide;
    Vibrato vibrato;
    Filter filter;
};

struct Note {
    // 60 is middle C.
    int pitch = 60;
    double start = 0;
    double length = 0;
};

struct Layer {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1;
    // From -1 (left) to 1 (right).
    double pan = 0;
};

struct Recipe {
    std::string name;
    double length = 0;
    // Stereo, and what rings past the end is folded onto the start, so that it loops without a seam.
    bool music = false;
    // The level of the loudest tenth of a second, in dB below full scale.
    double loudness = -18;
    double reverb = 0;
    double reverbTime = 0.7;
    std::vector<Layer> layers;
};

}  // namespace synth
