#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class CollectionUIController;

NAMED_ENUM(CollectionTabs, Cards, Allies);

// One tab of the collection. Once the grid scrolls beneath it, it changes its picture and floats above the cards.
class CollectionTab : public GameBehaviour {
public:
    void Initialize(CollectionUIController& parent);
    // Refused: a tab has to know its page.
    void Initialize(GameBehaviour& parent) override;
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    // The scroll position is 1 at the top.
    void HandleScroll(float value);

    HUB_PARTS(run, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, tab, tabCore, setTab);
        FIELDS(d, canvas, onFloating, onNormal);
        OPERATIONS(d, SetIsOn);
    }

    CollectionTabs tab = CollectionTabs::Cards;
    Ref<Image> setTab;

protected:
    void OnInitialize() override {}
    void OnEnable() override { UpdateSortOrder(); }

private:
    void UpdateSortOrder();

    Ref<CollectionUIController> collection;
    Ref<Canvas> canvas;
    Ref<Toggle> tabCore;
    Event<bool> onFloating;
    Event<bool> onNormal;
    bool isOn = false;
    bool isFloating = false;
};

}  // namespace game
