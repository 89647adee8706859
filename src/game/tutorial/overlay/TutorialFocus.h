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

    static void Describe(auto& d) {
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

class TutorialFocusCircle : public TutorialFocus {
public:
    void Show(Object& newTarget, float size);
    void SetSize(float value) { radius = value; }

private:
    void UpdateSize() override { GetObject().SetSize(Vec2(radius)); }

    // The whole width of the hole, despite the name.
    float radius = 0;
};

class TutorialFocusRoundedRect : public TutorialFocus {
public:
    void Show(Object& newTarget, Vec2 newSize);
    void SetSize(Vec2 value) { size = value; }
    void SetSize(float side) { size = Vec2(side); }
    void SetWidth(float width) { size.x = width; }
    void SetHeight(float height) { size.y = height; }

private:
    void UpdateSize() override { GetObject().SetSize(size); }

    Vec2 size{0};
};

// The picture of a mask's hole. It catches touches only in its corners, outside the rounded opening.
class TutorialFocusArea : public Image {
public:
    bool CatchesPointer(Vec2 worldPoint) const override;

    static void Describe(auto& d) {
        Image::Describe(d);
        FIELDS(d, cornerRadius);
    }

private:
    // Never more than half the shorter side, which makes a circle.
    float cornerRadius = std::numeric_limits<float>::max();
};

// Shows a mask for as long as it is enabled, for laying one out.
class TutorialFocusTest : public Component {
public:
    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, testFocus);
    }

protected:
    void OnEnable() override { testFocus->SetActive(true); }
    void OnDisable() override {
        if (testFocus) testFocus->Hide();
    }

private:
    Ref<TutorialFocus> testFocus;
};

}  // namespace game
