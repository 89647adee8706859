/*
 * Keeps each outermost canvas sized to the screen and laid over its camera's view. Enabling one
 * lists it for the app and fits it at once, FitAll goes through the list again, and disabling
 * takes it off.
 */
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
    FitTo(camera ? camera->View() : Camera::MainView());
}

void Canvas::FitTo(const Rect& view) {
    const Vec2 screen = Screen::Size();
    const Insets& insets = Screen::SafeInsets();
    const Vec2 design = Engine::Current().Settings().designSize;
    Object& root = GetObject();
    // Asked twice a frame of every canvas, so without the reference's share in the parent's life.
    const Object* const parent = root.HasParent() ? root.parent : nullptr;
    const Affine parentMatrix = parent ? parent->WorldMatrix() : Affine{};
    const Vec2 parentSize = parent ? parent->Size() : Vec2(0);
    const auto same = [](const Affine& a, const Affine& b) { return a.x == b.x && a.y == b.y && a.origin == b.origin; };
    // The object's own size, scale and position are compared too, so a change made to them by
    // other code is overwritten at the next fit.
    if (fitted && fitted->screen == screen && fitted->insets == insets && fitted->design == design &&
        fitted->view == view && same(fitted->parent, parentMatrix) && fitted->parentSize == parentSize &&
        fitted->size == root.Size() && fitted->sizeDelta == root.SizeDelta() && fitted->scale == root.LocalScale() &&
        fitted->localPosition == root.LocalPosition())
        return;

    // The design size fits inside the part of the screen clear of the insets.
    const Vec2 fit = Screen::SafeSize() / design;
    // With a design of 750 by 1500 on a screen of 1500 by 2000 without insets, the ratios are 2
    // and 1.33. The smaller one gives 1125 by 1500: the height matches and the width gains.
    const Vec2 size = screen / std::min(fit.x, fit.y);
    const float parentScale = parent ? parent->WorldScale().y : 1;
    root.SetSize(size);
    // Dividing by the parent's scale cancels it, so the canvas covers the view's height whatever
    // it hangs under.
    root.SetLocalScale(view.Size().y / size.y / parentScale);
    root.SetPosition(view.Center());
    if (const bool clear = !insets.IsEmpty(); root.safeAreaRoot != clear || (fitted && fitted->insets != insets)) {
        root.safeAreaRoot = clear;
        root.SafeAreaChanged();
    }
    // The results are read back from the object because the next call compares them with what it
    // holds then.
    fitted = Fitted{screen,
                    insets,
                    design,
                    view,
                    parentMatrix,
                    parentSize,
                    root.Size(),
                    root.SizeDelta(),
                    root.LocalScale(),
                    root.LocalPosition()};
}

void Canvas::FitAll() {
    // Each fit moves only its own canvas, so the main camera's view holds for all.
    std::optional<Rect> mainView;
    const auto& canvases = AppLocal<OutermostCanvases>().list;
    // An index stays valid if a fit enables another canvas and the list grows.
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        if (canvas.camera) {
            canvas.FitTo(canvas.camera->View());
        } else {
            if (!mainView) mainView = Camera::MainView();
            canvas.FitTo(*mainView);
        }
    }
}

void Canvas::OnEnable() {
    if (!IsOutermost()) return;
    AppLocal<OutermostCanvases>().list.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    // A nested canvas was not listed, and for it this does nothing.
    std::erase(AppLocal<OutermostCanvases>().list, this);
}

}  // namespace engine
