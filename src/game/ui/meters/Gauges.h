#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Moves an image's fill to a new amount in 1 / `fillSpeed` seconds.
class RoundFill : public GameBehaviour {
public:
    void SetProgress(float progress, bool shouldAnimate);

    static void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, fillImage);
        FIELDS(d, fillSpeed, currentProgress);
        OPERATIONS(d, SetProgress);
    }

private:
    void OnUpdate() override;

    float fillSpeed = 1;
    Ref<Image> fillImage;
    float currentProgress = 0;
    double startTime = 0;
    float startFill = 0;
    float endFill = 0;
    bool isAnimating = false;
};

// A gauge of three layers: what there is, what an upgrade adds, and the most there can be.
class StatGaugeScript : public Component {
public:
    // Each from 0 to 1.
    void SetValues(float currentValue, float addedValue, float maxValue);

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, currentFill, addedFill, maxFill);
        FIELDS(d, minimumFill, maximumFill);
    }

private:
    Ref<Image> currentFill, addedFill, maxFill;
    float minimumFill = 0;
    float maximumFill = 1;
};

// Passes a current and a maximum value on as one fraction.
class UITimer : public Component {
public:
    float Max() const { return max; }
    void SetMax(float value);
    float Current() const { return current; }
    void SetCurrent(float value);
    float LerpValue() const { return InverseLerp(0, max, current); }

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, max, current, onLerpChange);
        OPERATIONS(d, SetMax, SetCurrent);
    }

    Event<float> onLerpChange;

private:
    float max = 0;
    float current = 0;
};

// Switches the warning animation of a bar that is running out.
class TimerBarScript : public Component {
public:
    void SetBool(bool value);

    static void Describe(auto& d) {
        Component::Describe(d);
        OPERATIONS(d, SetBool);
    }
};

}  // namespace game
