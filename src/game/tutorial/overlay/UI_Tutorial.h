#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class SetTextLocalized;
class TutorialFocusCircle;
class TutorialFocusRoundedRect;
class TutorialHandPress;

// Draws the eye to one control, above every screen: a mask with a hole, a pressing hand and a line of text.
// Sizes are design units.
class UI_Tutorial : public GameBehaviour {
protected:
    // It finds the hub through the scene's reference to it, which it has before any hub initialises it.
    using HubOwner = UI_Tutorial;

public:
    HUB_PARTS(run, interfaces);

    void BeginPressingHand(Object* target);
    void BeginFocusCircle(Object* target, float size, bool showPointer);
    void BeginFocusRounded(Object* target, Vec2 size, bool showPointer);
    // Only fills the text; ShowText shows it.
    void SetText(const Term& text);
    void ShowText();
    void EndAll();
    // What the player is asked to press; empty while there is nothing, or another screen covers it.
    Ref<Object> ReachableTarget() const;

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, focusCircle, focusRect, pressingHand, setText, gameControl, group);
    }

    Ref<TutorialFocusCircle> focusCircle;
    Ref<TutorialFocusRoundedRect> focusRect;
    Ref<TutorialHandPress> pressingHand;
    Ref<SetTextLocalized> setText;

protected:
    void OnInitialize() override;

private:
    void OnLateUpdate() override;
    // False when nothing may be shown now.
    bool PointAt(Object* target);

    template <class Parts, class Owner>
    friend class HubReach;
    Ref<BaseGameController> gameControl;
    static constexpr Ref<BaseGameController> UI_Tutorial::*HubOf = &UI_Tutorial::gameControl;

    Ref<CanvasGroup> group;
    Ref<Object> pointedAt;
    bool isPointing = false;
};

}  // namespace game
