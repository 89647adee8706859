#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class BonusUIController;
class CollectionButtonUIController;
class FocusScript;
class LeaderboardButton;
class UI_ShopButton;

// The bar at the bottom of the battle, with the shop, boost and collection buttons. It also carries the
// hand and the focus with which the tutorial points at one of them.
class BottomGUIController : public GameBehaviour {
public:
    static constexpr std::string_view SAVE_CanUseCollection = "CanUseCollection";

    bool CanUseCollection() const { return canUseCollection; }
    // Shows or hides the collection button without saving.
    void SetCanUseCollection(bool value);
    // Unlocks the collection button for good.
    void EnableCardCollection();

    void SetTutorialTarget(Object* target);
    void RemoveTutorialTarget() { tutorialTarget = nullptr; }

    void OpenPremiumCurrencyShop();
    void OpenCardCollection();
    void OpenLeaderboard();

    HUB_PARTS(infoBox, run, stageActive, tournament, save, tutorial);

    // A press on the shop or the collection button that goes through, just before its screen is asked for.
    Event<> onShopOpening;
    Event<> onCollectionOpening;

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, shopButton, collectionButton, bonusUI, currencyParticlesTarget, tutorialFocus, tutorialHand,
                        tutorialShop, tutorialCollection, tutorialTowerSpeed, leaderboardButton);
        OPERATIONS(d, OpenPremiumCurrencyShop, OpenCardCollection, OpenLeaderboard);
    }

    Ref<UI_ShopButton> shopButton;
    Ref<CollectionButtonUIController> collectionButton;
    Ref<BonusUIController> bonusUI;
    Ref<LeaderboardButton> leaderboardButton;
    Ref<Object> currencyParticlesTarget;
    Ref<FocusScript> tutorialFocus;
    Ref<Object> tutorialHand;
    Ref<Object> tutorialShop;
    Ref<Object> tutorialCollection;
    Ref<Object> tutorialTowerSpeed;

protected:
    void OnInitialize() override;

private:
    void OnUpdate() override;
    void FollowTutorialTarget();

    Ref<Object> tutorialTarget;
    bool canUseCollection = false;
};

}  // namespace game
