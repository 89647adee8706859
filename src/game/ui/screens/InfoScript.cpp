/*
 * Gives the game one place to open, close and query its screens. Long-lived screens are reached
 * through Pages(), the others through ResourcedUI(), whose lookups can yield null and are tested
 * before use. `infoStack`, `isVisible`, the menu's indicators and the run's state together decide
 * whether a page counts as showing, and the tournament reward and the terms wait for that to end.
 * The accessors dereference the in-game menu and its pages, so both must be set before a screen is
 * asked for. Requests that have to wait run as tasks; two are kept so that a Hide call can stop
 * them.
 */
#include "game/ui/screens/InfoScript.h"

#include "game/battle/stage/balance/WaveInfo.h"
#include "game/battle/stage/creeps/EnemyVisual.h"
#include "game/battle/stage/screens/EnemyInfoScript.h"
#include "game/battle/stage/screens/RetryBossScript.h"
#include "game/battle/towers/spots/UI_UnlockPopup.h"
#include "game/cards/allies/AllyOverviewUI.h"
#include "game/cards/allies/AllyUnlockUI.h"
#include "game/cards/allies/BoonController.h"
#include "game/cards/chests/LootboxOpeningScript.h"
#include "game/cards/chests/UI_LootboxInfo.h"
#include "game/cards/details/CardComparisonUIController.h"
#include "game/cards/details/CardOverviewUIController.h"
#include "game/cards/details/CardUpgradeScreen.h"
#include "game/cards/details/UI_InstantBuy.h"
#include "game/cards/details/UI_StatDetails.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/screens/SwitchCardUI.h"
#include "game/cards/tiles/CardInspectAnimScript.h"
#include "game/cards/tiles/CardUIScript.h"
#include "game/economy/boosts/BonusOverviewScript.h"
#include "game/economy/rewards/OfflineEarningsUIScript.h"
#include "game/economy/shop/UI_QuickShop.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/services/notifications/RequestPermissionScript.h"
#include "game/services/notifications/Requests.h"
#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/overlay/UI_Tutorial.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/PressRefusal.h"
#include "game/ui/screens/InfoPagesScript.h"
#include "game/ui/screens/QuitConfirmationUI.h"
#include "game/ui/screens/UIResourced.h"
#include "game/ui/widgets/particles/UI_Particles.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(InfoScript);

// Empty entries are skipped. An object in both lists ends up hidden, because the second loop runs
// last.
void InfoScript::OnCreate() {
    for (const Ref<Object>& each : onStartEnable)
        if (each) each->Show();
    for (const Ref<Object>& each : onStartDisable)
        if (each) each->Hide();
}

void InfoScript::OnInitialize() {
    const auto initialize = [this](std::initializer_list<GameBehaviour*> parts) {
        for (GameBehaviour* part : parts) part->Initialize(*this);
    };
    // Pages() leads the list because its own initialisation sets up `uIResourced`, through which
    // the loaded screens are reached.
    initialize({&Pages(), shopUI(), collectionUI(), cardComparisonUI(), lootboxOpen(), cardOverview(), allyOverview(),
                allyUnlock(), getGems()});
    onSetGemTarget.Invoke(controllers->inGameMenu->CurrencyParticlesTarget());
    initialize({cardInspect(), cardUpgrade(), switchTowers(), quitConfirmation()});
    // A scene without a refusal is accepted, so FindRefusal may return null.
    if (const Ref<PressRefusal> refusal = FindRefusal()) refusal->Initialize(*this);
}

Ref<PressRefusal> InfoScript::FindRefusal() const {
    // The battle's refusal sits beside the pages: looking there first spares a walk through every screen's tree.
    for (const Object* child : GetObject().Children())
        if (Ref<PressRefusal> beside = child->GetComponent<PressRefusal>()) return beside;
    return GetObject().GetComponentInChildren<PressRefusal>();
}

// Checked on every update. The IsLoaded test keeps the reward from being pushed again while its
// screen is loaded, and the last test holds it back until no other page is showing.
void InfoScript::HandleUpdate() {
    if (IsRunning() &&
        controllers->tournament->CurrentTournamentState() == TournamentController::ActivityState::Ended &&
        !ResourcedUI().IsLoaded(LazyScreens::TournamentReward) && !IsShowingInfoPage())
        PushTournamentReward();
}

InfoPagesScript& InfoScript::Pages() const {
    return *controllers->inGameMenu->infoPages;
}

