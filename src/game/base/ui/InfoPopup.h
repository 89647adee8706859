#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/pools/LazyInstance.h"

namespace game {

class IScreenHub;
class InfoPagesScript;
class InfoScript;
class UI_Particles;
class UI_TargetedParticles;
class UI_Tutorial;

// Base of every modal screen of the battle. A requested screen waits until nothing else shows; a modal
// one opens at once over the top of the stack, and uncovers that screen again when it has closed.
// Feature screens derive from it. What it needs of the stack and the overlay it asks the screen hub
// (IScreenHub), which it reaches through its controllers.
class InfoPopup : public GameBehaviour, public ILazyInstance {
public:
    virtual void RequestPage();
    virtual void ShowModal();
    virtual void OpenPage();
    virtual void MarkRequested() { isRequested = true; }

    virtual bool AllowedToClose() const;
    // The close button's handler.
    virtual void ClickClose();
    virtual void Close();
    // Closes whether or not that is allowed. A screen that was still waiting never opens.
    virtual void ForceClose();
    // The end of a close, `closeDelay` after its beginning.
    virtual void SetClosed();

    // Answers whether the key was used up.
    bool ProcessBackButtonPress();
    virtual void HandleBackButton() { Close(); }

    virtual void HideFor(InfoPopup& modal, bool shouldHide);
    virtual void UnhideFromUnder(InfoPopup& closed);

    virtual void TriggerShow();
    virtual void TriggerHide();
    virtual void ResetTriggers();

    bool IsVisible() const { return isVisible; }
    bool IsRequestedOrVisible() const { return isRequested || isVisible; }
    // True while the hide animation plays.
    bool IsClosing() const { return isClosing; }
    Ref<InfoPopup> IsModalOver() const { return over; }
    // This screen and those it covers.
    int GetModalCount() const;

    // Whether a requested screen has to go on waiting.
    virtual bool WaitForConditions() const;
    virtual bool BlockForTutorial() const;

    Ref<InfoScript> InfoUI() const;
    Ref<InfoPagesScript> InfoPages() const;
    Ref<UI_Tutorial> TutorialFocus() const;
    Ref<UI_Particles> ScreenParticles() const;
    virtual Ref<UI_TargetedParticles> ParticlesMediumCurrency() const;
    virtual Ref<UI_TargetedParticles> ParticlesHardCurrency() const;

    void AddEndOfObjectListener(Action<> listener) override { onClosed.AddLazyListener(std::move(listener)); }

    HUB_PARTS(infoBox, interfaces, run);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, animator, closeDelay, withFlair, onClosed, canCloseWithBackButton, ignoreBackButton);
        OPERATION(d, "ClickClose", &InfoPopup::ClickClose);
        OPERATION(d, "Close", &InfoPopup::Close);
    }

    // The one on the screen's own object unless content names another.
    Ref<Animator> animator;
    float closeDelay = 0.25f;
    bool withFlair = false;
    bool canCloseWithBackButton = true;
    // A screen that the back key cannot close swallows the key, instead of leaving it to the quit prompt.
    bool ignoreBackButton = false;
    Event<> onClosed;

    bool isVisible = false;
    bool isRequested = false;
    // The screen that this one is over, and the screen that this one is under.
    Ref<InfoPopup> over;
    Ref<InfoPopup> under;

protected:
    void OnCreate() override { OwnAnimator(); }
    void OnUpdate() override { HandleUpdate(); }

    // Waits for its turn, then opens.
    virtual Task ShowInfoPopup();
    // Lays the content out again a frame after it changed.
    Task UpdateLayout(Ref<Object> contentView);

    IScreenHub& ScreenHub() const;

    // A screen whose canvas overrides the sorting gives that up while it is covered.
    virtual bool OverrideRenderSorting() const;
    virtual void SetOverrideRenderSorting(bool value);

private:
    // Takes the screen out of the middle of the stack, joining its neighbours.
    void PopOutOfInfoStack();
    void HandleModalClosing();
    void FinishClosing();
    Ref<Animator> OwnAnimator();
    void SetTrigger(std::string_view trigger);

    Ref<Canvas> canvas;
    std::optional<int> originalSortingLayer;
    TaskHandle waiting;
    bool isModalHidden = false;
    bool isClosing = false;
};

}  // namespace game
