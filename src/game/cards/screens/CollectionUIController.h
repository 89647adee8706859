#pragma once

#include "game/Prelude.h"
#include "game/base/interfaces/IUseInfoTopUI.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/UI_InfoTop.h"
#include "game/cards/allies/AllyCardUIPool.h"
#include "game/cards/screens/CollectionTab.h"
#include "game/cards/tiles/CardEffectsController.h"
#include "game/cards/tiles/CardUIController.h"

namespace game {

class FocusScript;

// The page that shows every card: the two utility cards, a grid for each tower family, and the allies on a second
// tab. Its tiles are rebuilt whenever it comes to the top. The card tutorials point a hand at one tile and hold the
// grid there.
class CollectionUIController : public InfoPopup, public IUseInfoTopUI {
public:
    struct CollectionType {
        static constexpr void Describe(auto& d) { REQUIRED_FIELDS(d, contains, collection); }

        TowerType contains = TowerType::NONE;
        // The grid. Its colour also tints the cards in it that are not owned.
        Ref<Image> collection;
    };

    void OpenPage() override;
    void Close() override;
    // A close that goes through, before the page closes.
    Event<> onClosing;
    // A tile pressed for its card's overview, or for the comparison with the card in play, before either opens.
    Event<CardID> onTileOverviewOpening;
    Event<> onTileComparisonOpening;
    void SetClosed() override;
    bool AllowedToClose() const override;
    bool WaitForConditions() const override;
    void UnhideFromUnder(InfoPopup& closed) override;
    void HandleUpdate() override;

    void SwitchToTab(CollectionTabs tab);
    void ShowDefaultTAB() { SwitchToTab(CollectionTabs::Cards); }
    void UpdateCollections();
    void HideCardEffects();

    CardID SelectedTutorialCard() const { return selectedTutorialCard; }
    // Points at the target, or at the card that the current tutorial step is about.
    void SetTutorialHardTarget(Ref<Object> target);
    void SetTutorialHandTarget(CardID cardId);
    void ResetTutorialHandTarget(bool hide);
    void HideTutorialHand();
    void DisableScrolling() { scrollRect->SetEnabled(false); }
    void EnableScrolling() { scrollRect->SetEnabled(true); }

    HUB_PARTS(cardController, inGameMenu, playerController, run, stageActive, tutorial);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, topUI, cardController, allyCards, cardEffects, scrollRect, content, contentCards,
                        contentAlly);
        REQUIRED_FIELDS(d, tabs, tabCards, tabAlly, utilitiesCollection, generalsCollection, collections, tutorialHand,
                        tutorialHandExit, focus);
        FIELDS(d, delayHandleUnlocks, cardScale, allyScale, forcedScrollingOffset);
        OPERATIONS(d, HandleScroll);
    }

    Ref<UI_InfoTop> topUI;
    Ref<CardEffectsController> cardEffects;
    Ref<Object> tutorialHandExit;
    Ref<FocusScript> focus;
    Ref<Object> cardTargetRoulette;

protected:
    void OnInitialize() override;

private:
    void OnLateUpdate() override;
    void UpdateTabVisibility();
    void HandleScroll(Vec2 scroll);
    void ClearCards();
    void FillGrid(const CollectionType& grid);
    void RefreshLayout();
    Task FitContent(Ref<Object> tabContent);
    void HandleForcedScrollingToTutorialCard(CardID target, bool show);
    void SetForcedScrollingTo(const Object& target);

    Ref<CardUIController> cardController;
    Ref<AllyCardUIPool> allyCards;
    Ref<ScrollView> scrollRect;
    Ref<Object> content;
    Ref<Object> contentCards;
    Ref<Object> contentAlly;
    Ref<Object> tabs;
    Ref<CollectionTab> tabCards;
    Ref<CollectionTab> tabAlly;
    Ref<Object> utilitiesCollection;
    Ref<Object> generalsCollection;
    std::vector<CollectionType> collections;
    Ref<Object> tutorialHand;
    // Seconds from closing until the battle takes in the changes.
    float delayHandleUnlocks = 0;
    float cardScale = 0.75f;
    float allyScale = 0.75f;
    float forcedScrollingOffset = 0;

    TaskHandle fitting;
    Ref<Object> tutorialHandTarget;
    CardID selectedTutorialCard = kNoCard;
};

}  // namespace game
