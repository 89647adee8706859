#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardState.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/SetTextCore.h"
#include "game/cards/details/UpgradeStatistic.h"

namespace game {

// Celebrates the level that a tower card has just gained: the bars fly in, the level ticks over, the numbers count up
// and the screen closes itself. A tap hurries it along.
class CardUpgradeScreen : public InfoPopup {
public:
    using InfoPopup::ShowModal;
    void ShowModal(const std::shared_ptr<CardState>& card);
    void HandleUpdate() override;

    HUB_PARTS(audio);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, towerLevelText, towerVisual, stats);
        FIELDS(d, onSetTowerName, onUpgradeLevel, showDelay, levelUpDelay, upgradeDelay, endDelay, hurrySpeedUp);
    }

protected:
    void OnInitialize() override;

private:
    Task PlaySequence(int newLevel);
    Task Delay(float seconds);
    void SetHurry(bool value);
    float Speed() const { return hurry ? hurrySpeedUp : 1; }

    Ref<SetTextCore> towerLevelText;
    Ref<Image> towerVisual;
    std::vector<Ref<UpgradeStatistic>> stats;
    Event<std::string> onSetTowerName;
    Event<> onUpgradeLevel;
    float showDelay = 0;
    float levelUpDelay = 0;
    float upgradeDelay = 0;
    float endDelay = 0;
    float hurrySpeedUp = 10;
    bool hurry = false;
    std::int64_t startFrame = 0;
};

}  // namespace game
