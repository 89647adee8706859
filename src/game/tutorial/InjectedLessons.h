#pragma once

#include "game/tutorial/Lesson.h"

namespace game {

class TowerBonusOverview;
enum class CardID;

// The short lessons that interrupt whatever step the player is at, and return to it: the trash can, the boss
// retry, the workshop's upgrade, a rarer tower card, the tower boost, the events and the milestones.
class InjectedLessons : public Lesson {
public:
    HUB_PARTS(cardController, inGameMenu, infoBox, stageActive, towers);

    explicit InjectedLessons(TutorialController& tutorial) : Lesson(tutorial) {}

    void StartTrashcanTutorial();
    void EndTrashcanTutorial();
    void CheckBossRetry();
    void EndBossRetry();
    void StartSTCUpgrade1();
    void EndSTCUpgrade1();
    void EndSTCUpgrade2();
    void EndSTCUpgrade3();
    void EndSTCUpgrade4();
    void EndSTCUpgrade5();
    void EndSTCUpgrade6();
    void StartSwitchTowerEntry(CardID card);
    // Takes the rarer card's lesson up again at load, when it was left before the card was slotted.
    void ResumeSwitchTower(bool lessonWasLeft);
    void EndSwitchTower1();
    void StartSwitchTower2();
    void EndSwitchTower2();
    void EndSwitchTower3();
    void EndSwitchTower4();
    void EndSwitchTower5();
    void StartTowerBoost1();
    void EndTowerBoost1(TowerBonusOverview* towerBoost);
    void EndTowerBoost2(TowerBonusOverview* towerBonusOverview);
    void EndTowerBoost3();
    void StartEventsUnlocked();
    void EndEventsUnlocked();
    void StartMilestones(Object& milestoneBox);
    void EndMilestones();

    // -1 while none is chosen.
    CardID SelectedSwitchCard() const { return selectedSwitchCard; }

private:
    Task RunSTCUpgrade1();
    void StartSTCUpgrade3();
    void StartSwitchTower1();
    Task RunTowerBoost1();

    CardID selectedSwitchCard = static_cast<CardID>(-1);
    TaskHandle stcUpgradeStart;
};

}  // namespace game
