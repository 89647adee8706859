/*
 * Draws names from a table of tags or as numbered players, and redraws those found in a cache of
 * recent names. The cache is shared by all callers and fills up to a fixed size, after which new
 * names replace the oldest.
 */
#include "game/world/tournament/NameGenerator.h"

#include "game/base/utility/RandomExtensions.h"

namespace game {

namespace NameGenerator {
namespace {

constexpr int kMaxTries = 100;
constexpr std::size_t kLongestTag = 15;

struct Names {
    std::shared_ptr<NameTable> table = Content::LoadAsset<NameTable>("settings/events/contestant_names");
    // A ring, in which `cacheWriteNext` is the oldest name once it is full.
    std::vector<std::string> nameCache;
    std::size_t cacheWriteNext = 0;
};

std::string DrawName(NameType type) {
    if (type == NameType::Any) type = Random::Range(0, 2) == 0 ? NameType::DefaultPlayer : NameType::RandomTag;
    if (type == NameType::DefaultPlayer) return fmt::format("Player{}", Random::Range(100100, 999900));
    std::string tag = GetRandom(NameOptions());
    // A long tag is merely logged and still handed out.
    if (tag.size() > kLongestTag) Log::Info("Name too long: " + tag);
    return tag;
}

}  // namespace

const std::vector<std::string>& NameOptions() {
    return AppLocal<Names>().table->tags;
}

std::string GetRandomPlayerName(NameType fixedNameType, bool preventDuplicate) {
    if (fixedNameType < NameType::Any || fixedNameType >= NameType::MAXIMUM) return "Name Error";
    std::string name = DrawName(fixedNameType);
    // Makes at most 100 draws, counting the one above. The last is accepted even if it is a
    // duplicate, so a small table cannot hang the loop.
    for (int tries = 1; tries < kMaxTries && Contains(name); ++tries) name = DrawName(fixedNameType);
    // The flag decides whether the name is remembered. The search for an unused one happens either
    // way.
    if (preventDuplicate) AddToNameCache(name);
    return name;
}

void AddToNameCache(std::string name) {
    Names& names = AppLocal<Names>();
    // While the cache grows, the write index equals its size, so the new slot is the one written.
    // After 1000 names the index wraps to 0.
    if (names.nameCache.size() < CACHE_SIZE) names.nameCache.emplace_back();
    names.nameCache[names.cacheWriteNext] = std::move(name);
    names.cacheWriteNext = (names.cacheWriteNext + 1) % CACHE_SIZE;
}

bool Contains(std::string_view name) {
    // Takes an unsigned char because tolower is undefined for negative values, which a plain char
    // can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return algo::AnyOf(AppLocal<Names>().nameCache,
                       [&](const std::string& cached) { return algo::Equal(cached, name, {}, lower, lower); });
}

void FlushNameCache() {
    AppLocal<Names>().nameCache.clear();
    // Must be reset along with the names, or the next write would land beyond the single new slot.
    AppLocal<Names>().cacheWriteNext = 0;
}

}  // namespace NameGenerator

}  // namespace game
