#pragma once

#include "game/Prelude.h"

namespace game {

// A chance or a share. `chance` is the fraction; the constructor and content give it in percent.
struct Percentage {
    Percentage() = default;
    explicit Percentage(float percent) : chance(percent / 100) {}

    int Percent() const { return RoundToInt(chance * static_cast<float>(maxPercentage)); }
    void SetPercent(int value) { chance = static_cast<float>(value) / static_cast<float>(maxPercentage); }
    bool Test() const { return Random::Value() * 100 < chance * static_cast<float>(maxPercentage); }

    static constexpr void Describe(auto& d) { FIELDS(d, maxPercentage, chance); }

    int maxPercentage = 100;
    float chance = 0.5f;
};

inline void ReadContent(const ContentNode& node, Percentage& value) {
    value = Percentage(node.As<float>());
}

}  // namespace game
