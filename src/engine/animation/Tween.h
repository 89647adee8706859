#pragma once

#include "engine/animation/Easing.h"
#include "engine/scene/Object.h"

namespace engine {

// Tasks that ease a value over time; start one with StartTask or await it. They end exactly on the
// target value, and early if the object goes.
namespace Tweens {
Task Run(float seconds, Ease ease, std::function<void(float)> apply);
Task Move(Ref<Object> object, Vec2 worldPosition, float seconds, Ease ease = Ease::Out);
Task MoveAnchored(Ref<Object> object, Vec2 anchoredPosition, float seconds, Ease ease = Ease::Out);
Task Scale(Ref<Object> object, Vec2 scale, float seconds, Ease ease = Ease::Out);
}  // namespace Tweens

NAMED_ENUM(TweenProperty, Scale, Position, Rotation, Alpha);
NAMED_ENUM(TweenLoop, None, Restart, PingPong);

// One authored movement of its object, for what is too small for an animator: a spin, a bob, a pop.
// Position is an offset from where the object stood; Rotation and Alpha use the first number.
class Tween : public Component {
public:
    // Restarts the tweens of this object that have the id, and stops its others of the same property.
    static void Restart(const Object& object, std::string_view id);

    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, id, property, from, to, duration, delay, ease, loop, playOnEnable, onComplete);
        OPERATIONS(d, Play, Stop);
    }

    std::string id;
    TweenProperty property = TweenProperty::Scale;
    Vec2 from{0};
    Vec2 to{1};
    float duration = 0.25f;
    float delay = 0;
    Ease ease = Ease::Out;
    TweenLoop loop = TweenLoop::None;
    bool playOnEnable = true;
    Event<> onComplete;

protected:
    void OnEnable() override;

private:
    void OnAnimate() override;
    void Apply(float t);
    // Apart, as the look-ups that it needs would cost every other tween the setting up of a larger call.
    [[gnu::noinline]] void ApplyAlpha(float value);

    bool playing = false;
    double elapsed = 0;
    Vec2 offset{0};
};

}  // namespace engine
