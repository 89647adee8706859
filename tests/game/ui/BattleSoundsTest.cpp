#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "game/base/identity/CardID.h"
#include "game/base/identity/TowerType.h"
#include "game/battle/towers/bullets/BulletManager.h"
#include "game/battle/towers/bullets/BulletScript.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/ui/AudioController.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"
#include "platform/Services.h"
#include "support/TowerTest.h"

namespace game {
namespace {

using enum TowerType;

// The battle's sounds as play sets them off, heard with the volume the speaker is given.
class BattleSounds : public TowerTest {
protected:
    struct Heard {
        std::string name;
        float volume;
    };

    void Listen() {
        heard.clear();
        Engine::Current().GetAudio().onPlayed = [this](std::string_view name, float volume) {
            heard.push_back({std::string(name), volume});
        };
    }

    std::vector<float> VolumesOf(std::string_view sound) const {
        std::vector<float> volumes;
        for (const Heard& each : heard)
            if (each.name == sound) volumes.push_back(each.volume);
        return volumes;
    }

    // The sounds of bullets landing, in the order heard.
    std::vector<std::string> Hits() const {
        std::vector<std::string> hits;
        for (const Heard& each : heard)
            if (each.name.starts_with("sfx_bullet_hit") || each.name == "sfx_enemy_shielded") hits.push_back(each.name);
        return hits;
    }

    static bool BulletsInFlight() {
        return algo::AnyOf(FindAll<BulletScript>(),
                           [](const Ref<BulletScript>& bullet) { return bullet->IsActiveSelf(); });
    }

    void DragMerge(std::string_view from, std::string_view onto) {
        simulation.Drag(WorldToScreen(Spot(from).Position()), WorldToScreen(Spot(onto).Position()));
        Wait(0.2);
    }

