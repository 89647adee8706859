#pragma once

#include "engine/core/Random.h"
#include "soak/SaveFile.h"

namespace soak {

// Damages saves at random, and keeps a note of what it did.
class Mutator {
public:
    explicit Mutator(int seed) : random(static_cast<std::uint32_t>(seed)) {}

    // Flips, cuts, repeats or blanks a stretch of bytes.
    void DamageBytes(std::string& bytes);
    // Makes one value huge, negative, not a number or an unknown name, or drops or repeats a member.
    void DamageValue(SaveFile& save);
    // Sets a share of all numbers and dates to one extreme, keeping every record readable.
    void Flood(SaveFile& save);

    std::string TakeNotes() { return std::exchange(notes, {}); }

private:
    int Below(std::size_t count) { return random.Range(0, static_cast<int>(count)); }
    std::string Pick(std::initializer_list<const char*> choices) { return choices.begin()[Below(choices.size())]; }
    std::string WorseText(const std::string& text);
    void DamagePreference(SaveFile& save);
    void DamageRecord(std::string& xml);

    engine::RandomSource random;
    std::string notes;
};

}  // namespace soak
