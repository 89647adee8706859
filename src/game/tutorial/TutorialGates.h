#pragma once

#include "game/Prelude.h"
#include "game/tutorial/TutorialStage.h"

namespace game {

class TowerBase;
enum class CardID;

// What the rest of the game may ask the tutorial before it acts: which step is current, whether a step is
// showing, what has been taught, and what a lesson keeps closed. Asking changes nothing.
class TutorialGates {
public:
    virtual bool IsTutorial() const = 0;
    virtual TutorialStage CurrentTutorial() const = 0;
    virtual bool IsBetweenTutorial(TutorialStage first, TutorialStage last) const = 0;
    virtual bool IsInTutorial(std::initializer_list<TutorialStage> check) const = 0;

    virtual bool CompletedFirstSteps() const = 0;
    virtual bool CompletedSwitchTower() const = 0;
    virtual bool HasUsedTowerSpeedBonus() const = 0;
    virtual bool HasUnlockedFreeGems() const = 0;
    virtual bool HasUnlockedEvents() const = 0;
    virtual bool HasCompletedMilestone() const = 0;
    // -1 while none is chosen.
    virtual CardID SelectedSwitchCard() const = 0;

    virtual bool IsTowerBoostTutorial() const = 0;
    virtual bool CanOfferStarterPack() const = 0;
    virtual bool IsCardSwitchTutorialBlocking() const = 0;
    virtual bool BlockShopOpening() const = 0;
    virtual bool BlockCollectionClose() const = 0;
    virtual bool BlockQuitDialog() const = 0;
    // True refuses choosing the card to switch in: a switch lesson that points at a card lets only that one through.
    virtual bool RefusesCardSwitch(CardID card) const = 0;
    // True while a won wave's end waits: a lesson announces the spot that the next wave unlocks in its place.
    virtual bool HoldsWaveEnd() const = 0;
    // The tower that the drag hint starts from; empty when there is none.
    virtual const TowerBase* TowerPlacementTarget() const = 0;

protected:
    ~TutorialGates() = default;
};

}  // namespace game
