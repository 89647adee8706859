#pragma once

#include "game/Prelude.h"
#include "game/cards/tiles/BaseCardScript.h"
#include "game/cards/tiles/ITurnInvisible.h"

namespace game {

// The card tile that the player can tap: in the collection, a chest's overview, the switch screen and the daily deal.
// A tap opens one of the card screens, as far as the tutorial allows.
class CardUIScript : public BaseCardScript, public ITurnInvisible {
public:
    enum class ClickEventAction {
        None,
        OpenComparison,
        OpenStashOverview,
        OpenRouletteOverview,
        OpenInspection,
        Deactivate
    };

    using BaseCardScript::Initialize;
    // As one of a chest's drops.
    void Initialize(GameBehaviour& parent, const DropResult& drop, std::uint32_t amount);
    // As a card of the collection, with `addedCopies` more duplicates than are held.
    void Setup(std::shared_ptr<CardState> state, bool checkLockState, std::uint32_t addedCopies);

    void SetSelected(bool isSelected);
    void SetNewStickerVisibility(bool visible);
    void SetSoldState(bool sold);
    bool IsShowable() const;
    void OnClick();

    std::uint32_t Added() const override { return added; }
    const std::shared_ptr<CardState>& GetCardState() const override { return card; }
    void SetInvisible(bool invisible) override;

    HUB_PARTS(cardController, infoBox, run);

    static constexpr void Describe(auto& d) {
        BaseCardScript::Describe(d);
        REQUIRED_FIELDS(d, button, newSticker, selectionActive);
        FIELDS(d, group, soldSticker, selectionCommon, selectionRare, selectionEpic, selectionLegendary);
        OPERATIONS(d, OnClick);
    }

    ClickEventAction action = ClickEventAction::None;
    Ref<Button> button;

protected:
    void OnInitialize() override { SetSoldState(false); }

private:
    void HandleLockedState();
    void TryOpenComparison();
    void TryOpenStashOverview();
    void TryOpenRouletteOverview();
    void OpenOverview();
    void AcknowledgePress();

    Ref<CanvasGroup> group;
    Ref<Object> newSticker;
    Ref<Object> soldSticker;
    Ref<Object> selectionActive;
    Ref<Object> selectionCommon;
    Ref<Object> selectionRare;
    Ref<Object> selectionEpic;
    Ref<Object> selectionLegendary;
};

}  // namespace game
