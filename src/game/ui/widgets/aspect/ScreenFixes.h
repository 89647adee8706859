#pragma once

#include "game/Prelude.h"
#include "game/base/values/MinMax.h"

namespace game {

// Base of the fixes that hand on a position when the window is tall.
class TallScreenTrigger : public Component {
public:
    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, triggerAR, onARTrigger, setPosition);
    }

    Event<Vec2> onARTrigger;

protected:
    // Height over width.
    float triggerAR = 2.15f;
    Vec2 setPosition{0};
};

// Fires when it is created on a window of about the trigger's shape; in screenshot mode, every frame.
class ScreenFix : public TallScreenTrigger {
public:
    bool IsInUse() const { return isInUse; }

    static void Describe(auto& d) {
        TallScreenTrigger::Describe(d);
        FIELDS(d, enableScreenShotMode);
    }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void Measure();

    bool enableScreenShotMode = false;
    bool isInUse = false;
};

// Fires each time it is shown on a window taller than the trigger's shape.
class IPhoneXFix : public TallScreenTrigger {
protected:
    void OnEnable() override;
};

// Gives a pop-up another height on very tall windows, and a low one on tablets.
class PopUpSizeFix : public Component {
public:
    bool IsInUse() const { return isInUse; }

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, rectTransform, setHeight);
        FIELDS(d, triggerAR, enableScreenShotMode);
    }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void Fit(bool measure);

    float triggerAR = 2.15f;
    Ref<Object> rectTransform;
    float setHeight = 0;
    bool enableScreenShotMode = false;
    bool isInUse = false;
    bool isOnTablet = false;
};

// Picks a font size from the window's size in pixels, once.
class ScaleToResolution : public Component {
public:
    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, fontSizes, text);
        FIELDS(d, screenWidth, screenHeight, useWidth);
    }

protected:
    void OnStart() override;

private:
    MinMaxInt fontSizes, screenWidth, screenHeight;
    // 1 goes by the width alone and 0 by the height.
    float useWidth = 1;
    Ref<Text> text;
};

}  // namespace game
