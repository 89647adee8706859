/*
 * Maps what happens in the game to named sounds and hands each name to one private Play, mostly
 * from one-line inline methods. Some events share a sound by calling another method of the class,
 * so a new sound for one is heard for its partner too. Hits, merges, popups and card reveals
 * depend on more than a fixed name and are only declared here. The sound and music switches each
 * have a getter, a setter and a change event, which the settings menu uses to keep its icons
 * right.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/AppBehaviour.h"

namespace game {

// Declared without their values, which is enough to pass them as parameters. A scoped enum
// declared this way has int as its underlying type, so the full definitions must keep int to
// match.
enum class CardRarity;
enum class TowerType;

// The game's sounds, one operation for each thing that happens, so that nothing else names a sound.
// It also keeps the player's sound and music switches.
class AudioController : public AppBehaviour {
public:
    NESTED_ENUM(PopUpSoundType, Default, Positive, TowerUpgrade, OfflineEarnings, LevelUp, Offer);

    static constexpr std::string_view SAVE_AudioEnabled = "AudioEnabled";
    static constexpr std::string_view SAVE_MusicEnabled = "MusicEnabled";

    void SelfAssign(AppController& controller) override;

    bool AudioEnabled() const;
    void SetAudioEnabled(bool value);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool value);

    void StartMusic();
    bool MusicPlaying() const;
    void SetMusicPaused(bool paused);

    void PlayButtonSound();
    void PlayPopupSound(PopUpSoundType type);

    void PlayTowerBuySound() { Play("sfx_roulette_buttonpress"); }
    // PlayDeclinedSound plays this too, so another sound here would also be heard when
    // PressRefusal turns a press down.
    void PlayNoStashSpotsSound() { Play("sfx_no_stash_spots"); }
    // A press that can do nothing now.
    void PlayDeclinedSound() { PlayNoStashSpotsSound(); }
    void PlayTowerDragStartSound() { Play("sfx_tower_picked_up"); }
    void PlayTowerDragStopSound() { Play("sfx_tower_placed_down"); }
    void PlayTowerMergeSound();
    void PlayTowerDeletedSound() { Play("sfx_tower_deleted"); }
    void PlayTowerSwitchSound() { Play("sfx_tower_switch_selection"); }
    void PlayMinimalTowerLevelUpSound() { Play("sfx_minimal_tower_levelup"); }
    void PlayTowerUpgradePopupSuccessSound() { Play("sfx_tower_upgraded"); }

    void PlayBulletHitSound(TowerType bulletType, bool resistant);
    void PlayEnemyDeathSound(bool isBoss) { Play(isBoss ? "sfx_boss_destroyed" : "sfx_enemy_destroyed"); }
    void PlayEnemyReachedEndSound() { Play("sfx_enemy_reached_the_end"); }
    void PlayGroupStartSound() { Play("sfx_Group_Start"); }
    void PlayGroupClearedSound() { Play("sfx_group_defeated"); }
    void PlayGroupFailedSound() { Play("sfx_group_failed"); }
    void PlayWaveClearedSound() { Play("sfx_wave_defeated_succes"); }
    void PlayBossWaveClearedSound() { Play("sfx_boss_defeated_appear"); }
    void PlayRoundClearedSound() { Play("sfx_wave_completed"); }
    void PlayCheckmarkFlySound() { Play("sfx_checkmark_fly"); }
    void PlayNextRoundSound() { Play("sfx_round_up"); }

    void PlayMoneyEarnedSound() { Play("sfx_money_earned"); }
    void PlayGemsEarnedSound() { Play("sfx_gem_card_reveal"); }
    void PlayMediumCurrencyEarnedSound() { PlayGemsEarnedSound(); }
    void PlayKickstartAwardSound() { PlayMinimalTowerLevelUpSound(); }
    void PlayBatteryChargingSound() { Play("sfx_battery_charge_up"); }
    void PlayChargedBatterySound() { Play("sfx_battery_charged"); }
    // The counterpart of PlayChargedBatterySound, and the only effect here with a stop operation
    // of its own.
    void StopChargedBatterySound();

    void PlayLootboxOpenSound();
    void PlayCardRevealSound(CardRarity rarity);
    void PlayCardUpgradeSound() { Play("sfx_card_upgrade"); }
    void PlayCardUpgradeBarSound() { Play("sfx_bar_upgrade"); }
    void PlayUpgradeBarShowSound() { Play("sfx_upgrade_bar_flyin"); }
    void PlayUpgradeNumberSound() { Play("sfx_upgrade_number"); }
    void PlayUpgradeTowerLevelSound() { Play("sfx_upgrade_tower_level"); }
    void PlayIslandUnlockSound() { Play("sfx_worldmap_unlock_sequence"); }

    // The settings menu answers both events by reading AudioEnabled and MusicEnabled again, so the
    // new value must be in place before the event is raised.
    Event<bool> onAudioEnabledChanged;
    Event<bool> onMusicEnabledChanged;

    APP_PARTS(prefs);
    // The battle's, for the button's vibration, the merge's volume and the families' hit sounds.
    HUB_PARTS(hapticController, gameSettings, autoMerging);

protected:
    void OnInitialize() override;

private:
    // Static, so it has no object through which to ask AudioEnabled. Callers that leave out the
    // volume get 1.
    static void Play(std::string_view sound, float volume = 1);
};

}  // namespace game
