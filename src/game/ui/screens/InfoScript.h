#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/interfaces/IScreenHub.h"
#include "game/ui/screens/LazyScreens.h"

namespace game {

class AllyCardUI;
class AllyOverviewUI;
class AllyUnlockUI;
class CardComparisonUIController;
class CardInspectAnimScript;
class CardOverviewUIController;
class CardState;
class CardUIScript;
class CardUpgradeScreen;
class CollectionUIController;
class InfoPagesScript;
class InfoPopup;
class LootboxDefinition;
class LootboxOpeningScript;
class PressRefusal;
class QuitConfirmationUI;
class SwitchCardUI;
class TowerCardState;
class UIResourced;
class UI_QuickShop;
class UI_Particles;
class UI_Shop;
class UI_TargetedParticles;
class UI_Tutorial;
struct WaveInfo;
enum class CardID;
enum class UnlockType;

// The screen hub of the battle: every screen is opened through one of its push operations. It keeps the
// top of the screen stack and the dimmed background, and tells the game when a screen is up.
class InfoScript : public GameBehaviour, public IScreenHub {
public:
    // The dimmed background is shown.
    bool IsVisible() const { return isVisible; }
    // Requested screens wait while this holds.
    bool IsShowingInfoPage() const override;
    bool ShouldHoldLevelUp() const;
    bool AreIndicatorsVisible() const;
    int GetModalCount() const;
    bool IsShowingMoneyBonusOverview() const;
    // The "Welcome back" earnings wait to be opened or are shown.
    bool IsOfferingOfflineEarnings() const;
    bool IsShowingTowerSpeedBonusOverview() const;
    bool IsAddingBoost() const;

    UIResourced& ResourcedUI() const;
    Ref<CollectionUIController> collectionUI() const;
    Ref<CardComparisonUIController> cardComparisonUI() const;
    Ref<CardOverviewUIController> cardOverview() const;
    Ref<CardInspectAnimScript> cardInspect() const;
    Ref<CardUpgradeScreen> cardUpgrade() const;
    Ref<SwitchCardUI> switchTowers() const;
    Ref<AllyOverviewUI> allyOverview() const;
    Ref<AllyUnlockUI> allyUnlock() const;
    Ref<UI_Shop> shopUI() const;
    Ref<LootboxOpeningScript> lootboxOpen() const;
    Ref<UI_QuickShop> getGems() const;
    Ref<QuitConfirmationUI> quitConfirmation() const;

    void OpenInfoBox(bool withFlair, InfoPopup* showPage) override;
    void CloseInfoBox(bool withFlair) override;
    void ShowModal(InfoPopup& incoming, bool shouldHide) override;
    // The parts of the overlay that the screens share.
    Ref<InfoPagesScript> InfoPages() const override;
    Ref<UI_Tutorial> TutorialFocus() const override;
    Ref<UI_Particles> ScreenParticles() const override;
    Ref<UI_TargetedParticles> ParticlesMediumCurrency() const override;
    Ref<UI_TargetedParticles> ParticlesHardCurrency() const override;
    // Requests the lazily built screen of this name in screens/lazy.yaml.
    void Push(std::string_view screen);
    // Over whatever is open, the consent question included.
    void ShowPrivacyPolicy();

    // Cards and chests.
    void PushCollection();
    void PushCardOverview(CardUIScript& selectedCard);
    void PushCardComparison(std::shared_ptr<CardState> cardActive, std::shared_ptr<CardState> cardComparison,
                            CardUIScript& selectedCard);
    void PushCardSwitch(CardUIScript& selectedCard);
    void SwitchCards(const std::shared_ptr<CardState>& card);
    void PushAllyOverview(AllyCardUI& allyCard);
    void PushAllyUnlock(CardID allyCardID);
    void PushCardUpgrade(const std::shared_ptr<CardState>& card);
    void PushStatDetails(const std::shared_ptr<TowerCardState>& state);
    void PushInstantBuy(CardID cardID, int cardCount, int mediumCurrencyCount, Action<> onSuccessCallback);
    void PushLootboxOpen();
    void PushLootboxInfo(std::shared_ptr<LootboxDefinition> definition);
    void CloseCardInspection();
    void AbortCardInspection();
    void OnCloseCardOverview();
    void OnCloseAllyOverview();

