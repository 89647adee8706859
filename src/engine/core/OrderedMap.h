/*
 * Keeps the pairs in one vector and scans it with ==, so a key needs neither a hash nor an
 * ordering. The look-ups all rest on Find and differ in how they treat a missing key: a null
 * pointer, an exception or a new entry.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A small dictionary that keeps its entries in the order they were added, so that saves and
// iteration repeat. Lookups are linear, and adding or removing moves the entries.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    // Takes the list as it stands: a key given twice is stored twice, and Find returns the first.
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    // The pointer holds only until an entry is added or removed, as either may move the others.
    const V* Find(const auto& key) const {
        for (const Entry& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    V* Find(const auto& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    const V& At(const auto& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("the dictionary has no such key");
    }
    V& At(const auto& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    // Even a read through this adds a value-initialised entry when the key is missing.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return entries.emplace_back(key, V{}).second;
    }

    bool Remove(const auto& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace engine