Ref<InfoPagesScript> InfoScript::InfoPages() const {
    return controllers->inGameMenu->infoPages;
}

Ref<UI_Tutorial> InfoScript::TutorialFocus() const {
    return controllers->uiController->tutorial;
}

Ref<UI_Particles> InfoScript::ScreenParticles() const {
    return controllers->uiController->screenParticles;
}

Ref<UI_TargetedParticles> InfoScript::ParticlesMediumCurrency() const {
    return ScreenParticles()->mediumCurrency;
}

Ref<UI_TargetedParticles> InfoScript::ParticlesHardCurrency() const {
    return ScreenParticles()->gemsParticle;
}

void InfoScript::Request(LazyScreens screen) {
    ResourcedUI().RequestPage(screen);
}

void InfoScript::Push(std::string_view screen) {
    ResourcedUI().RequestPage(screen);
}

void InfoScript::ShowPrivacyPolicy() {
    ResourcedUI().RequestModal("privacyPolicy");
}

UIResourced& InfoScript::ResourcedUI() const {
    return *Pages().uIResourced;
}

Ref<CollectionUIController> InfoScript::collectionUI() const {
    return Pages().collectionUI;
}

Ref<CardComparisonUIController> InfoScript::cardComparisonUI() const {
    return Pages().cardComparisonUI;
}

Ref<CardOverviewUIController> InfoScript::cardOverview() const {
    return Pages().cardOverview;
}

Ref<CardInspectAnimScript> InfoScript::cardInspect() const {
    return Pages().cardInspect;
}

Ref<CardUpgradeScreen> InfoScript::cardUpgrade() const {
    return Pages().cardUpgrade;
}

Ref<SwitchCardUI> InfoScript::switchTowers() const {
    return Pages().switchTowers;
}

Ref<AllyOverviewUI> InfoScript::allyOverview() const {
    return Pages().allyOverview;
}

Ref<AllyUnlockUI> InfoScript::allyUnlock() const {
    return Pages().allyUnlock;
}

Ref<UI_Shop> InfoScript::shopUI() const {
    return Pages().premiumCurrencyShopUI;
}

Ref<LootboxOpeningScript> InfoScript::lootboxOpen() const {
    return Pages().lootboxOpen;
}

Ref<UI_QuickShop> InfoScript::getGems() const {
    return Pages().getGems;
}

Ref<QuitConfirmationUI> InfoScript::quitConfirmation() const {
    return Pages().quitConfirmation;
}

// One true condition is enough. A popup in `infoStack` counts even when the background is hidden,
// and so does a run that cannot take an info page at the moment.
bool InfoScript::IsShowingInfoPage() const {
    return infoStack || AreIndicatorsVisible() || isVisible || !controllers->run.CanPushInfo() ||
           controllers->run.IsInfoView();
}

// Stricter than IsShowingInfoPage: a running tutorial holds the level-up back even with no page
// open.
bool InfoScript::ShouldHoldLevelUp() const {
    return IsShowingInfoPage() || controllers->tutorial->IsTutorial();
}

bool InfoScript::AreIndicatorsVisible() const {
    return controllers->inGameMenu->AreIndicatorsVisible();
}

// With no popup in `infoStack` the count is 0.
int InfoScript::GetModalCount() const {
    return infoStack ? infoStack->GetModalCount() : 0;
}

bool InfoScript::IsShowingMoneyBonusOverview() const {
    return ResourcedUI().IsLoaded(LazyScreens::MoneyBoost);
}

bool InfoScript::IsShowingTowerSpeedBonusOverview() const {
    return ResourcedUI().IsLoaded(LazyScreens::TowerBoost);
}

bool InfoScript::IsAddingBoost() const {
    const auto isAdding = [this](LazyScreens screen) {
        // A boost screen that yields no instance counts as not adding, so this query is false when
        // neither screen is there.
        const auto page = ResourcedUI().GetInstance<BonusOverviewScript>(screen, false, false);
        return page && page->IsAddingBoost();
    };
    return isAdding(LazyScreens::MoneyBoost) || isAdding(LazyScreens::TowerBoost);
}

void InfoScript::OpenInfoBox(bool withFlair, InfoPopup* showPage) {
    // A null `showPage` keeps the popup already held, so the box can be opened for something that
    // is no InfoPopup, as the terms do.
    if (showPage) infoStack = showPage;
    controllers->run.OpenInfoBox();
    SetBackground(true, withFlair);
}

