/*
 * Passes buy presses to the stage and the buying logic, and turns changes of money, price and
 * level into text and number events for the display. Money changes arrive through a listener on
 * the island's money. While a gain delay is set they wait in a queue that OnUpdate empties as they
 * fall due; otherwise they show at once.
 */
#include "game/battle/towers/stash/StashUIController.h"

#include "game/base/settings/HapticSettings.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/economy/Economy.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/HapticController.h"
#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/TutorialStage.h"
#include "game/ui/AudioController.h"

namespace game {

namespace {

// Kills come a few at a time.
constexpr std::size_t kComingReserve = 32;

}  // namespace

REGISTER(StashUIController);

void StashUIController::BuyTower() {
    if (IsNotRunning() || !controllers->audio || !controllers->stageActive) return;
    StageScript& stage = *controllers->stageActive;
    animator->SetTrigger("BuyTower");
    // The animation has been triggered by now, so a press still shows when the stage takes it over
    // or the tutorial holds it back.
    if (stage.BuyTowerOverride()) return;
    if (stage.IsFirstStage() && controllers->tutorial->CurrentTutorial() == TutorialStage::PLACEMENT3) return;

    if (controllers->levelManager->towerBuying.Buy() == TowerBuying::Result::StashFull)
        controllers->audio->PlayNoStashSpotsSound();
    else
        controllers->audio->PlayTowerBuySound();
    controllers->hapticController->Feedback(controllers->gameSettings->hapticSettings->roulettePressed);
    Analytics::LogGuide(stage.Wave() == 0 ? "guide1" : "guide6");
}

void StashUIController::Announce(StringEvent& event, const BigValue& amount) {
    // The member string is cleared and refilled, which lets its storage serve one announcement
    // after another.
    text.clear();
    amount.AppendTo(text);
    event.Invoke(text);
}

void StashUIController::OnInitialize() {
    buttonRoulette->Initialize(*this);
    controllers->economy->islandMoney.onChange.AddLazyListener(this, &StashUIController::ShowMoneyChange);
}

void StashUIController::ShowMoneyChange(const BigValue& money, const BigValue& gained) {
    // The total goes first, because ShowMoneyGained attaches the gain to the queue entry that this
    // call adds.
    UpdateMoney(money);
    // A spend gains nothing.
    if (gained > 0) ShowMoneyGained(gained);
}

void StashUIController::UpdateMoney(const BigValue& money) {
    if (money < 0) return;
    if (gainDelay > 0) {
        if (coming.capacity() == 0) coming.reserve(kComingReserve);
        coming.push_back({Time::Now() + gainDelay, money, {}});
        return;
    }
    // Queued totals are older than this one and would set the counter back. With 110 still waiting
    // and a spend down to 60, the counter would show 60 and then jump to 110. The gains queued
    // with them are dropped unannounced.
    coming.clear();
    Announce(onMoneyChange, money);
}

void StashUIController::ShowMoneyGained(const BigValue& amount) {
    if (amount <= 0) return;
    if (gainDelay > 0 && !coming.empty())
        coming.back().gained = amount;
    else
        Announce(onMoneyGained, amount);
}

void StashUIController::OnUpdate() {
    std::size_t arrived = 0;
    // Stops at the first entry not yet due, so no entry overtakes an earlier one. Several that
    // fall due in one frame are announced in turn.
    for (; arrived < coming.size() && coming[arrived].at <= Time::Now(); ++arrived) {
        Announce(onMoneyChange, coming[arrived].money);
        if (coming[arrived].gained > 0) Announce(onMoneyGained, coming[arrived].gained);
    }
    coming.erase(coming.begin(), coming.begin() + static_cast<std::ptrdiff_t>(arrived));
}

Vec2 StashUIController::CoinTarget() const {
    // Without an icon the coins land on the counter itself.
    const Ref<Object> icon = txtMoney->Find("Icon");
    return icon ? icon->Position() : txtMoney->Position();
}

void StashUIController::UpdateRouletteCost(const BigValue& price) {
    if (price >= 0) Announce(onRouletteCostChange, price);
}

void StashUIController::UpdateRouletteLevel(int level) {
    if (level >= 0) onRouletteLevelChange.Invoke(level);
}

void StashUIController::UpdateRouletteLevel() {
    controllers->stageActive->UpdateUI_RouletteLevel();
}

void StashUIController::HandleTowerDragState(bool dragging, bool full) {
    // The can gets both flags apart because its particles depend on dragging alone, while the
    // animator needs only whether either holds.
    trashcan->HandleTowerDragState(dragging, full);
    animator->SetBool("DraggingTower", dragging || full);
}

}  // namespace game