    // The battle.
    void PushCreepInfo(const WaveInfo& wave);
    void PushCreepInfo(Color color, const std::string& name, const std::string& info, Sprite icon = {});
    void PushUnlockInfo(UnlockType unlockType);
    void PushMergeInfo() { Request(LazyScreens::MergeReminder); }
    void PushTowerPickupInfo() { Request(LazyScreens::NewTower); }
    void PushGoalCompleted() { Request(LazyScreens::GoalCompleted); }
    // Put off for as long as a pack offer is waiting or showing.
    void PushRetryBossInfo(std::string bossHealth);
    void HideRetryBossInfo();
    void PushKickstart() { Request(LazyScreens::Kickstart); }
    void HideKickstart();

    // The economy.
    void PushPremiumCurrencyShop();
    void PushMediumCurrency();
    void PushFirstGems();
    void PushReimbursement() { Request(LazyScreens::Reimbursement); }
    void PushPackOffer();
    void PushMoneyBonusOverview() { Request(LazyScreens::MoneyBoost); }
    void PushTowerSpeedBonusOverview() { Request(LazyScreens::TowerBoost); }
    void PushMoneyBag() { Request(LazyScreens::MoneyBagUI); }
    void PushRouletteBag() { Request(LazyScreens::RouletteBagUI); }
    void PushMediumCurrencyBag() { Request(LazyScreens::MediumCurrencyBagUI); }
    void HideOfflineEarningsInfo();
    void RewardOfflineEarningsDouble();
    // The tower-upgrade offer has no screen to disable.
    void DisableTowerUpgradeButtons() {}

    // Events and tournaments.
    void PushAskName() { Request(LazyScreens::AskUsername); }
    void PushLeaderboard() { Request(LazyScreens::Leaderboard); }
    void CloseLeaderboard();
    void PushEventsUnlocked() { Request(LazyScreens::EventsUnlocked); }
    void PushEventAnnouncement() { Request(LazyScreens::EventAnnouncement); }
    void PushTournamentReward() { Request(LazyScreens::TournamentReward); }

    // Services.
    void PushGDPR();
    void PushRateUs() { Request(LazyScreens::RateUs); }
    void RequestPermission(Action<> accept, Action<> reject);
    void PushTermsAndConditions();
    void HideTermsAndConditions();

    void HandleUpdate() override;

    HUB_PARTS(boonController, inGameMenu, run, tournament, uiController, audio, artSettings, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, animator, onSetGemTarget, backgroundFlair, ui_tutorial, termsAndConditionsAnimator, onStartEnable,
               onStartDisable);
        OPERATIONS(d, PushTermsAndConditions, HideTermsAndConditions);
    }

    // The pages that the screens are shown on.
    InfoPagesScript& Pages() const;

    Ref<UI_Tutorial> ui_tutorial;
    Event<Ref<Object>> onSetGemTarget;
    // A card chosen to be switched in, as its overview is asked for.
    Event<CardID> onCardSwitchRequested;

protected:
    void OnInitialize() override;
    void OnCreate() override;

private:
    void OnUpdate() override { HandleUpdate(); }
    Ref<PressRefusal> FindRefusal() const;
    void Request(LazyScreens screen);
    // Loads a screen that takes its subject when it is initialised, and shows it modally.
    template <class T, class... Args>
    void ShowWith(std::string_view name, Args&&... args);
    void ShowCardOverview(CardUIScript& selectedCard, Action<std::shared_ptr<CardState>> onSelect);
    void SetBackground(bool visible, bool withFlair);
    Task RequestRetryBossAfterOffer(std::string bossHealth);
    Task ShowGDPR();
    Task ShowTermsAndConditions();

    Ref<Animator> animator;
    Ref<Object> backgroundFlair;
    Ref<Animator> termsAndConditionsAnimator;
    std::vector<Ref<Object>> onStartEnable;
    std::vector<Ref<Object>> onStartDisable;
    bool isVisible = false;
    bool showingTermsAndConditions = false;
    TaskHandle termsWait;
    TaskHandle retryBossWait;
};

}  // namespace game
