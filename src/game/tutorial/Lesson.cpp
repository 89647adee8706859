/*
 * Gives the lesson groups one narrow way into the tutorial controller. The methods forward to it
 * or to the hub's settings, so the groups share a single current step, one saved record and one
 * isTutorial flag, and a change made by one group is seen at once by the others.
 */
#include "game/tutorial/Lesson.h"

#include "game/tutorial/TutorialController.h"

namespace game {

// state and isTutorial are references to the controller's own members, not copies. Writing to
// state directly does not mark it for saving; that takes EditState or a step change.
Lesson::Lesson(TutorialController& tutorial)
    : OwnedByComponent(tutorial), tutorial(tutorial), state(tutorial.state), isTutorial(tutorial.isTutorial) {}

bool Lesson::IsBetweenTutorial(TutorialStage first, TutorialStage last) const {
    return tutorial.IsBetweenTutorial(first, last);
}

bool Lesson::IsFirstStage() const {
    return tutorial.IsFirstStage();
}

bool Lesson::IsInLesson() const {
    return tutorial.IsInLesson();
}

bool Lesson::IsScreenOpen() const {
    return tutorial.IsScreenOpen();
}

TutorialState& Lesson::EditState() {
    return tutorial.EditState();
}

void Lesson::OverrideTutorial(TutorialStage step) {
    tutorial.OverrideTutorial(step);
}

void Lesson::SaveStep(TutorialStage step) {
    tutorial.SaveStep(step);
}

void Lesson::Save() {
    tutorial.Save();
}

// Records the step without raising isTutorial; false when another step is already injected.
bool Lesson::TutorialInjectStep(TutorialStage step) {
    return tutorial.TutorialInjectStep(step);
}

void Lesson::TutorialToPrevious() {
    tutorial.TutorialToPrevious();
}

// Also refuses during a lesson that is not injected, and raises isTutorial on success.
bool Lesson::ShowInjected(TutorialStage step) {
    return tutorial.ShowInjected(step);
}

bool Lesson::LeaveInjected(TutorialStage step) {
    return tutorial.LeaveInjected(step);
}

TutorialStage Lesson::InjectedStep() const {
    return tutorial.currentInjectedTutorial;
}

void Lesson::RetryNextFrame(Action<> start) {
    tutorial.RetryNextFrame(std::move(start));
}

TaskHandle Lesson::StartTask(Task task) {
    return tutorial.StartTask(std::move(task));
}

void Lesson::CallAfter(float seconds, std::function<void()> call) {
    tutorial.CallAfter(seconds, std::move(call));
}

GameSettings& Lesson::gameSettings() const {
    return *controllers->gameSettings;
}

ArtSettings& Lesson::artSettings() const {
    return *controllers->artSettings;
}

LessonPointer& Lesson::Pointer() const {
    return tutorial.pointer;
}

const Ref<Object>& Lesson::TrashInfo() const {
    return tutorial.TrashInfo;
}

void Lesson::SendGuideEvent(int number) {
    TutorialController::SendGuideEvent(number);
}

}  // namespace game
