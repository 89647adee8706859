#pragma once

#include "game/Prelude.h"

namespace game {

// A dark mask with a hole, which fades in around a target and follows it. It catches every touch but
// those through the hole. The object's own rectangle is the hole's; the mask's images reach out from it.
class TutorialFocus : public Component {
public:
    enum class FocusState { Hidden, FadeIn, Visible, FadeOut };
    enum class FocusEvents { Fire, DontFire };

    FocusState CurrentState() const { return currentState; }
    void ChangeState(FocusState newState) { currentState = newState; }
    bool IsVisible() const { return currentState != FocusState::Hidden; }

    void Show(Vec2 position);
    void Hide();
    void ShowImmediately(FocusEvents fireOnShown = FocusEvents::Fire);
    void HideImmediately(FocusEvents fireOnHidden = FocusEvents::Fire);
    void DebugShowImmediately() { ShowImmediately(); }
    void DebugHideImmediately() { HideImmediately(); }
    void SetPosition(Vec2 position);
    // Follows the target from now on.
    void SetPosition(Object& newTarget);
    void SetBlocking(bool blocking);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, maxOpacity, fadeInDuration, fadeOutDuration, onShow, onShown, onHide, onHidden);
        OPERATIONS(d, DebugShowImmediately, DebugHideImmediately);
    }

    Event<> onShow, onShown, onHide, onHidden;

protected:
    void ShowOn(Object& newTarget);
    virtual void UpdateSize() {}
    void OnCreate() override;

private:
    void OnLateUpdate() override;
    void ApplyOpacity();

    std::vector<Ref<Image>> listImages;
    // Those that catch touches while the mask is up.
    std::vector<Ref<Image>> listBlocks;
    float maxOpacity = 0.2f;
    float fadeInDuration = 0.25f;
    float fadeOutDuration = 0.25f;
    float fadeCurrent = 0;
    FocusState currentState = FocusState::Hidden;
    Ref<Object> target;
};

}  // namespace game
