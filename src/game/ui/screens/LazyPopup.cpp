/*
 * Loads a lazily built screen through the base loader, and on closing runs its clean-up as a task
 * on the shared holder if that is active.
 */
#include "game/ui/screens/LazyPopup.h"

#include "game/base/DevLog.h"
#include "game/ui/screens/InfoPagesScript.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

Ref<InfoPopup> LazyPopup::GetInstance(bool load, Object* parent) {
    // A missing holder is only logged, and loading goes on.
    if (!UIResourced::uiResourced) DevLog::LogError(this, "UI Resourced has not yet been initialized");
    return LazyInstance::GetInstance(load, parent);
}

void LazyPopup::OnCloseCallback() {
    const Ref<UIResourced> holder = UIResourced::uiResourced;
    // A hidden holder runs no tasks.
    if (!holder || !holder->IsActiveInHierarchy()) return LazyInstance::OnCloseCallback();
    if (instance) holder->StartTask(HandleCloseCallback());
}

}  // namespace game