// Leaves `infoStack` alone: while a popup is still held there, IsShowingInfoPage stays true after
// this call.
void InfoScript::CloseInfoBox(bool withFlair) {
    controllers->run.CloseInfoBox();
    SetBackground(false, withFlair);
}

void InfoScript::SetBackground(bool visible, bool withFlair) {
    isVisible = visible;
    if (animator) {
        // The opposite trigger is cleared first, so that a Hide still pending cannot play after
        // the Show now asked for, or the other way round.
        animator->ResetTrigger(visible ? "Hide" : "Show");
        animator->SetTrigger(visible ? "Show" : "Hide");
    }
    if (withFlair && backgroundFlair) backgroundFlair->SetActive(visible);
}

void InfoScript::ShowModal(InfoPopup& incoming, bool shouldHide) {
    // The popup on the stack is told to make way for the incoming one. The slot is tested again
    // afterwards, so the incoming popup takes it only if it is empty and never replaces one still
    // held.
    if (infoStack) infoStack->HideFor(incoming, shouldHide);
    if (!infoStack) infoStack = &incoming;
}

void InfoScript::PushCollection() {
    collectionUI()->RequestPage();
}

void InfoScript::PushCardOverview(CardUIScript& selectedCard) {
    ShowCardOverview(selectedCard, nullptr);
}

void InfoScript::PushCardSwitch(CardUIScript& selectedCard) {
    const CardID card = selectedCard.GetCardState()->CardIDeither();
    // The tutorial's refusal comes before the event, so listeners hear only of switches that go on
    // to the overview.
    if (controllers->tutorial->RefusesCardSwitch(card)) return;
    onCardSwitchRequested.Invoke(card);
    ShowCardOverview(selectedCard, {this, &InfoScript::SwitchCards});
}

// Plays the inspect animation and leaves the opening of the overview to its callback. The tile is
// held as a Ref and tested there, because it may be gone by then; in that case no overview opens.
// A null `onSelect` gives a plain overview, while PushCardSwitch passes SwitchCards.
void InfoScript::ShowCardOverview(CardUIScript& selectedCard, Action<std::shared_ptr<CardState>> onSelect) {
    cardInspect()->PlayForward(selectedCard, {this, [this, tile = Ref<CardUIScript>(&selectedCard), onSelect] {
                                                  if (tile) cardOverview()->ShowModal(*tile, onSelect);
                                              }});
}

void InfoScript::PushCardComparison(std::shared_ptr<CardState> cardActive, std::shared_ptr<CardState> cardComparison,
                                    CardUIScript& selectedCard) {
    // The card states are captured as shared pointers, which keeps them alive until the callback
    // has run, whatever the caller does with its own.
    const auto compare = [this, cardActive, cardComparison] {
        cardComparisonUI()->ShowModal(cardActive, cardComparison);
    };
    cardInspect()->PlayForward(selectedCard, {this, compare});
}

void InfoScript::SwitchCards(const std::shared_ptr<CardState>& card) {
    // The card is handed over before ShowModal, so the screen already has it when it opens.
    switchTowers()->newCard = card;
    switchTowers()->ShowModal();
}

void InfoScript::PushAllyOverview(AllyCardUI& allyCard) {
    cardInspect()->PlayForward(allyCard, {this, [this, tile = Ref<AllyCardUI>(&allyCard)] {
                                              if (tile) allyOverview()->ShowModal(*tile);
                                          }});
}

void InfoScript::PushAllyUnlock(CardID allyCardID) {
    // The boons are worked out before the page is requested, so that they are current when it
    // opens.
    controllers->boonController->CalculateBoons();
    allyUnlock()->RequestPage(allyCardID);
}

void InfoScript::PushCardUpgrade(const std::shared_ptr<CardState>& card) {
    cardUpgrade()->ShowModal(card);
}

// The shared path for screens looked up by name: find it, initialise it with its own arguments,
// then show it. Initialize must come before ShowModal, since it carries the data to show. If the
// lookup yields nothing, the request is dropped silently and the arguments go unused.
template <class T, class... Args>
void InfoScript::ShowWith(std::string_view name, Args&&... args) {
    const Ref<T> screen = ResourcedUI().GetTypedInstance<T>(name, true, false);
    if (!screen) return;
    screen->Initialize(*this, std::forward<Args>(args)...);
    screen->ShowModal();
}

