/*
 * Runs the life of a modal screen: requested or shown, opened, closing, closed. Covered screens
 * form a chain in which `under` points to the screen on top and `over` to the one beneath, while
 * the hub's infoStack names the top. ForceClose starts the hide animation and a timer, SetClosed
 * clears the state, and then the screen beneath is uncovered or, at the bottom, the overlay is
 * closed. Both links of a pair have to change together.
 */
#include "game/base/ui/InfoPopup.h"

#include "game/base/DevLog.h"
#include "game/base/interfaces/IScreenHub.h"

namespace game {

namespace {

constexpr float kPollSeconds = 0.1f;

std::string NameOf(const InfoPopup* screen) {
    return screen ? screen->Name() : "none";
}

}  // namespace

REGISTER(InfoPopup);

void InfoPopup::RequestPage() {
    MarkRequested();
    Show();
    if (isVisible) return;
    // A second request replaces the waiting task, so that two of them never poll for one screen.
    waiting.Stop();
    waiting = StartTask(ShowInfoPopup());
}

Task InfoPopup::ShowInfoPopup() {
    if (isVisible) co_return;
    while (WaitForConditions()) {
        co_await Seconds{kPollSeconds};
        // It may have been shown modally meanwhile, or its close may have begun.
        if (isVisible || isClosing) co_return;
    }
    if (!isClosing) OpenPage();
}

void InfoPopup::ShowModal() {
    if (isClosing) {
        // The pending end of the old close would otherwise shut the screen that is just being
        // opened again.
        CancelCall(&InfoPopup::FinishClosing);
        isClosing = false;
    }
    isRequested = true;
    ScreenHub().ShowModal(*this, false);
    Show();
    OpenPage();
}

void InfoPopup::OpenPage() {
    ScreenHub().OpenInfoBox(withFlair, this);
    isVisible = true;
    isModalHidden = false;
    SetTrigger("Show");
    GetObject().SetAsLastSibling();
}

bool InfoPopup::WaitForConditions() const {
    return BlockForTutorial() || ScreenHub().IsShowingInfoPage();
}

bool InfoPopup::BlockForTutorial() const {
    return controllers->run.IsTutorial();
}

bool InfoPopup::AllowedToClose() const {
    // A covered screen refuses an ordinary close; the one on top of it has to go first.
    if (!IsRequestedOrVisible() || isClosing || under) return false;
    const InfoPopup* top = ScreenHub().infoStack;
    return !top || top == this || !top->IsRequestedOrVisible();
}

void InfoPopup::ClickClose() {
    if (!AllowedToClose()) return;
    PlayButtonSound();
    Close();
}

void InfoPopup::Close() {
    if (AllowedToClose()) ForceClose();
}

void InfoPopup::ForceClose() {
    // Cleared now rather than after the delay: if the screen is covered and uncovered while it
    // closes, UnhideFromUnder sees this and passes the stack on instead of showing it.
    isRequested = false;
    if (under) return SetClosed();
    if (isClosing) return;
    isClosing = true;
    // A screen that never opened has nothing to animate away.
    if (isVisible) SetTrigger("Hide");
    CallAfter(closeDelay, &InfoPopup::FinishClosing);
}

void InfoPopup::FinishClosing() {
    SetClosed();
}

void InfoPopup::SetClosed() {
    // Read before the flags are cleared, since a screen that only waited, outside the stack, must
    // not close an overlay it never opened.
    const bool wasOpen = isVisible;
    // SetClosed can also be called directly; a timer left running would then invoke onClosed a
    // second time.
    CancelCall(&InfoPopup::FinishClosing);
    isVisible = isRequested = isClosing = isModalHidden = false;
    StopAllTasks();
    // ResetTriggers skips an inactive object, so this has to come before Hide.
    ResetTriggers();
    Hide();
    if (under)
        PopOutOfInfoStack();
    else if (wasOpen || over || ScreenHub().infoStack == this)
        HandleModalClosing();
    onClosed.Invoke();
}

bool InfoPopup::ProcessBackButtonPress() {
    if (isClosing) return true;
    if (!isVisible || !canCloseWithBackButton) return ignoreBackButton;
    // The key counts as used even when Close refuses.
    HandleBackButton();
    return true;
}

void InfoPopup::HideFor(InfoPopup& modal, bool shouldHide) {
    if (&modal == this || under) return;
    if (modal.under) {
        // The incoming screen is further down the stack. It leaves that place, or the links would form a ring.
        modal.PopOutOfInfoStack();
    } else if (modal.over) {
        DevLog::LogWarning(this, "Cannot show the same modal twice, popping it out of the stack");
        modal.over->SetClosed();
    }
    // With false the screen stays in view while covered, and gets no show trigger when it is
    // uncovered.
    isModalHidden = shouldHide;
    SetOverrideRenderSorting(false);
    if (isModalHidden) TriggerHide();
    under = &modal;
    modal.over = this;
}

void InfoPopup::UnhideFromUnder(InfoPopup& closed) {
    if (under != &closed) {
        if (!under) DevLog::LogError(this, "{0} was not expecting: {1}", Name(), closed.Name());
        return;
    }
    under = nullptr;
    IScreenHub& hub = ScreenHub();
    // Another active screen that has become the top meanwhile keeps its place.
    if (!hub.infoStack || hub.infoStack == &closed || !hub.infoStack->IsActiveSelf()) hub.infoStack = this;
    SetOverrideRenderSorting(true);
    if (!isRequested) return HandleModalClosing();
    if (std::exchange(isModalHidden, false)) TriggerShow();
}

void InfoPopup::HandleModalClosing() {
    if (const Ref<InfoPopup> covered = std::exchange(over, nullptr)) return covered->UnhideFromUnder(*this);
    IScreenHub& hub = ScreenHub();
    if (hub.infoStack == this) hub.infoStack = nullptr;
    if (!hub.infoStack) hub.CloseInfoBox(withFlair);
}

void InfoPopup::PopOutOfInfoStack() {
    // With A beneath B beneath C, taking out B sets A's `under` to C and C's `over` to A. Where
    // one neighbour is missing, the other's link becomes null.
    const Ref<InfoPopup> above = std::exchange(under, nullptr);
    const Ref<InfoPopup> below = std::exchange(over, nullptr);
    if (below) {
        if (below->under != this)
            DevLog::LogError(this, "[UI] popout not over {0} : {1} - {2}\n {3}", Name(), NameOf(below), NameOf(above),
                             NameOf(below->under));
        below->under = above;
    }
    if (above) {
        if (above->over != this)
            DevLog::LogError(this, "[UI] popout not under {0} : {1} - {2}\n {3}", Name(), NameOf(below), NameOf(above),
                             NameOf(above->over));
        above->over = below;
    }
    SetOverrideRenderSorting(true);
}

// Walks down the `over` links, so a screen with two beneath it answers 3.
int InfoPopup::GetModalCount() const {
    return 1 + (over ? over->GetModalCount() : 0);
}

Ref<Animator> InfoPopup::OwnAnimator() {
    if (!animator) animator = GetComponent<Animator>();
    return animator;
}

void InfoPopup::SetTrigger(std::string_view trigger) {
    // Of two triggers set in one frame, only the later may count.
    InfoPopup::ResetTriggers();
    if (OwnAnimator()) animator->SetTrigger(trigger);
}

void InfoPopup::TriggerShow() {
    SetTrigger("Show");
}

void InfoPopup::TriggerHide() {
    SetTrigger("Hide");
}

void InfoPopup::ResetTriggers() {
    if (!IsActiveSelf() || !OwnAnimator()) return;
    animator->ResetTrigger("Show");
    animator->ResetTrigger("Hide");
}

bool InfoPopup::OverrideRenderSorting() const {
    return canvas && canvas->overrideSorting && canvas->sortingOrder != originalSortingLayer;
}

// Covering a canvas of order 5 saves the 5 and sets 0, and uncovering restores 5. An order that is
// already 0 is not saved, so covering twice still keeps the 5.
void InfoPopup::SetOverrideRenderSorting(bool value) {
    if (!canvas) canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->overrideSorting) return;
    if (value)
        canvas->sortingOrder = originalSortingLayer.value_or(canvas->sortingOrder);
    else if (canvas->sortingOrder != 0)
        originalSortingLayer = std::exchange(canvas->sortingOrder, 0);
}

Task InfoPopup::UpdateLayout(Ref<Object> contentView) {
    co_await NextFrame{};
    if (contentView) Layout::Rebuild(*contentView);
}

Ref<InfoScript> InfoPopup::InfoUI() const {
    return controllers->infoBox;
}

IScreenHub& InfoPopup::ScreenHub() const {
    return controllers->interfaces.ScreenHub();
}

Ref<InfoPagesScript> InfoPopup::InfoPages() const {
    return ScreenHub().InfoPages();
}

Ref<UI_Tutorial> InfoPopup::TutorialFocus() const {
    return ScreenHub().TutorialFocus();
}

Ref<UI_Particles> InfoPopup::ScreenParticles() const {
    return ScreenHub().ScreenParticles();
}

Ref<UI_TargetedParticles> InfoPopup::ParticlesMediumCurrency() const {
    return ScreenHub().ParticlesMediumCurrency();
}

Ref<UI_TargetedParticles> InfoPopup::ParticlesHardCurrency() const {
    return ScreenHub().ParticlesHardCurrency();
}

}  // namespace game
