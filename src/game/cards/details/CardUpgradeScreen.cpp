#include "game/cards/details/CardUpgradeScreen.h"

#include "game/battle/towers/stats/TowerCardState.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(CardUpgradeScreen);

void CardUpgradeScreen::OnInitialize() {
    for (const Ref<UpgradeStatistic>& bar : stats) bar->Initialize(*this);
}

void CardUpgradeScreen::ShowModal(const std::shared_ptr<CardState>& card) {
    const auto tower = std::dynamic_pointer_cast<TowerCardState>(card);
    if (!tower) return;
    ShowModal();
    onSetTowerName.Invoke(tower->definition->LocalizedName());
    towerLevelText->SetText(tower->Level());
    towerVisual->sprite = tower->definition->cardVisual;
    StopAllTasks();
    for (const Ref<UpgradeStatistic>& bar : stats) bar->Prepare(*tower);
    StartTask(PlaySequence(tower->Level() + 1));
}

void CardUpgradeScreen::HandleUpdate() {
    // Not for the release that pressed the upgrade button, which falls in the screen's first frame.
    if (Input::PointerReleased() && Time::FrameCount() > startFrame) SetHurry(true);
}

void CardUpgradeScreen::SetHurry(bool value) {
    hurry = value;
    for (const Ref<UpgradeStatistic>& bar : stats) bar->SetSpeed(Speed());
}

Task CardUpgradeScreen::Delay(float seconds) {
    for (; seconds > 0; seconds -= Time::Delta() * Speed()) co_await NextFrame{};
}

Task CardUpgradeScreen::PlaySequence(int newLevel) {
    startFrame = Time::FrameCount();
    SetHurry(false);
    co_await Delay(showDelay);
    // A frame for every bar, used or not, so the bars fly in at a steady beat.
    for (const Ref<UpgradeStatistic>& bar : stats) {
        co_await NextFrame{};
        if (!bar->IsUsed()) continue;
        bar->ShowBar();
        bar->SetSpeed(Speed());
        while (!bar->IsReady()) co_await NextFrame{};
    }

    co_await Delay(levelUpDelay);
    controllers->audio->PlayUpgradeTowerLevelSound();
    onUpgradeLevel.Invoke();
    towerLevelText->SetText(newLevel);

    co_await Delay(upgradeDelay);
    for (const Ref<UpgradeStatistic>& bar : stats) {
        if (bar->IsUsed()) bar->Upgrade();
        while (!bar->IsDone()) co_await NextFrame{};
    }

    SetHurry(false);
    co_await Delay(endDelay);
    // A chest may have opened on top meanwhile, and this screen has no close button.
    while (!AllowedToClose()) co_await NextFrame{};
    for (const Ref<UpgradeStatistic>& bar : stats)
        if (bar->IsUsed()) bar->HideBar();
    Close();
}

}  // namespace game
