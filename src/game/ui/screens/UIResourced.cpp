#include "game/ui/screens/UIResourced.h"

#include "game/base/DevLog.h"
#include "game/hub/GameController.h"
#include "game/hub/UIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoPagesScript.h"

namespace game {

namespace {

void ReportFailure(std::string_view screen, std::string_view failure) {
    DevLog::LogError(nullptr, "Could not load LazyScreen {0}\n{1}", screen, failure);
}

}  // namespace

REGISTER(UIResourced);

Ref<InfoPopup> LazyPopup::GetInstance(bool load, Object* parent) {
    if (!UIResourced::uiResourced) DevLog::LogError(this, "UI Resourced has not yet been initialized");
    return LazyInstance::GetInstance(load, parent);
}

void LazyPopup::OnCloseCallback() {
    const Ref<UIResourced> holder = UIResourced::uiResourced;
    // A hidden holder runs no tasks.
    if (!holder || !holder->IsActiveInHierarchy()) return LazyInstance::OnCloseCallback();
    if (instance) holder->StartTask(HandleCloseCallback());
}

void UIResourced::Check() const {
    for (auto one = screens.begin(); one != screens.end(); ++one)
        for (auto other = std::next(one); other != screens.end(); ++other)
            Require(!one->second.screen || one->second.screen != other->second.screen,
                    fmt::format("{} and {} are both the screen {}", one->first, other->first,
                                EnumName(*one->second.screen)));
}

Ref<InfoPopup> UIResourced::GetInstance(LazyScreens screen, bool load, bool initialize) {
    return Find(GetLoader(screen), EnumText(screen), load, initialize, false);
}

Ref<InfoPopup> UIResourced::GetInstance(std::string_view name, bool load, bool initialize) {
    return Find(GetLoader(name), name, load, initialize, false);
}

Ref<InfoPopup> UIResourced::Find(LazyPopup* loader, std::string_view name, bool load, bool initialize, bool always) {
    if (!loader) {
        ReportFailure(name, "It has no loader.");
        return nullptr;
    }
    Ref<InfoPopup> instance;
    try {
        instance = loader->GetInstance(load, load ? ResourceParentTransform().Get() : nullptr);
        if (load && !instance) ReportFailure(name, "Its template is missing.");
    } catch (const std::exception& failure) {
        ReportFailure(name, failure.what());
        return nullptr;
    }
    if (instance && initialize && (always || instance->IsNotRunning())) instance->Initialize(*this);
    return instance;
}

Ref<Object> UIResourced::ResourceParentTransform() const {
    return gameController ? &gameController->uiController->inGameMenu->infoPages->GetObject() : &GetObject();
}

void UIResourced::RequestPage(const Ref<InfoPopup>& instance) {
    if (instance) instance->RequestPage();
}

void UIResourced::RequestModal(const Ref<InfoPopup>& instance) {
    if (instance) instance->ShowModal();
}

void UIResourced::Close(const Ref<InfoPopup>& instance) {
    if (instance) instance->Close();
}

bool UIResourced::IsLoaded(LazyScreens screen) const {
    for (const auto& [name, loader] : screens)
        if (loader.screen == screen) return loader.IsLoaded();
    return false;
}

LazyPopup* UIResourced::GetLoader(LazyScreens screen) {
    for (auto& [name, loader] : screens)
        if (loader.screen == screen) return &loader;
    return nullptr;
}

LazyPopup* UIResourced::GetLoader(std::string_view name) {
    return screens.Find(name);
}

}  // namespace game
