#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// A hand that appears on a target and follows it. Its look is left to the listeners of its events.
class TutorialHand : public GameBehaviour {
public:
    enum class TutorialHandState { None, BecomingVisible, Visible, BecomingHidden, Hidden };

    TutorialHandState CurrentState() const { return currentState; }
    virtual void Show();
    virtual void Hide();
    // Stops whatever it was doing, so that the next Show starts afresh.
    virtual void Clear();
    // Also takes the object off the screen.
    void SetHidden();
    void SetPosition(Vec2 position) override;
    virtual void SetPosition(Object& obj);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, circle, showLength, hideLength, onClear, onShow, onPress, onHide);
    }

    Event<> onClear, onShow, onPress, onHide;

protected:
    void OnInitialize() override { SetHidden(); }

private:
    void OnLateUpdate() override;
    void MoveTo(Vec2 position);
    Task BecomeVisible();
    Task BecomeHidden();

    // The ring that a press makes.
    Ref<Object> circle;
    float showLength = 0.4f;
    float hideLength = 0.25f;
    TutorialHandState currentState = TutorialHandState::None;
    TaskHandle transition;
    Ref<Object> target;
};

}  // namespace game
