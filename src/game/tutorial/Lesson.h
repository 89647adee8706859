#pragma once

#include "game/Prelude.h"
#include "game/base/OwnedByComponent.h"
#include "game/tutorial/TutorialState.h"

namespace game {

class ArtSettings;
class GameSettings;
class LessonPointer;
class TutorialController;

// What a group of lessons works with: the tutorial's saved record, whether a step is showing, the operations
// that move from step to step. The tutorial owns its groups and runs their tasks; each group declares the parts
// of the hub that its lessons use.
class Lesson : protected OwnedByComponent {
public:
    HUB_PARTS(artSettings, gameSettings);

protected:
    using enum TutorialStage;

    explicit Lesson(TutorialController& tutorial);

    bool At(TutorialStage step) const { return state.currentTutorial == step; }
    TutorialStage CurrentTutorial() const { return state.currentTutorial; }
    bool IsBetweenTutorial(TutorialStage first, TutorialStage last) const;
    bool IsFirstStage() const;
    bool IsInLesson() const;
    bool IsScreenOpen() const;

    TutorialState& EditState();
    void OverrideTutorial(TutorialStage step);
    void SaveStep(TutorialStage step);
    void Save();
    bool TutorialInjectStep(TutorialStage step);
    void TutorialToPrevious();
    bool ShowInjected(TutorialStage step);
    bool LeaveInjected(TutorialStage step);
    // The last injected step; it stays set after its flow has ended.
    TutorialStage InjectedStep() const;

    void RetryNextFrame(Action<> start);
    TaskHandle StartTask(Task task);
    void CallAfter(float seconds, std::function<void()> call);

    GameSettings& gameSettings() const;
    ArtSettings& artSettings() const;
    LessonPointer& Pointer() const;
    const Ref<Object>& TrashInfo() const;
    static void SendGuideEvent(int number);

    TutorialController& tutorial;
    TutorialState& state;
    bool& isTutorial;
};

}  // namespace game
