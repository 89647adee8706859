#pragma once

#include "game/tutorial/Lesson.h"

namespace game {

class FirstStageScript;
class TowerBase;

// The tutorial's opening on the first island: buying towers, merging them and placing them on the spots.
class FirstSteps : public Lesson {
public:
    HUB_PARTS(economy, inGameMenu, infoBox, levelManager, playerController, run, stageActive, towers);

    explicit FirstSteps(TutorialController& tutorial) : Lesson(tutorial) {}

    // Takes up the opening again from the towers on the field.
    void ResumeOpening();
    void StartFirstBuy();
    void EndFirstBuy();
    void StartBuy2();
    void EndBuy2();
    void StartMerge1();
    void StartMerge(TutorialStage step);
    void OnTowerMerged();
    void StartPlacement1();
    void EndPlacement1();
    // Whether a won wave's end gives way to the announcement of the spot that the next wave unlocks.
    bool IsSpotAnnouncementDue() const;
    // True when it has announced a new spot, in place of the wave's usual end.
    bool CheckPlacement2();
    void StartPlacement2();
    void ResumePlacement2();
    void EndPlacement2();
    void StartDOTPlacement();
    void EndDOTPlacement();

private:
    // Empty on any other stage.
    Ref<FirstStageScript> FirstStage() const;
    void StartBuy(TutorialStage step);
    // Answers how many towers of level 1 there are.
    int EndBuy();
    void AfterMerge(TutorialStage step);
    void ShowPlacement(TutorialStage step, TowerBase& tower, Object& spot);
    void FinishPlacement(TutorialStage next);
    void HideGreenTowerFocus();
};

}  // namespace game
