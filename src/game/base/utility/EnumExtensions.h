#pragma once

#include "game/Prelude.h"

// Enumerations as sets of flags, and by name.
namespace game::EnumExtensions {

template <class E>
bool Test(E value, E flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) > 0;
}

template <class E>
bool Test(E value, unsigned flag) {
    return (static_cast<unsigned>(value) & flag) != 0;
}

// Only a member's exact name matches.
template <NamedEnum E>
E ToEnum(std::string_view text, E defaultValue) {
    return ParseEnum<E>(text).value_or(defaultValue);
}

// The members that are a single bit.
template <NamedEnum E>
std::vector<E> GetFlagValues() {
    std::vector<E> flags = EnumValues<E>();
    std::erase_if(flags, [](E flag) {
        const auto bits = static_cast<std::int64_t>(flag);
        return bits <= 0 || (bits & (bits - 1)) != 0;
    });
    return flags;
}

// The ascending `candidates` that make up the value, taking the largest first; none when they cannot.
template <NamedEnum E>
std::vector<E> GetFlags(E value, const std::vector<E>& candidates = EnumValues<E>()) {
    int bits = static_cast<int>(value);
    std::vector<E> flags;
    if (bits == 0 && !candidates.empty() && candidates.front() == value) flags.push_back(value);
    for (auto at = candidates.rbegin(); at != candidates.rend(); ++at) {
        const int flag = static_cast<int>(*at);
        if (flag == 0 || (bits & flag) != flag) continue;
        flags.insert(flags.begin(), *at);
        bits &= ~flag;
    }
    if (bits != 0) flags.clear();
    return flags;
}

template <NamedEnum E>
std::vector<E> GetIndividualFlags(E value) {
    return GetFlags(value, GetFlagValues<E>());
}

}  // namespace game::EnumExtensions
