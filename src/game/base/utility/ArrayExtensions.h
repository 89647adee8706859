#pragma once

#include "game/Prelude.h"

// Sorting and resizing of lists whose slots may be empty.
namespace game {

// Moves the set items to the front, keeping their order, and returns how many there are. Items already in their
// place are left as they are: a list that is sorted, as a tower's targets mostly are, costs only the look.
int FrontSort(auto& items) {
    int count = 0;
    for (auto& item : items) {
        if (!item) continue;
        if (&items[count] != &item) std::swap(items[count], item);
        ++count;
    }
    return count;
}

// A stable sort of [start, end) that allocates nothing, for short lists. An end of -1 is the list's end.
void SortCW(auto& items, const auto& isLess, int start = 0, int end = -1) {
    const int size = static_cast<int>(std::size(items));
    if (end < 0 || end > size) end = size;
    for (int i = start + 1; i < end; ++i)
        for (int at = i; at > start && isLess(items[at], items[at - 1]); --at) std::swap(items[at], items[at - 1]);
}

// Shrinking drops every empty item first, so the list can end up shorter than asked.
template <class T>
void ResizeArrayTo(std::vector<T>& items, std::size_t size, const auto& makeItem, const auto& removeItem) {
    if (items.size() > size) {
        std::erase_if(items, [](const T& item) { return !item; });
        for (; items.size() > size; items.pop_back()) removeItem(items.back());
        return;
    }
    while (items.size() < size) items.push_back(makeItem());
}

// Orderings by a key, for SortCW and the standard algorithms.
namespace LambdaComparer {

auto From(auto key) {
    return [key](const auto& a, const auto& b) { return key(a) < key(b); };
}

auto FromReversed(auto key) {
    return [key](const auto& a, const auto& b) { return key(b) < key(a); };
}

}  // namespace LambdaComparer

}  // namespace game
