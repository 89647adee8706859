#include "game/cards/chests/LootBoxData.h"

#include "game/base/DevLog.h"
#include "game/world/PlayerController.h"

namespace game {

void LootBoxData::UpdateList() {
    lootboxes.clear();
    for (const Box& box : generic) Index(box, "generic ");
    Index(levelUpDefault, "default ");
    for (const Box& box : premium) Index(box, "premium ");
    Index(giftBox, "gift   ");
    Index(stageGoalComplete, "goal   ");
    for (const Box& box : {bossDefeatedBox, bossGems50, bossGems100}) Index(box, "bossDefeated   ");
}

void LootBoxData::Index(const Box& box, std::string_view source) {
    if (!box || box->name.empty()) return;
    if (lootboxes.Contains(box->name))
        return DevLog::LogError(this, "Lootbox in {0} with duplicate name detected, FIX THIS NOW PLEASE: {1}", source,
                                box->name);
    lootboxes[box->name] = box;
}

void LootBoxData::Check() const {
    Require(!earlyDropTable.IsInvalid() && !defaultDropTable.IsInvalid(), "a drop table does not add up to 100");
    for (LootBoxType kind : {LootBoxType::Beginner, LootBoxType::Intermediate, LootBoxType::Master})
        Require(
            std::any_of(generic.begin(), generic.end(), [&](const Box& box) { return box && box->boxType == kind; }),
            "the shop has no generic chest of the kind " + EnumText(kind));
}

LootBoxData::Box LootBoxData::FindBox(std::string_view name) const {
    const Box* box = lootboxes.Find(name);
    return box ? *box : nullptr;
}

LootBoxData::Box LootBoxData::FirstBox(const Box& box) {
    if (box->boxType != LootBoxType::Beginner) return box;
    firstCommonBox->name = box->name;
    firstCommonBox->boxType = box->boxType;
    firstCommonBox->isTimed = box->isTimed;
    return firstCommonBox;
}

const LootDropTable& LootBoxData::GetDefaultDroptable(const PlayerController& player, LootBoxType type) const {
    const bool early = player.GetBoxCount(type) < earlyCountPerType || player.TotalBoxesOpened() < earlyCount;
    return early ? earlyDropTable : defaultDropTable;
}

BigValue LootBoxData::CalculateRerollPrice(const LootboxDefinition& chestToOpen, bool includePremium) const {
    return (includePremium ? chestToOpen.Count() : chestToOpen.BaseCount()) * rerollCostPerCard;
}

}  // namespace game
