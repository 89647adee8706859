/*
 * Keeps the tab's toggle, its floating look and its canvas order in step, since both selection and
 * scrolling decide the sort order.
 */
#include "game/cards/screens/CollectionTab.h"

#include "game/cards/screens/CollectionUIController.h"
#include "game/hub/ArtSettings.h"

namespace game {

REGISTER(CollectionTab);

void CollectionTab::Initialize(CollectionUIController& parent) {
    GameBehaviour::Initialize(parent);
    collection = &parent;
}

void CollectionTab::Initialize(GameBehaviour&) {
    throw std::logic_error("Use Initialize(CollectionUIController) instead");
}

void CollectionTab::SetIsOn(bool value) {
    // Turning a tab on calls SwitchToTab, which calls SetIsOn on both tabs again. This return ends
    // that loop, and it works because isOn is stored before the page is called.
    if (value == isOn) return;
    isOn = value;
    tabCore->SetInteractable(!value);
    tabCore->SetIsOnWithoutNotify(value);
    UpdateSortOrder();
    if (value && collection) collection->SwitchToTab(tab);
}

void CollectionTab::HandleScroll(float value) {
    const bool floating = controllers->artSettings->collection.SetTab(static_cast<int>(tab), *setTab, value);
    // The events go out on a change of state, not on each scroll step.
    if (floating == isFloating) return;
    isFloating = floating;
    onFloating.Invoke(floating);
    onNormal.Invoke(!floating);
    UpdateSortOrder();
}

void CollectionTab::UpdateSortOrder() {
    if (canvas && controllers)
        canvas->sortingOrder = controllers->artSettings->collection.GetTabSortOrder(isOn, isFloating);
}

}  // namespace game
