#pragma once

#include "game/Prelude.h"
#include "game/base/OwnedByComponent.h"

namespace game {

class BottomGUIController;
class CollectionUIController;
class TutorialController;
class UI_Tutorial;

// How a lesson shows the player where to tap: the focus and the hand over the bottom bar, the collection and the
// overlay, and the short hold on presses while the collection opens.
class LessonPointer : OwnedByComponent {
public:
    HUB_PARTS(inGameMenu, infoBox, interactionBlocker, uiController);

    static constexpr float kFocusSize = 300;

    explicit LessonPointer(TutorialController& tutorial);

    BottomGUIController& BottomBar() const;
    UI_Tutorial& Overlay() const;
    CollectionUIController& Collection() const;

    void PointBottomBarAt(Object* button);
    void StopPointingBottomBar();
    // Points at the shop's close button; false when the shop is not up.
    bool PointAtShopExit();
    void PointCollectionAtTarget();
    // Waits for the collection to be up, holds presses for a moment, then calls `next`.
    Task AfterCollectionOpens(Action<> next);
    bool IsCollectionOpening() const { return isCollectionOpening; }

private:
    TutorialController& tutorial;
    bool isCollectionOpening = false;
};

}  // namespace game