void InfoScript::PushStatDetails(const std::shared_ptr<TowerCardState>& state) {
    ShowWith<UI_StatDetails>("statDetails", state);
}

void InfoScript::PushInstantBuy(CardID cardID, int cardCount, int mediumCurrencyCount, Action<> onSuccessCallback) {
    ShowWith<UI_InstantBuy>("instantBuy", cardID, cardCount, mediumCurrencyCount, std::move(onSuccessCallback));
}

void InfoScript::PushLootboxInfo(std::shared_ptr<LootboxDefinition> definition) {
    ShowWith<UI_LootboxInfo>("lootboxInfo", std::move(definition));
}

void InfoScript::PushLootboxOpen() {
    // The run is saved only when Push reports success.
    if (lootboxOpen()->Push()) controllers->run.Save();
}

// Plays the animation back, whereas AbortCardInspection ends it through CloseAndCleanup. Both do
// nothing when no inspection is showing.
void InfoScript::CloseCardInspection() {
    if (cardInspect()->IsShowing()) cardInspect()->PlayBackward();
}

void InfoScript::AbortCardInspection() {
    if (cardInspect()->IsShowing()) cardInspect()->CloseAndCleanup();
}

// The overview can lie over the collection or an opened lootbox, so whichever is visible is
// refreshed before the card animates back.
void InfoScript::OnCloseCardOverview() {
    if (collectionUI()->IsVisible()) collectionUI()->UpdateCollections();
    if (lootboxOpen()->IsVisible()) lootboxOpen()->UpdateOverview();
    CloseCardInspection();
}

void InfoScript::OnCloseAllyOverview() {
    if (collectionUI()->IsVisible()) collectionUI()->UpdateCollections();
    CloseCardInspection();
}

void InfoScript::PushCreepInfo(const WaveInfo& wave) {
    // These two resistances have screens of their own and never reach the general one. For the
    // rest, the colour comes from the matching visual, or is white when there is none.
    if (wave.resistance == TowerType::AIR) return Request(LazyScreens::EnemyAA);
    if (wave.resistance == TowerType::AB) return Request(LazyScreens::EnemyAB);
    const EnemyVisual* visual = controllers->artSettings->GetEnemyVisual(wave.resistance);
    PushCreepInfo(visual ? visual->colourBase : Color::White(), wave.LocalizedName(), wave.LocalizedInfo(),
                  controllers->artSettings->enemyIcon);
}

void InfoScript::PushCreepInfo(Color color, const std::string& name, const std::string& info, Sprite icon) {
    const auto screen = ResourcedUI().GetInstance<EnemyInfoScript>(LazyScreens::EnemyInfo);
    if (!screen) return;
    // The data is set before the page is requested, so the page does not open with that of an
    // earlier creep.
    screen->SetCreepInfo(color, name, info, icon);
    screen->RequestPage();
}

void InfoScript::PushUnlockInfo(UnlockType unlockType) {
    const auto screen = ResourcedUI().GetInstance<UI_UnlockPopup>(LazyScreens::UnlockPopup);
    if (!screen) return;
    screen->SetData(unlockType);
    screen->RequestPage();
}

void InfoScript::PushRetryBossInfo(std::string bossHealth) {
    // Stopping the earlier wait first leaves at most one pending, so two calls in a row open the
    // screen with the latest `bossHealth`.
    retryBossWait.Stop();
    retryBossWait = StartTask(RequestRetryBossAfterOffer(std::move(bossHealth)));
}

Task InfoScript::RequestRetryBossAfterOffer(std::string bossHealth) {
    // Looks at the offer once, before waiting. With no offer at that moment the loop is skipped
    // and the boss screen is requested at once; otherwise it follows when the offer is neither
    // requested nor visible.
    const Ref<InfoPopup> offer = ResourcedUI().GetInstance(LazyScreens::Offers, false, false);
    while (offer && offer->IsRequestedOrVisible()) co_await NextFrame{};
    if (const auto screen = ResourcedUI().GetInstance<RetryBossScript>(LazyScreens::RetryBoss))
        screen->RequestPage(bossHealth);
}

void InfoScript::HideRetryBossInfo() {
    // The wait has to be stopped as well as the screen closed, or a pending request would open it
    // again later.
    retryBossWait.Stop();
    if (const Ref<InfoPopup> screen = ResourcedUI().GetInstance(LazyScreens::RetryBoss, false, false))
        screen->ForceClose();
}

