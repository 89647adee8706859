/*
 * Parses lists of tower families from text and checks that a list is accepted when it has exactly
 * one family for each tower type. Faulty lists have to be refused while parsing, with a message
 * that names the cause.
 */
#include "engine/content/ContentFiles.h"
#include "game/battle/towers/TowerFamilies.h"
#include "game/battle/towers/TowerFamily.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ContainsRegex;
using testing::ThrowsMessage;

using FamilyContent = EngineTest;

// Leaves out one family and appends another, so a case can swap one for a broken variant. An empty
// name leaves out none. The list stays on one line, which is why the messages point to text:1.
std::string FamiliesBut(std::string_view left, std::string_view added = "") {
    std::string list = "families: [";
    for (const char* name : {"plain", "splash", "freeze", "poison", "rapid", "barrage", "pool", "breaker", "air"})
        if (name != left) list += fmt::format("cards/families/{}, ", name);
    return list + std::string(added) + "]";
}

TEST_F(FamilyContent, EveryTowerTypeHasItsOwnFamily) {
    const auto families = ParseText(FamiliesBut(""), "text").As<TowerFamilies>();
    for (const TowerType type : EnumValues<TowerType>()) {
        const TowerFamily* family = families.Find(type);
        ASSERT_NE(family, nullptr) << EnumText(type);
        EXPECT_EQ(family->type, type);
    }
    // A value outside the enum gives null, not a neighbouring family.
    EXPECT_EQ(families.Find(static_cast<TowerType>(99)), nullptr);
}

TEST_F(FamilyContent, AMissingFamilyOrAnUnknownPoolSoundOrMaximumIsRefused) {
    // The brace is left open; each case adds its override and closes it.
    const std::string air = "{extends: cards/families/air";
    const std::pair<std::string, std::string> cases[] = {
        {FamiliesBut("pool"), "^text:1: .*there is no tower family for DOTPOOL"},
        {FamiliesBut("", "cards/families/rapid"), "^text:1: .*more than one tower family for STC"},
        {FamiliesBut("air", air + ", bullets: airBullets}"), "^text:1: .*AIR fires from \"airBullets\""},
        {FamiliesBut("air", air + ", bulletsFor: {Lightning: lightning}}"), "^text:1: .*AIR fires from \"lightning\""},
        {FamiliesBut("air", air + ", hitSound: sfx_zap}"), "^text:1: .*AIR hits with \"sfx_zap\", which is no sound"},
        {FamiliesBut("air", air + ", maxStats: multiplierStatisticCard}"), "^text:1: .*\"multiplierStatisticCard\""},
        {FamiliesBut("air", "{type: AIR, colourBase: air, maxStats: antiAirStats}"), "needs \"bullets\""},
        {"families: [cards/families/plain, cards/families/sky]", "^text:1: there is no file \"cards/families/sky\""},
    };
    // The parse sits in a lambda because the matcher has to make the call itself to catch what it
    // throws.
    for (const auto& entry : cases)
        EXPECT_THAT([&] { ParseText(entry.first, "text").As<TowerFamilies>(); },
                    ThrowsMessage<ContentError>(ContainsRegex(entry.second)))
            << entry.first;
}

}  // namespace
}  // namespace game
