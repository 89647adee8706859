#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextCore.h"
#include "game/base/values/MinMax.h"

namespace game {

// Shows where a value lies in a range, as a fill, an anchor and texts. It jumps to a new value or moves
// there at a set speed.
class UIFillbar : public Component {
public:
    float BaseValue() const { return range.min; }
    void SetBaseValue(float value) { range.min = value; }
    float TargetValue() const { return range.max; }
    void SetTargetValue(float value);
    void SetLabel(std::string_view text);

    virtual void SetFill(float value) { SetFill(value, animationSpeed); }
    // In value units a second; 0 or less jumps, and so does a hidden bar.
    void SetFill(float value, float speed);
    virtual void SetFillNow(float value);
    void StopAnimation() { animating.Stop(); }
    bool IsAnimating() const { return static_cast<bool>(animating); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, label, txtAmount, txtTarget, fill, anchorX, animationSpeed, range, onFill, onFillAnimationStart,
               onFillAnimationEnd);
        OPERATION(d, "SetFill", static_cast<void (UIFillbar::*)(float)>(&UIFillbar::SetFill));
        OPERATIONS(d, SetFillNow, StopAnimation);
    }

    Ref<SetTextCore> label;
    Ref<SetTextCore> txtAmount;
    Ref<SetTextCore> txtTarget;
    Ref<Image> fill;
    Ref<Object> anchorX;
    float fillCurrent = 0;
    float fillGoal = 0;
    float animationSpeed = -1;
    MinMaxFloat range{0, 1};
    // These carry the fraction.
    Event<float> onFill;
    Event<float> onFillAnimationStart;
    Event<float> onFillAnimationEnd;

protected:
    virtual void ApplyFill(float value);
    void OnDisable() override { StopAnimation(); }

private:
    Task Move();

    float fillSpeed = 0;
    TaskHandle animating;
};

}  // namespace game