    std::vector<Heard> heard;
};

// A button press sounds everywhere; it also buzzes, on a device that can, in the battle while the player lets it.
// The map has no battle to ask for the vibration.
TEST_F(BattleSounds, AButtonBuzzesInTheBattleWhileThePlayerLetsIt) {
    int buzzes = 0;
    simulation.Quit();
    simulation.Open();
    simulation.GetApp().GetServices().GetDevice().SetVibrator([&] { ++buzzes; });
    Launch();
    Settle();
    PartsOf(Hub()).playerController->SetWave(12);
    Listen();

    // A press sounds once, and the map sounds again as it selects the player's island.
    struct Press {
        const char* taps;
        std::size_t sounds;
        int buzzes;
    };
    // The vibration switch changes before its own press sounds.
    for (const auto& [taps, sounds, buzz] : {Press{"tap MenuButton", 1, 1},
                                             {"tap Panel/Haptics", 1, 0},
                                             {"tap Panel/Language", 1, 0},
                                             {"tap Panel/Language", 1, 0},
                                             {"tap Panel/Haptics", 1, 1},
                                             {"back\nwait 0.5\ntap MapButton\nexpect Island_1 3\nwait 1", 2, 1},
                                             {"tap Island_2", 1, 0}}) {
        const int before = buzzes;
        heard.clear();
        Play(std::string(taps) + "\nwait 0.5");
        EXPECT_EQ(VolumesOf("sfx_regular_button_press").size(), sounds) << taps;
        EXPECT_EQ(buzzes - before, buzz) << taps;
    }
}

// Each family's bullets land with that family's sound, and as a shield on a creep of their own kind, which resists
// them; nothing resists the anti-air. Barrage fire has no sound of its own, and a family with none plays nothing for
// a hit, nor does a number that names no family.
TEST_F(BattleSounds, EachFamilysHitsSoundAsItsOwn) {
    const auto definition = CopyOf(CardID::C_TowerSTC)->towerSetup;
    using Sounds = std::vector<std::string>;
    const Sounds shield{"sfx_enemy_shielded"};
    struct Family {
        TowerType type;
        Sounds plain, ownKind;
    };
    for (const auto& [type, plain, ownKind] : {Family{STC, {"sfx_bullet_hit_normal"}, shield},
                                               {SPLASH, {"sfx_bullet_hit_splash"}, shield},
                                               {SLOW, {"sfx_bullet_hit_ice"}, shield},
                                               {DOT, {"sfx_bullet_hit_poison"}, shield},
                                               {AB, {"sfx_bullet_hit_AB"}, shield},
                                               {AIR, {"sfx_bullet_hit_AntiAir"}, {"sfx_bullet_hit_AntiAir"}},
                                               {BARAGE, {}, shield}}) {
        for (const bool sameKind : {false, true}) {
            CreepScript& creep = Creep(6, sameKind ? type : NONE);
            Listen();
            const Shot shot{definition, 1, BigValue(100), {30, 1, 3, 0, 0, 0.4f}, 0, 1};
            Level()
                .bullets->GetBulletController(type, AttackType::Normal)
                ->Fire(shot, creep.Position() - Vec2(0, 3), 1, creep);
            ASSERT_TRUE(WaitUntil([] { return !BulletsInFlight(); }, 5)) << EnumName(type);
            EXPECT_EQ(Hits(), sameKind ? ownKind : plain) << EnumName(type) << (sameKind ? " on its own kind" : "");
            Level().enemies->KillAllEnemies();
            Wait(0.5);
        }
    }

    AudioController& audio = *PartsOf(*AppController::Instance()).audioController;
    Listen();
    for (const TowerType type : {NONE, DOTPOOL, static_cast<TowerType>(99)}) {
        heard.clear();
        audio.PlayBulletHitSound(type, false);
        EXPECT_THAT(Hits(), testing::IsEmpty()) << static_cast<int>(type);
    }
}

// A merge sounds at four fifths of the bank's volume wherever the stash merges by itself: on every island, and on an
// event only while granted time lasts.
float MergeVolume(float share) {
    return share * Content::Read<SoundBank>("sounds/bank").sounds.Find("sfx_tower_merged")->volume;
}

TEST_F(BattleSounds, AMergeOnAnIslandSoundsSofter) {
    ASSERT_TRUE(PartsOf(Hub()).autoMerging->HasAutoMerge());
    Put("TowerLocation1", 2);
    Put("TowerLocation2", 2);
    Listen();
    DragMerge("TowerLocation1", "TowerLocation2");
    ASSERT_EQ(LevelOn("TowerLocation2"), 3);
    EXPECT_THAT(VolumesOf("sfx_tower_merged"), testing::ElementsAre(testing::FloatEq(MergeVolume(0.8f))));
}

class EventMergeSounds : public BattleSounds {
protected:
    void SetUp() override {
        simulation.Options().app.cohort = "StageTournament";
        BattleSounds::SetUp();
        PartsOf(Hub()).tournament->StartNewTournament();
        PartsOf(Hub()).tournament->SetOfferState(PackOfferAvailability::TimedOut);
        Wait(0.1);
        PartsOf(Hub()).playerController->SetName("Tester");
        Play("tap Leaderboard\nexpect Join 1\nwait 0.5\ntap Join");
        ASSERT_TRUE(WaitUntil(
            [] {
                return HubControls::Current() && PartsOf(Hub()).initialized &&
                       PartsOf(Hub()).stageActive->IsEventStage();
            },
            5));
        PartsOf(Hub()).towerStateController->SetFirstUnlocked(false);
        Wait(1.5);
    }
};

TEST_F(EventMergeSounds, AMergeOnAnEventSoundsSofterOnlyWhileGrantedTimeLasts) {
    ASSERT_FALSE(PartsOf(Hub()).autoMerging->HasAutoMerge());
    Put("Stash2", 5);
    Put("Stash3", 5);
    Listen();
    DragMerge("Stash2", "Stash3");
    ASSERT_EQ(LevelOn("Stash3"), 6);
    EXPECT_THAT(VolumesOf("sfx_tower_merged"), testing::ElementsAre(testing::FloatEq(MergeVolume(1))));

    Put("Stash6", 5);
    Put("Stash7", 5);
    PartsOf(Hub()).autoMerging->AddAutoMergeTime(TimeSpan::FromSeconds(10), true);
    Listen();
    ASSERT_TRUE(WaitUntil([] { return !Spot("Stash6").CurrentTower || !Spot("Stash7").CurrentTower; }, 5));
    EXPECT_THAT(VolumesOf("sfx_tower_merged"), testing::ElementsAre(testing::FloatEq(MergeVolume(0.8f))));
}

}  // namespace
}  // namespace game
