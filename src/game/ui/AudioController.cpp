/*
 * Plays named sounds and a music playlist through the engine's mixer, and keeps the two on/off
 * settings in the app's preferences. The settings are read from there on each query, so no second
 * copy can fall out of step. A setter stores the value, tells the listeners and then switches the
 * mixer. The parts behind controllers are optional: without them button and merge sounds still
 * play, but an ordinary bullet hit is silent.
 */
#include "game/ui/AudioController.h"

#include "engine/audio/Audio.h"
#include "game/base/BaseGameController.h"
#include "game/base/identity/CardRarity.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/settings/HapticSettings.h"
#include "game/battle/towers/TowerFamilies.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/hub/GameSettings.h"
#include "game/hub/app/AppController.h"
#include "game/services/device/HapticController.h"

namespace game {

namespace {

constexpr float kMusicFadeSeconds = 1;
constexpr float kAutoMergeVolume = 0.8f;

// Looked up on each call, so no reference to an engine's audio is kept between calls.
Audio& Mixer() {
    return Engine::Current().GetAudio();
}

}  // namespace

REGISTER(AudioController);

void AudioController::SelfAssign(AppController& controller) {
    controller.Register(*this);
}

void AudioController::OnInitialize() {
    // The stores are ready before any service, and the first restart may start the music in this very frame.
    Mixer().MuteEffects(!AudioEnabled());
    Mixer().EnableMusic(MusicEnabled());
}

bool AudioController::AudioEnabled() const {
    // A missing key counts as on. The setter writes a bool that is read here as a number, so the
    // store must give zero for false.
    return appScene->prefs->GetInt(SAVE_AudioEnabled, 1) != 0;
}

void AudioController::SetAudioEnabled(bool value) {
    // Setting the same value again writes nothing and fires nothing.
    if (value == AudioEnabled()) return;
    appScene->prefs->SetBool(SAVE_AudioEnabled, value);
    // The value is already stored, so a listener that asks AudioEnabled gets the new one; the
    // mixer changes only after the listeners have run.
    onAudioEnabledChanged.Invoke(value);
    Mixer().MuteEffects(!value);
}

bool AudioController::MusicEnabled() const {
    return appScene->prefs->GetInt(SAVE_MusicEnabled, 1) != 0;
}

void AudioController::SetMusicEnabled(bool value) {
    if (value == MusicEnabled()) return;
    appScene->prefs->SetBool(SAVE_MusicEnabled, value);
    onMusicEnabledChanged.Invoke(value);
    Mixer().EnableMusic(value);
    // Covers music that is switched on when no playlist is running. One that is already playing is
    // not started over.
    if (value && !MusicPlaying()) StartMusic();
}

void AudioController::StartMusic() {
    Mixer().PlayPlaylist("MusicA");
}

bool AudioController::MusicPlaying() const {
    return Mixer().IsPlaylistPlaying();
}

void AudioController::SetMusicPaused(bool paused) {
    // Pausing leaves the saved music setting alone and notifies nobody.
    if (paused)
        Mixer().PauseMusic(kMusicFadeSeconds);
    else
        Mixer().ResumeMusic(kMusicFadeSeconds);
}

void AudioController::Play(std::string_view sound, float volume) {
    Mixer().Play(sound, volume);
}

void AudioController::PlayButtonSound() {
    Play("sfx_regular_button_press");
    // Without controllers the click still sounds, but there is no haptic feedback.
    if (controllers) controllers->hapticController->Feedback(controllers->gameSettings->hapticSettings->buttonPress);
}

void AudioController::PlayPopupSound(PopUpSoundType type) {
    // There is no default case, so a type added without a case here plays nothing.
    switch (type) {
        case PopUpSoundType::Default: return Play("sfx_default_pop_up");
        case PopUpSoundType::Positive: return Play("sfx_positive_popup");
        case PopUpSoundType::TowerUpgrade: return Play("sfx_tower_upgrade_popup");
        case PopUpSoundType::OfflineEarnings: return Play("sfx_offline_earnings_popup");
        case PopUpSoundType::LevelUp: return Play("sfx_level_up");
        case PopUpSoundType::Offer: return Play("sfx_Offer_PopUp");
    }
}

void AudioController::PlayTowerMergeSound() {
    // The volume drops from 1 to 0.8 while auto-merge is on; without controllers it stays at 1.
    Play("sfx_tower_merged", controllers && controllers->autoMerging->HasAutoMerge() ? kAutoMergeVolume : 1);
}

void AudioController::PlayBulletHitSound(TowerType bulletType, bool resistant) {
    // Resistance wins over the bullet's type: the shield sound replaces the family's own hit
    // sound.
    if (resistant) return Play("sfx_enemy_shielded");
    const TowerFamily* family = controllers ? controllers->gameSettings->towerFamilies->Find(bulletType) : nullptr;
    // A type without a family, or a family without a hit sound, is left silent.
    if (family && !family->hitSound.empty()) Play(family->hitSound);
}

void AudioController::StopChargedBatterySound() {
    Mixer().Stop("sfx_battery_charged");
}

void AudioController::PlayLootboxOpenSound() {
    constexpr std::string_view kSound = "sfx_lootbox_basic";
    // Opening several in quick succession gives one sound, which neither restarts nor overlaps
    // itself.
    if (!Mixer().IsPlaying(kSound)) Play(kSound);
}

void AudioController::PlayCardRevealSound(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common: return Play("sfx_card_reveal_common");
        case CardRarity::Rare: return Play("sfx_card_reveal_rare");
        case CardRarity::Epic: return Play("sfx_card_reveal_epic");
        case CardRarity::Legendary: return Play("sfx_card_reveal_legendary");
        // A rarity other than these four is revealed without a sound.
        default: return;
    }
}

}  // namespace game
