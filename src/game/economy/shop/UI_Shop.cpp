/*
 * Runs the shop page: fills its sections, refreshes them and holds the scroll position.
 * contentFocus carries the shared state. OpenPage picks it, HandleUpdate scrolls to it on each
 * running frame, and a drag sets it to Free, which leaves the page where the player put it.
 * UpdateShopData is the common refresh, reached on opening, on a premium currency change, when a
 * popup above closes and after a purchase delay.
 */
#include "game/economy/shop/UI_Shop.h"

#include "game/base/BaseGameController.h"
#include "game/base/ui/UI_TargetedParticles.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/packs/OfferPackSection.h"
#include "game/economy/shop/DailyDealShopSection.h"
#include "game/economy/shop/GemCurrencyShopSection.h"
#include "game/economy/shop/LootboxShopSection.h"
#include "game/economy/shop/MediumCurrencyShopSection.h"
#include "game/economy/shop/UI_ShopButton.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/overlay/UI_Tutorial.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/hud/InGameMenu.h"

namespace game {

REGISTER(UI_Shop);

using enum TutorialStage;

namespace {
// Integer divisor from bought gems to flying particles: 90 gems give 4, and fewer than 20 give
// none.
constexpr int kGemsPerParticle = 20;
}

void UI_Shop::OnInitialize() {
    dragHandler->onDrag.AddLazyListener(this, &UI_Shop::OnScroll);
    controllers->economy->onPremiumCurrencyChange.AddLazyListener(this, &UI_Shop::OnPremiumCurrencyChange);
    shopSectionGemCurrency->Initialize(*this);
    shopSectionDailyDeal->Initialize(*this);
    shopSectionLootbox->Initialize(*this);
    shopSectionMediumCurrency->Initialize(*this);
    topUI->Initialize(*this);
    shopSectionOfferPack->Initialize(*this);
}

// During the two lootbox buying stages this answers false whatever the base says, as those stages
// are played inside the shop.
bool UI_Shop::BlockForTutorial() const {
    return !controllers->tutorial->IsInTutorial({BUYLOOTBOX1, BUYLOOTBOX2}) && InfoPopup::BlockForTutorial();
}

bool UI_Shop::IsTeachingLootboxes() const {
    return controllers->tutorial->CurrentTutorial() == BUYLOOTBOX2;
}

// The base opens the page first, because UpdateShopData does nothing until the shop is requested
// or visible. The page starts at its top; a waiting free lootbox then pins the chests from the
// next HandleUpdate on.
void UI_Shop::OpenPage() {
    InfoPopup::OpenPage();
    shopSectionOfferPack->Setup();
    UpdateOfferPackSection();
    controllers->premium->UpdateDailyDealUI(false);
    UpdateShopData();
    content->SetAnchoredPosition(Vec2(0));
    contentFocus = controllers->premium->CanReceiveFreeLootbox() ? FocusOn::Lootboxes : FocusOn::Free;
    controllers->inGameMenu->bottomGUI->shopButton->MarkSeen();
    Analytics::LogOpenShop();
}

void UI_Shop::HandleUpdate() {
    if (IsNotRunning()) return;
    // Set again on each frame of the lesson, so nothing else that changes the focus can hold for
    // longer than a frame.
    if (IsTeachingLootboxes()) contentFocus = FocusOn::Lootboxes;
    ScrollTo(contentFocus);
    shopSectionDailyDeal->HandleUpdate();
    shopSectionLootbox->HandleUpdate();
    topUI->HandleUpdate();
    if (timerOfferUpdate.IsDone()) UpdateOfferPackSection();
}

void UI_Shop::Close() {
    // A normal close is ignored while the lootbox lesson runs. ForceClose has no such check and
    // still gets through.
    if (IsTeachingLootboxes()) return;
    ParticlesHardCurrency()->FreezeTarget();
    ParticlesMediumCurrency()->FreezeTarget();
    InfoPopup::Close();
}

void UI_Shop::ForceClose() {
    onForcedClose.Invoke();
    TutorialFocus()->EndAll();
    InfoPopup::ForceClose();
}

void UI_Shop::UnhideFromUnder(InfoPopup& closed) {
    InfoPopup::UnhideFromUnder(closed);
    UpdateShopData();
}

void UI_Shop::UpdateShopData() {
    if (!IsRequestedOrVisible()) return;
    shopSectionGemCurrency->UpdatePacks();
    shopSectionOfferPack->UpdateShopData();
    UpdatePremiumSpace();
    // Comes last so that the layout takes in the updated packs and the new top offset.
    Layout::Rebuild(*content);
}

void UI_Shop::UpdateOfferPackSection() {
    // Restarting the timer here means that opening the page also puts off the next timed refresh
    // from HandleUpdate.
    timerOfferUpdate.Start();
    shopSectionOfferPack->HandleUpdate();
}

void UI_Shop::UpdatePremiumSpace() {
    premiumSpaceOffset->SetOffsets(premiumSpaceOffset->OffsetMin(), topUI->GetPremiumSpace());
}

void UI_Shop::OnScroll() {
    if (!IsTeachingLootboxes()) contentFocus = FocusOn::Free;
}

void UI_Shop::ScrollTo(FocusOn focus) {
    if (focus == FocusOn::Free) return;
    const Object& section = focus == FocusOn::Lootboxes ? shopSectionLootbox->GetObject()
                            : focus == FocusOn::Gems    ? shopSectionGemCurrency->GetObject()
                                                        : shopSectionMediumCurrency->GetObject();
    // The content hangs from its top edge. The last sections cannot reach the top of the view.
    const float depth = -(section.LocalPosition().y + section.LocalRect().max.y);
    // How far the content can move before its end meets the end of the view. With content 2000
    // high in a view of 1200 this is 800: a section at depth 500 reaches the top, one at 1100
    // stops at 800. Content shorter than the view gives 0.
    const float deepest = std::max(content->Size().y - content->Parent()->Size().y, 0.0f);
    content->SetAnchoredPosition({0, std::min(depth, deepest)});
}

void UI_Shop::CantAfford(CurrencyType currencyType) {
    // Scrolls once and leaves contentFocus alone, so the gems are shown without being pinned.
    if (currencyType != CurrencyType::Soft) ScrollTo(FocusOn::Gems);
}

void UI_Shop::OnPurchase(IAP_Pack& pack) {
    const int particles = pack.Amount() / kGemsPerParticle;
    ParticlesHardCurrency()->PlayOverTime(pack.ButtonPosition(), TargetHardCurrency(), static_cast<float>(particles));
    CallAfter(delayPremiumCurrencyGain, &UI_Shop::UpdateShopData);
}

void UI_Shop::OnPurchase(MediumCurrencyShopOption& /*option*/) {
    CallAfter(delayPremiumCurrencyGain, &UI_Shop::UpdateShopData);
}

Ref<Object> UI_Shop::lootboxTarget() const {
    return shopSectionLootbox->TargetBeginnerBoxBuy();
}

Ref<Object> UI_Shop::lootboxSection() const {
    return &shopSectionLootbox->GetObject();
}

}  // namespace game
