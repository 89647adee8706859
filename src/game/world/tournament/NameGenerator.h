#pragma once

#include "game/Prelude.h"

namespace game {

// Hands out names for contestants and new players, and avoids the last thousand it has given in this run of the app.
namespace NameGenerator {

NAMED_ENUM(NameType, Any, DefaultPlayer, RandomTag, MAXIMUM);

// The tags that contestants go by.
struct NameTable {
    void Check() const { Require(!tags.empty(), "contestants need names"); }
    static constexpr void Describe(auto& d) { FIELDS(d, tags); }

    std::vector<std::string> tags;
};

constexpr std::size_t CACHE_SIZE = 1000;

const std::vector<std::string>& NameOptions();
std::string GetRandomPlayerName(NameType fixedNameType = NameType::Any, bool preventDuplicate = true);

void AddToNameCache(std::string name);
// Ignores case.
bool Contains(std::string_view name);
void FlushNameCache();

}  // namespace NameGenerator

}  // namespace game
