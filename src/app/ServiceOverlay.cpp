/*
 * Shows a video card or a purchase sheet for as long as the local services ask for one, and hands
 * taps on it back to them. Step first makes or destroys each screen to match its service, then
 * fills in the one showing and acts on what ReadTap returns.
 */
#include "app/ServiceOverlay.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerModule.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/local/LocalServices.h"

namespace app {
namespace {

using namespace engine;

// Makes or destroys the screen as needed, and answers whether it is showing.
bool Keep(Ref<Object>& screen, std::string_view path, bool wanted) {
    if (wanted && !screen) {
        screen = Instantiate(Content::LoadTemplate(path));
        screen->KeepAcrossScenes();
    }
    // The reference is not cleared here, so the next showing relies on it testing false once its
    // object is gone.
    if (!wanted && screen) screen->DestroyImmediate();
    return wanted;
}

template <class T>
T& Part(const Object& screen, std::string_view name) {
    return *screen.Find(name)->GetComponent<T>();
}

}  // namespace

void ServiceOverlay::Step() {
    if (Keep(videoCard, "screens/platform/video_card", services.GetAds().IsCardShowing())) StepVideoCard();
    if (Keep(purchaseSheet, "screens/platform/purchase_sheet", services.GetStore().SheetProduct())) StepPurchaseSheet();
}

void ServiceOverlay::StepVideoCard() {
    Part<Image>(*videoCard, "Fill").SetFillAmount(services.GetAds().CardProgress());
    if (ReadTap() == "Cancel") services.GetAds().Cancel();
}

void ServiceOverlay::StepPurchaseSheet() {
    platform::LocalStore& store = services.GetStore();
    Part<Text>(*purchaseSheet, "Product").SetText(store.SheetProduct()->title);
    Part<Text>(*purchaseSheet, "Price").SetText(store.SheetProduct()->priceText);
    // Read once and kept, because ReadTap begins a new input frame and gives up the pressed button
    // on release.
    const std::string tapped = ReadTap();
    if (tapped == "Confirm") store.Confirm();
    if (tapped == "Cancel") store.Cancel();
}

std::string ServiceOverlay::ReadTap() {
    Engine::Current().GetInput().BeginFrame();
    Canvas::FitAll();
    if (Input::KeyPressed(Key::Back)) return "Cancel";
    if (Input::PointerPressed()) pressed = PointerModule::PressTarget(Input::PointerPosition());
    if (!Input::PointerReleased()) return {};
    // Taken before the check for a cancelled touch, so that one forgets its button too. Pressing
    // Confirm and letting go over Cancel returns an empty name.
    const Ref<Object> button = std::exchange(pressed, nullptr);
    if (Input::Touches().front().phase == TouchPhase::Canceled) return {};
    return button && button == PointerModule::PressTarget(Input::PointerPosition()) ? button->Name() : "";
}

}  // namespace app
