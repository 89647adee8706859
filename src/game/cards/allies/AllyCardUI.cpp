/*
 * Fills an ally's card from its CardState. Setup runs in a fixed order, because later steps read
 * what earlier ones stored: the lock decides whether the level is written, and the level sets the
 * bars. Lock, new mark, frame colours and portrait offset apply only in CardUI mode, while Setup
 * refreshes the bars only outside it.
 */
#include "game/cards/allies/AllyCardUI.h"

#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(AllyCardUI);

void AllyCardUI::Setup(std::shared_ptr<CardState> state, bool checkLockState, int added) {
    cardState = std::move(state);
    // A definition of another kind yields null, and then the name, portrait and bars keep what
    // they showed.
    allySetup = std::dynamic_pointer_cast<AllySetup>(cardState->definition);
    if (allySetup) HandleAllySetup();
    SetLocked(checkLockState && cardState->Level() <= 0);
    if (!isLocked) MarkAsNew(checkLockState && cardState->data && cardState->data->IsNew());
    // Level 3 with `added` 1 is shown as 2.
    SetLevel(cardState->Level() - added);
    if (!IsModeCardUI()) HandleStatDisplay();
    Show();
}

void AllyCardUI::HandleAllySetup() {
    ApplyColors(allySetup->colors);
    imgProfile->sprite = allySetup->cardVisual;
    SetProfileOffset();
    txtName->SetText(allySetup->LocalizedName());
    txtName->SetColor(allySetup->colors.name);
    txtTowerType->SetText(allySetup->Type());
}

void AllyCardUI::ApplyColors(const AllySetup::AllyColors& colors) {
    if (mode == AllyDisplayMode::Unlock && nameOutline)
        nameOutline->outlineColor = nameOutline->shadowColor = colors.typeText;
    if (!IsModeCardUI()) return;
    imgCardBackground->color = colors.background;
    imgCardBorder->color = colors.border;
    imgTowerType->color = colors.type;
    txtTowerType->SetColor(colors.typeText);
}

void AllyCardUI::SetProfileOffset() {
    if (!IsModeCardUI()) return;
    imgProfile->GetObject().SetAnchoredPosition(Vec2(allySetup->profileOffset));
    imgProfile->GetObject().SetLocalScale(allySetup->profileOffset.z);
}

void AllyCardUI::SetLocked(bool value) {
    if (!IsModeCardUI()) return;
    // A locked card cannot be new. The two setters call each other only with false, which calls
    // nothing back, so they cannot loop.
    if (value) MarkAsNew(false);
    isLocked = value;
    imgLockedOverlay->SetActive(value);
}

void AllyCardUI::MarkAsNew(bool value) {
    if (!IsModeCardUI()) return;
    if (value) SetLocked(false);
    isNew = value;
    if (imgNewOverlay) imgNewOverlay->SetActive(value);
}

void AllyCardUI::SetLevel(int value) {
    level = value;
    if (!isLocked) txtLevel->SetText(value);
    txtLevel->SetActive(!isLocked);
}

void AllyCardUI::HandleStatDisplay() {
    for (int skillId : {0, 1, 2}) HandleTextForStat(skillId);
}

void AllyCardUI::HandleTextForStat(int skillId) {
    const std::array bars{statA, statB, statC};
    if (!allySetup || skillId < 0 || skillId >= std::ssize(bars) || !bars[skillId]) return;
    const bool hasSkill = skillId < std::ssize(allySetup->skillDefinition);
    // A bar without a boon is hidden: two boons leave statC off.
    bars[skillId]->SetActive(hasSkill);
    if (hasSkill) bars[skillId]->Handle(allySetup->skillDefinition[skillId], level);
}

void AllyCardUI::OnClick() {
    if (!isLocked && action == ClickEventAction::Inspect) controllers->infoBox->PushAllyOverview(*this);
}

void AllyCardUI::SetInvisible(bool invisible) {
    if (group) group->alpha = invisible ? 0 : 1;
}

}  // namespace game
