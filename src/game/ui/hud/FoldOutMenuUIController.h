#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// The settings menu that folds out of the bottom bar: the switches, the language, the version and the
// publisher's links. The battle holds while it is open.
class FoldOutMenuUIController : public GameBehaviour {
public:
    struct LanguageButton {
        Ref<Button> button;
        std::string languageCode = "en";

        static constexpr void Describe(auto& d) { FIELDS(d, button, languageCode); }
    };

    bool IsVisible() const { return isVisible; }
    void ToggleState();
    void Open();
    void Close();
    virtual void HandleBackButton() { Close(); }

    void ToggleNotifications();
    void ToggleHapticFeedback();
    void ToggleAudio();
    void ToggleMusic();

    void ToggleLanguages();
    void HideLanguages();
    void SetLanguage(const std::string& language);
    void UpdateLanguageButtons();

    void OpenPrivacy();
    void Review();
    void OpenSelfGames();

    HUB_PARTS(ads, hapticController, infoBox, localizationChange, notifications, run, audio, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, animator, languageAnimator, notificationsButtonImage, hapticFeedbackButtonImage,
                        hapticButton, audioButtonImage, musicButtonImage, redPotForSelfGames, blocker);
        FIELDS(d, logo, logo_andoird, setVersionNumber, languages);
        OPERATIONS(d, ToggleState, Open, Close, ToggleNotifications, ToggleHapticFeedback, ToggleAudio, ToggleMusic,
                   ToggleLanguages, SetLanguage, OpenPrivacy, Review, OpenSelfGames);
    }
    // After the hub's back-key step, so that the press which closes the menu cannot also open the quit prompt.
    int Order() const override { return 100; }

protected:
    void OnInitialize() override;

private:
    void OnUpdate() override;
    Task SetUpHapticButton();
    void SetOpen(bool open);
    void ShowIcons();

    Ref<Animator> animator;
    Ref<Animator> languageAnimator;
    Ref<Object> logo;
    Ref<Object> logo_andoird;
    Ref<Image> notificationsButtonImage;
    Ref<Image> hapticFeedbackButtonImage;
    Ref<Object> hapticButton;
    Ref<Image> audioButtonImage;
    Ref<Image> musicButtonImage;
    Ref<Object> redPotForSelfGames;
    Ref<Object> blocker;
    Ref<SetTextCore> setVersionNumber;
    std::vector<LanguageButton> languages;
    bool isVisible = false;
    // The notification setting that analytics last heard of.
    bool notificationOldState = false;
    bool showLanguages = false;
};

}  // namespace game
