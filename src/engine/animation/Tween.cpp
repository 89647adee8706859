/*
 * Eases values in two ways that share `Eased` as their curve. The `Tweens` functions return
 * coroutines that set a value, wait for the next frame and repeat, while `Tween` is a component
 * with its own clock, which `Play` sets back and `OnAnimate` advances.
 */
#include "engine/animation/Tween.h"

#include "engine/render/Graphic.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// What std::fmod gives for a non-negative number of laps, and the same bits, without its cost each frame: the
// remainder of a double by a power of two is exact.
double LapRemainder(double laps, double length) {
    // With 3.25 laps and a length of 2 the quotient is 1.625, the whole part 1 and the answer
    // 1.25, which `Bounce` turns into 0.75 on the way back.
    const double quotient = laps / length;
    // Past the first lap the floor is the truncation, which costs far less where the processor cannot round.
    const double whole = quotient >= 1 && quotient < 0x1p52 ? static_cast<double>(static_cast<std::int64_t>(quotient))
                                                            : std::floor(quotient);
    return laps - whole * length;
}

// Out over the first lap and back over the second, as PingPong(lapsOfTwo, 1) gives it for 0 to 2.
float Bounce(float lapsOfTwo) {
    return 1 - std::abs(lapsOfTwo - 1);
}

Task Glide(Ref<Object> object, Vec2 (Object::*get)() const, void (Object::*set)(Vec2), Vec2 to, float seconds,
           Ease ease) {
    if (!object) co_return;
    const Vec2 from = (*object.*get)();
    // The object is tested again after each wait, since it may go between frames. With `seconds`
    // at 0 the loop is skipped, so the division never sees a zero.
    for (float elapsed = 0; elapsed < seconds && object; elapsed += Time::Delta()) {
        (*object.*set)(glm::mix(from, to, Eased(ease, elapsed / seconds)));
        co_await NextFrame{};
    }
    if (object) (*object.*set)(to);
}

}  // namespace

Task Tweens::Run(float seconds, Ease ease, std::function<void(float)> apply) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        apply(Eased(ease, elapsed / seconds));
        co_await NextFrame{};
    }
    apply(1);
}

Task Tweens::Move(Ref<Object> object, Vec2 worldPosition, float seconds, Ease ease) {
    return Glide(std::move(object), &Object::Position, &Object::SetPosition, worldPosition, seconds, ease);
}

Task Tweens::MoveAnchored(Ref<Object> object, Vec2 anchoredPosition, float seconds, Ease ease) {
    return Glide(std::move(object), &Object::AnchoredPosition, &Object::SetAnchoredPosition, anchoredPosition, seconds,
                 ease);
}

Task Tweens::Scale(Ref<Object> object, Vec2 scale, float seconds, Ease ease) {
    return Glide(std::move(object), &Object::LocalScale, &Object::SetLocalScale, scale, seconds, ease);
}

REGISTER(Tween);

void Tween::Restart(const Object& object, std::string_view id) {
    for (const auto& component : object.Components()) {
        auto* const wanted = dynamic_cast<Tween*>(component.get());
        if (!wanted || wanted->id != id) continue;
        // This stops `wanted` too, so it has to come before `Play`. If two tweens share both id
        // and property, the later one is left playing.
        for (const auto& sibling : object.Components())
            if (auto* other = dynamic_cast<Tween*>(sibling.get()); other && other->property == wanted->property)
                other->Stop();
        wanted->Play();
    }
}

void Tween::Play() {
    playing = true;
    WakeToAnimate();
    // Negative while the delay runs, though the start value already shows from `Apply(0)`.
    elapsed = -delay;
    Apply(0);
}

void Tween::OnEnable() {
    if (playOnEnable) Play();
}

void Tween::OnAnimate() {
    if (!playing) return RestFromAnimating();
    elapsed += Time::Delta();
    if (elapsed < 0) return;
    // A duration of 0 counts as one full lap, so without a loop it finishes on the first step
    // after the delay.
    const double laps = duration > 0 ? elapsed / duration : 1;
    if (loop == TweenLoop::Restart) return Apply(static_cast<float>(LapRemainder(laps, 1)));
    if (loop == TweenLoop::PingPong) return Apply(Bounce(static_cast<float>(LapRemainder(laps, 2))));
    Apply(static_cast<float>(laps));
    if (laps < 1) return;
    // Cleared before the listeners are called, so that one of them can call `Play` again and have
    // it last.
    playing = false;
    onComplete.Invoke();
}

void Tween::Apply(float t) {
    Object& target = GetObject();
    const Vec2 value = glm::mix(from, to, Eased(ease, t));
    switch (property) {
        case TweenProperty::Scale: return target.SetLocalScale(value);
        case TweenProperty::Rotation: return target.SetLocalRotation(value.x);
        case TweenProperty::Position:
            // Only the change since the last call is added, so other movement of the object is
            // kept: from 100, values of 10 and then 15 give 110 and 115. `offset` outlives a stop,
            // so the next `Play` takes the old one back.
            return target.SetAnchoredPosition(target.AnchoredPosition() + value - std::exchange(offset, value));
        case TweenProperty::Alpha: return ApplyAlpha(value.x);
    }
}

void Tween::ApplyAlpha(float value) {
    if (const auto group = GetComponent<CanvasGroup>()) return group->SetAlpha(value);
    GetComponent<Graphic>()->SetAlpha(value);
}

}  // namespace engine
