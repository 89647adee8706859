#pragma once

#include "game/Prelude.h"

namespace game {

class InfoPagesScript;
class InfoPopup;
class UI_Particles;
class UI_TargetedParticles;
class UI_Tutorial;

// What a screen needs of the screen hub that stacks it: the top of the stack, the dimmed background, and the
// parts of the overlay that every screen may use. The battle's screen hub, InfoScript, is one; a screen
// reaches it through its controllers.
class IScreenHub {
public:
    virtual ~IScreenHub() = default;

    // Requested screens wait while this holds.
    virtual bool IsShowingInfoPage() const = 0;
    // Shows the background; a given page becomes the top of the stack.
    virtual void OpenInfoBox(bool withFlair, InfoPopup* showPage) = 0;
    virtual void CloseInfoBox(bool withFlair) = 0;
    // Puts the incoming screen over the top of the stack.
    virtual void ShowModal(InfoPopup& incoming, bool shouldHide) = 0;

    virtual Ref<InfoPagesScript> InfoPages() const = 0;
    virtual Ref<UI_Tutorial> TutorialFocus() const = 0;
    virtual Ref<UI_Particles> ScreenParticles() const = 0;
    virtual Ref<UI_TargetedParticles> ParticlesMediumCurrency() const = 0;
    virtual Ref<UI_TargetedParticles> ParticlesHardCurrency() const = 0;

    // The top of the screen stack; empty when no screen is open.
    Ref<InfoPopup> infoStack;
};

}  // namespace game
