#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"

namespace engine {
namespace {

struct OutermostCanvases {
    std::vector<Canvas*> list;
};

}  // namespace

REGISTER(Canvas);

bool Canvas::IsOutermost() const {
    const Ref<Object> parent = GetObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::Fit() {
    const Vec2 fit = Screen::Size() / Engine::Current().Settings().designSize;
    const Vec2 size = Screen::Size() / std::min(fit.x, fit.y);
    const Rect view = camera ? camera->View() : Camera::MainView();
    Object& root = GetObject();
    const float parentScale = root.Parent() ? root.Parent()->WorldScale().y : 1;
    root.SetSize(size);
    root.SetLocalScale(view.Size().y / size.y / parentScale);
    root.SetPosition(view.Center());
}

void Canvas::FitAll() {
    const auto& canvases = AppLocal<OutermostCanvases>().list;
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->Fit();
}

void Canvas::OnEnable() {
    if (!IsOutermost()) return;
    AppLocal<OutermostCanvases>().list.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(AppLocal<OutermostCanvases>().list, this);
}

}  // namespace engine
