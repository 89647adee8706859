/*
 * Drives the settings menu. The toggles only flip a value in the controller that owns it, and the
 * change events lead back to ShowIcons, which redraws all four switches from the current values.
 * Opening and closing both go through SetOpen, which keeps the flag, the animation and the blocker
 * in step. The privacy, review and games entries close the menu first, then call the platform's
 * page and show their answer in the game.
 */
#include "game/ui/hud/FoldOutMenuUIController.h"

#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/HapticController.h"
#include "game/services/notifications/NotificationController.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/ClickEvent.h"
#include "game/ui/hud/PressRefusal.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/text/LocalizationChange.h"

namespace game {

REGISTER(FoldOutMenuUIController);

void FoldOutMenuUIController::OnInitialize() {
    Show();
    // Stays hidden until SetUpHapticButton knows whether haptics are supported.
    hapticButton->Hide();

    NotificationController& notifications = *controllers->notifications;
    AudioController& audio = *controllers->audio;
    notifications.onNotificationsEnabledChanged.AddLazyListener(this, &FoldOutMenuUIController::ShowIcons);
    audio.onAudioEnabledChanged.AddLazyListener(this, &FoldOutMenuUIController::ShowIcons);
    audio.onMusicEnabledChanged.AddLazyListener(this, &FoldOutMenuUIController::ShowIcons);
    controllers->hapticController->onSettingChange.AddLazyListener(this, &FoldOutMenuUIController::ShowIcons);
    // The baseline for Close. Left at false, it would make the first close report a change
    // whenever notifications were already on.
    notificationOldState = notifications.NotificationsEnabled();
    ShowIcons();
    StartTask(SetUpHapticButton());

    blocker->Hide();
    HideLanguages();
    // The label is optional. It joins the version and the cohort's number, so version 1.4 in
    // cohort 3 reads "1.4.3".
    if (setVersionNumber)
        setVersionNumber->SetTextNoFormat(
            fmt::format("{}.{}", platform::Get().app.version, static_cast<int>(controllers->run.Cohort())));
}

// Waits as a task because the haptic controller may start running after this menu is initialised.
// The icons are drawn again then, since the first drawing may have come before the controller was
// running.
Task FoldOutMenuUIController::SetUpHapticButton() {
    co_await Until{[this] { return controllers->hapticController->IsRunning(); }};
    ShowIcons();
    hapticButton->SetActive(controllers->hapticController->IsSupported());
}

void FoldOutMenuUIController::ShowIcons() {
    const ArtSettings& art = *controllers->artSettings;
    notificationsButtonImage->sprite =
        controllers->notifications->NotificationsEnabled() ? art.notificationsEnabled : art.notificationsDisabled;
    hapticFeedbackButtonImage->sprite =
        controllers->hapticController->HapticEnabled() ? art.hapticFeedbackEnabled : art.hapticFeedbackDisabled;
    audioButtonImage->sprite = controllers->audio->AudioEnabled() ? art.audioEnabled : art.audioDisabled;
    musicButtonImage->sprite = controllers->audio->MusicEnabled() ? art.musicEnabled : art.musicDisabled;
}

void FoldOutMenuUIController::OnUpdate() {
    // While an ad is awaited the key is left alone. HandleBackButton is virtual, so a derived menu
    // can answer the key in its own way.
    if (isVisible && Input::KeyPressed(Key::Back) && !controllers->ads->IsWaitingForAd()) HandleBackButton();
}

void FoldOutMenuUIController::ToggleState() {
    if (isVisible) return Close();
    Open();
    LogClickEvent("Menu_click");
}

void FoldOutMenuUIController::Open() {
    // Only opening asks for a running menu; Close has no such check, so an open menu can still be
    // folded.
    if (IsNotRunning()) return;
    SetOpen(true);
    redPotForSelfGames->SetActive(platform::Get().pages.ShouldShowRedDot());
    if (logo) logo->Hide();
    if (logo_andoird) logo_andoird->Show();
}

void FoldOutMenuUIController::Close() {
    SetOpen(false);
    HideLanguages();
    // Folding needs nothing from the hub, so it works before the parts are there; only the report
    // below needs them.
    if (!controllers) return;
    const bool enabled = controllers->notifications->NotificationsEnabled();
    // The exchange stores the new setting and returns the old one. Turning notifications off and
    // closing reports once, while turning them off and on again before closing reports nothing.
    if (std::exchange(notificationOldState, enabled) != enabled) Analytics::LogNotificationsStatus(enabled);
}

void FoldOutMenuUIController::SetOpen(bool open) {
    isVisible = open;
    animator->SetBool("Show", open);
    blocker->SetActive(open);
}

void FoldOutMenuUIController::ToggleNotifications() {
    NotificationController& notifications = *controllers->notifications;
    notifications.SetNotificationsEnabled(!notifications.NotificationsEnabled());
}

void FoldOutMenuUIController::ToggleHapticFeedback() {
    controllers->hapticController->SetHapticEnabled(!controllers->hapticController->HapticEnabled());
}

void FoldOutMenuUIController::ToggleAudio() {
    if (!controllers || !controllers->audio) return;
    AudioController& audio = *controllers->audio;
    audio.SetAudioEnabled(!audio.AudioEnabled());
}

void FoldOutMenuUIController::ToggleMusic() {
    if (!controllers || !controllers->audio) return;
    AudioController& audio = *controllers->audio;
    audio.SetMusicEnabled(!audio.MusicEnabled());
}

void FoldOutMenuUIController::ToggleLanguages() {
    // A folded menu can only fold its list. The flag is already false then, because OnInitialize
    // and Close both clear it through HideLanguages.
    if (!isVisible) return languageAnimator->SetBool("Show", false);
    showLanguages = !showLanguages;
    languageAnimator->SetBool("Show", showLanguages);
    UpdateLanguageButtons();
}

void FoldOutMenuUIController::HideLanguages() {
    showLanguages = false;
    languageAnimator->SetBool("Show", false);
}

void FoldOutMenuUIController::SetLanguage(const std::string& language) {
    controllers->localizationChange->ChangeLanguage(language);
    // Refreshed after the change, so that the button of the new language is the one that cannot be
    // pressed.
    UpdateLanguageButtons();
}

void FoldOutMenuUIController::UpdateLanguageButtons() {
    for (const LanguageButton& entry : languages)
        if (entry.button) entry.button->SetInteractable(!LocalizationChange::IsCurrentLanguage(entry.languageCode));
}

// The policy travels with the game, so it reads the same with or without a network.
void FoldOutMenuUIController::OpenPrivacy() {
    Close();
    platform::Get().pages.OpenPrivacyPage();
    controllers->infoBox->ShowPrivacyPolicy();
}

// There is no store here to rate the game in or to list other games, and the line says so.
void FoldOutMenuUIController::Review() {
    Close();
    platform::Get().pages.OpenReviewPage();
    SayInLine("menuReviewHere");
}

void FoldOutMenuUIController::OpenSelfGames() {
    Close();
    // Passes on whether the red dot is showing, which was last decided when the menu opened.
    platform::Get().pages.OpenGameList(redPotForSelfGames->IsActiveSelf());
    SayInLine("menuGamesHere");
}

}  // namespace game
