/*
 * One view serves as collection tile, inspected card and unlock card, and `mode` decides which
 * parts it touches. Setup must come first, since it stores the shared CardState that a click's
 * overview and the copying Setup read. Level, lock and new mark are then the view's own copies, so
 * a later change of the state shows only after they are set again.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/cards/CardState.h"
#include "game/base/ui/SetTextCore.h"
#include "game/cards/allies/AllyCardStat.h"
#include "game/cards/allies/AllySetup.h"
#include "game/cards/tiles/ITurnInvisible.h"

namespace game {

// An ally's card: portrait, name, family and level, and outside the collection's grid up to three boon bars.
class AllyCardUI : public GameBehaviour, public ITurnInvisible {
public:
    // CardUI uses the frame, the overlays and the lock, and Unlock colours the outline of the
    // name. Set the mode before Setup, which reads it.
    NESTED_ENUM(AllyDisplayMode, CardUI, Inspect, Unlock);
    enum class ClickEventAction { None, Inspect };

    // Shows the ally `added` levels below its real one.
    void Setup(std::shared_ptr<CardState> state, bool checkLockState, int added);
    // Shares the other card's CardState, so `other` must have been set up already.
    void Setup(const AllyCardUI& other, bool checkLockState, int added) {
        Setup(other.cardState, checkLockState, added);
    }

    int Level() const { return level; }
    void SetLevel(int value);
    bool IsLocked() const { return isLocked; }
    void SetLocked(bool value);
    bool IsNew() const { return isNew; }
    void MarkAsNew(bool value);
    // Refreshes one boon bar at the level shown.
    void HandleTextForStat(int skillId);
    // Writes the level shown once more, without reading the CardState.
    void UpdateLocalizedLevel() { SetLevel(level); }
    void OnClick();

    std::uint32_t Added() const override { return 0; }
    const std::shared_ptr<CardState>& GetCardState() const override { return cardState; }
    void SetInvisible(bool invisible) override;

    HUB_PARTS(infoBox);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, txtName, txtLevel, txtTowerType, imgProfile);
        FIELDS(d, mode, group, imgCardBorder, imgCardBackground, imgTowerType, imgLockedOverlay, imgNewOverlay,
               nameOutline, statA, statB, statC);
        OPERATIONS(d, OnClick, UpdateLocalizedLevel, HandleTextForStat);
    }

    AllyDisplayMode mode = AllyDisplayMode::CardUI;
    // With None a click does nothing.
    ClickEventAction action = ClickEventAction::None;

protected:
    void OnInitialize() override {}

private:
    bool IsModeCardUI() const { return mode == AllyDisplayMode::CardUI; }
    void HandleAllySetup();
    void ApplyColors(const AllySetup::AllyColors& colors);
    void SetProfileOffset();
    void HandleStatDisplay();

    Ref<CanvasGroup> group;
    Ref<SetTextCore> txtName;
    Ref<SetTextCore> txtLevel;
    Ref<SetTextCore> txtTowerType;
    Ref<Image> imgProfile;
    Ref<Image> imgCardBorder;
    Ref<Image> imgCardBackground;
    Ref<Image> imgTowerType;
    Ref<Image> imgLockedOverlay;
    Ref<Image> imgNewOverlay;
    // The text whose outline and shadow take the ally's colour on the unlock screen.
    Ref<Text> nameOutline;
    Ref<AllyCardStat> statA;
    Ref<AllyCardStat> statB;
    Ref<AllyCardStat> statC;

    std::shared_ptr<CardState> cardState;
    std::shared_ptr<AllySetup> allySetup;
    // The level shown, which after Setup is `added` below the real one.
    int level = 0;
    bool isNew = false;
    // Changed only in CardUI mode; SetLevel hides the level text while it is set.
    bool isLocked = false;
};

}  // namespace game
