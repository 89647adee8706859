#include "game/cards/chests/LootBoxData.h"

#include "game/base/DevLog.h"
#include "game/world/PlayerController.h"

namespace game {

void LootBoxData::UpdateList() {
    // Without this a second run would report the names of the first as duplicates.
    lootboxes.clear();
    for (const Lootbox& lootbox : generic) Index(lootbox, "generic ");
    Index(levelUpDefault, "default ");
    for (const Lootbox& lootbox : premium) Index(lootbox, "premium ");
    Index(giftBox, "gift   ");
    Index(stageGoalComplete, "goal   ");
    for (const Lootbox& lootbox : {bossDefeatedBox, bossGems50, bossGems100}) Index(lootbox, "bossDefeated   ");
}

void LootBoxData::Index(const Lootbox& lootbox, std::string_view source) {
    if (!lootbox || lootbox->name.empty()) return;
    // The first chest keeps the name, so a generic one wins over a premium one.
    if (lootboxes.Contains(lootbox->name))
        return DevLog::LogError(this, "Lootbox in {0} with duplicate name detected, FIX THIS NOW PLEASE: {1}", source,
                                lootbox->name);
    lootboxes[lootbox->name] = lootbox;
}

void LootBoxData::Check() const {
    Require(!earlyDropTable.IsInvalid() && !defaultDropTable.IsInvalid(), "a drop table does not add up to 100");
    for (LootBoxType kind : {LootBoxType::Beginner, LootBoxType::Intermediate, LootBoxType::Master})
        Require(std::any_of(generic.begin(), generic.end(),
                            [&](const Lootbox& lootbox) { return lootbox && lootbox->boxType == kind; }),
                "the shop has no generic chest of the kind " + EnumText(kind));
}

LootBoxData::Lootbox LootBoxData::FindBox(std::string_view name) const {
    const Lootbox* lootbox = lootboxes.Find(name);
    return lootbox ? *lootbox : nullptr;
}

LootBoxData::Lootbox LootBoxData::FirstBox(const Lootbox& box) {
    if (box->boxType != LootBoxType::Beginner) return box;
    // Writes into the one shared chest, so a result handed out earlier takes on the latest name
    // too.
    firstCommonBox->name = box->name;
    firstCommonBox->boxType = box->boxType;
    firstCommonBox->isTimed = box->isTimed;
    return firstCommonBox;
}

const LootDropTable& LootBoxData::GetDefaultDroptable(const PlayerController& player, LootBoxType type) const {
    // Either count is enough: with both limits at 5, a kind opened twice still uses the early
    // table after 20 chests in all.
    const bool early = player.GetBoxCount(type) < earlyCountPerType || player.TotalBoxesOpened() < earlyCount;
    return early ? earlyDropTable : defaultDropTable;
}

BigValue LootBoxData::CalculateRerollPrice(const LootboxDefinition& chestToOpen, bool includePremium) const {
    // With 8 cards at 5 each the price is 40.
    return (includePremium ? chestToOpen.Count() : chestToOpen.BaseCount()) * rerollCostPerCard;
}

}  // namespace game
