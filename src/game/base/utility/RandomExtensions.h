#pragma once

#include "game/Prelude.h"
#include "game/base/DevLog.h"

// Random picks and shuffles, drawn from the source that the game's rules use.
namespace game {

// -1, with an error line, for an empty collection.
inline int GetRandomIndex(const auto& items) {
    if (!std::empty(items)) return Random::Range(0, static_cast<int>(std::size(items)));
    DevLog::LogError(nullptr, "Cannot pick from an empty collection");
    return -1;
}

// An empty collection gives a default-made item.
auto GetRandom(const auto& items) {
    using Item = std::remove_cvref_t<decltype(*std::begin(items))>;
    const int index = GetRandomIndex(items);
    return index < 0 ? Item{} : *std::next(std::begin(items), index);
}

// Mixes the items in [start, end). Not every order is equally likely.
void Shuffle(auto& items, int start, int end) {
    for (int i = end - 1; i > start; --i) {
        int other = Random::Range(start, end);
        while (end > 2 && other == i) other = Random::Range(start, end);
        std::swap(items[i], items[other]);
    }
}

void Shuffle(auto& items) {
    Shuffle(items, 0, static_cast<int>(std::size(items)));
}

}  // namespace game