void InfoScript::HideKickstart() {
    const Ref<InfoPopup> screen = ResourcedUI().GetInstance(LazyScreens::Kickstart, false, false);
    // Returning here also skips CloseInfoBox, so a box opened for another page stays open when
    // there is no kickstart screen.
    if (!screen) return;
    screen->Close();
    CloseInfoBox(true);
}

void InfoScript::PushPremiumCurrencyShop() {
    shopUI()->RequestPage();
}

void InfoScript::PushMediumCurrency() {
    if (const auto screen = ResourcedUI().GetTypedInstance<InfoPopup>("mediumCurrency")) screen->RequestPage();
}

void InfoScript::PushFirstGems() {
    // Once free gems are unlocked the call does nothing.
    if (!controllers->tutorial->HasUnlockedFreeGems()) Request(LazyScreens::PremiumInfo);
}

void InfoScript::PushPackOffer() {
    // An offer that is already loaded is not requested a second time.
    if (!ResourcedUI().IsLoaded(LazyScreens::Offers)) Request(LazyScreens::Offers);
}

bool InfoScript::IsOfferingOfflineEarnings() const {
    const Ref<InfoPopup> screen = ResourcedUI().GetInstance(LazyScreens::OfflineEarningsUI, false, false);
    // Requested counts as well as visible, so an offer still waiting for its turn is reported too.
    return screen && screen->IsRequestedOrVisible();
}

void InfoScript::HideOfflineEarningsInfo() {
    ResourcedUI().Close(LazyScreens::OfflineEarningsUI);
}

void InfoScript::RewardOfflineEarningsDouble() {
    if (const auto screen =
            ResourcedUI().GetInstance<OfflineEarningsUIScript>(LazyScreens::OfflineEarningsUI, false, false))
        screen->OnRewardOfflineEarningsDouble();
}

void InfoScript::CloseLeaderboard() {
    if (const Ref<InfoPopup> screen = ResourcedUI().GetInstance(LazyScreens::Leaderboard)) screen->Close();
}

void InfoScript::PushGDPR() {
    // The task is not kept in a field, so no method here can stop this wait.
    StartTask(ShowGDPR());
}

Task InfoScript::ShowGDPR() {
    // Never at once: the restart asks for this before it has initialised the screens.
    co_await Until{[this] { return IsRunning(); }};
    ResourcedUI().RequestModal(LazyScreens::GDPR);
}

void InfoScript::RequestPermission(Action<> accept, Action<> reject) {
    const auto screen = ResourcedUI().GetInstance<RequestPermissionScript>(LazyScreens::RequestPermission);
    if (!screen) return;
    screen->Setup(controllers->gameSettings->requests->notification, std::move(accept), std::move(reject));
    screen->ShowModal();
    // The tutorial ends only once the permission screen has been shown; if the lookup fails, it
    // runs on and neither callback is used.
    if (ui_tutorial) ui_tutorial->EndAll();
}

void InfoScript::PushTermsAndConditions() {
    // The flag is raised as it is read, so repeated calls start one wait until
    // HideTermsAndConditions lowers it.
    if (!std::exchange(showingTermsAndConditions, true)) termsWait = StartTask(ShowTermsAndConditions());
}

Task InfoScript::ShowTermsAndConditions() {
    while (IsShowingInfoPage()) co_await Seconds{0.01};
    // Opening the box sets `isVisible`, so IsShowingInfoPage is true from here on. It must follow
    // the wait above, which would otherwise be waiting for itself.
    OpenInfoBox(false, nullptr);
    if (!termsAndConditionsAnimator) co_return;
    termsAndConditionsAnimator->ResetTrigger("Hide");
    termsAndConditionsAnimator->SetTrigger("Show");
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
}

void InfoScript::HideTermsAndConditions() {
    // A call with no terms requested ends here, so it cannot close a box that belongs to another
    // page.
    if (!std::exchange(showingTermsAndConditions, false)) return;
    // A wait still under way has not opened the box yet, so stopping it is enough and CloseInfoBox
    // is skipped.
    if (termsWait) return termsWait.Stop();
    if (termsAndConditionsAnimator) {
        termsAndConditionsAnimator->ResetTrigger("Show");
        termsAndConditionsAnimator->SetTrigger("Hide");
    }
    CloseInfoBox(false);
}

}  // namespace game
