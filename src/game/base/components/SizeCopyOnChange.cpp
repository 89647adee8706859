/*
 * Counts the copies still due in run and works them off, one a frame, in a single task.
 */
#include "game/base/components/SizeCopyOnChange.h"

namespace game {

REGISTER(SizeCopyOnChange);

void SizeCopyOnChange::OnRectChanged() {
    constexpr int kMostPending = 2;
    if (!IsActiveAndEnabled()) return;
    // A change during the task tops run up to 2 at most, so 1 becomes 2 and 2 stays.
    run = running ? std::min(run + 1, kMostPending) : kMostPending;
    if (!running) running = StartTask(CopyWhilePending());
}

Task SizeCopyOnChange::CopyWhilePending() {
    while (run > 0) {
        co_await NextFrame{};
        // StopRunning may have cleared run during the wait.
        if (run == 0 || !IsEnabled()) break;
        UpdateLayout();
        --run;
    }
}

void SizeCopyOnChange::UpdateLayout() {
    Layout::RebuildStale();
    if (!copyTo || !(copyWidth || copyHeight)) return;
    const Vec2 own = GetObject().Size();
    const Vec2 other = copyTo->Size();
    copyTo->SetSize(Vec2(copyWidth ? own.x : other.x, copyHeight ? own.y : other.y) + add);
}

}  // namespace game
