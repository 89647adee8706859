/*
 * Registers small components that place, turn, scale and size objects, and holds their longer
 * methods. Some act by themselves when enabled, started or resized, while others wait for a call.
 * SizeCopyOnChange alone works across frames, through a task that its counter run keeps alive.
 */
#include "game/base/components/TransformTools.h"

namespace game {

REGISTER(TransformCopy);
REGISTER(RotateMe);
REGISTER(RandomRotation);
REGISTER(RandomOffset);
REGISTER(SetParent);
REGISTER(Scaler);
REGISTER(SizeCopyOnChange);

void TransformCopy::CopyLocalRotationScale(const Ref<Object>& from) {
    CopyLocalRotation(from);
    CopyLocalScale(from);
}

void TransformCopy::CopyLocal(const Ref<Object>& from) {
    CopyLocalPosition(from);
    CopyLocalRotationScale(from);
}

void RandomRotation::OnStart() {
    if (atStart) RotateNow();
}

void RandomRotation::RotateNow() {
    GetObject().SetRotation(Engine::Current().GetCosmeticRandom().Range(0.0f, 360.0f));
}

void RandomOffset::OnEnable() {
    RandomSource& random = Engine::Current().GetCosmeticRandom();
    GetObject().SetLocalPosition({random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)});
}

void Scaler::SetScale(float scale) {
    Hide();
    Show();
    SetScaleNoVis(scale);
}

void SizeCopyOnChange::OnRectChanged() {
    constexpr int kMostPending = 2;
    if (!IsActiveAndEnabled()) return;
    // An idle component starts with 2 copies due; a running one gains one, up to 2.
    run = running ? std::min(run + 1, kMostPending) : kMostPending;
    if (!running) running = StartTask(CopyWhilePending());
}

Task SizeCopyOnChange::CopyWhilePending() {
    while (run > 0) {
        co_await NextFrame{};
        if (run == 0 || !IsEnabled()) break;
        UpdateLayout();
        --run;
    }
}

void SizeCopyOnChange::UpdateLayout() {
    // Layout changes still waiting would otherwise leave the sizes read below out of date.
    Layout::RebuildStale();
    if (!copyTo || !(copyWidth || copyHeight)) return;
    const Vec2 own = GetObject().Size();
    const Vec2 other = copyTo->Size();
    // With only copyWidth set, own 100 x 40, other 60 x 30 and add (10, 0) give 110 x 30.
    copyTo->SetSize(Vec2(copyWidth ? own.x : other.x, copyHeight ? own.y : other.y) + add);
}

}  // namespace game
