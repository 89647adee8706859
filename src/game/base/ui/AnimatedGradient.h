#pragma once

#include "game/Prelude.h"

namespace game {

// Colours that flow along a gradient: keys enter at one end and are dropped at the other.
class AnimatedGradient {
public:
    static constexpr std::size_t kMaxKeys = 8;

    void Add(Color color, float time) { entries.insert(entries.begin(), {time, color}); }
    // Advances the keys and writes them to `gradient`. The last key waits at 1 until the one before it arrives.
    void Move(float speed);
    void Clear() { entries.clear(); }

    static constexpr void Describe(auto& d) { FIELDS(d, gradient, speedFactor); }

    Gradient gradient;
    float speedFactor = 1;

private:
    // Newest first.
    std::vector<Gradient::Key> entries;
};

}  // namespace game
