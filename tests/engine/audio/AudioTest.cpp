/*
 * Checks the rules of Audio (delays, spacing, caps, fades, muting, suspension and playlists)
 * against a fake device that makes no sound. The fixture hands the fake over to an Audio and keeps
 * a reference to it, so a test calls Audio, moves time on with Step and reads what reached the
 * device. Time passes only through Step, which keeps the results exact and repeatable.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

struct FakeDevice : AudioDevice {
    int LoadEffect(std::string_view) override { return 0; }
    void PlayEffect(int, int, float volume, float startTime) override {
        ++started;
        lastVolume = volume;
        lastStartTime = startTime;
    }
    void StopEffect(int) override { ++stopped; }
    void SetEffectsPaused(bool paused) override { effectsPaused = paused; }
    void PlayTrack(std::string_view name, bool loop) override {
        // Copied into a string, since the view need not outlive the call.
        tracks.emplace_back(name);
        looping = loop;
        // A new track has not ended, so a test that sets this moves a playlist on by one track
        // only.
        ended = false;
    }
    bool TrackEnded() override { return ended; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetMusicPaused(bool paused) override { musicPaused = paused; }

    int started = 0, stopped = 0;
    float lastVolume = 0, lastStartTime = 0, musicVolume = 0;
    bool effectsPaused = false, musicPaused = false, looping = false, ended = false;
    Names tracks;
};

SoundBank Bank() {
    SoundBank bank;
    bank.sounds["hit"] = {.volume = 0.5f, .length = 1, .cap = 2, .spacing = 0.2f};
    bank.playlists["loop"] = {.volume = 0.5f, .tracks = {"a"}};
    bank.playlists["pair"] = {.volume = 1, .tracks = {"a", "b"}};
    return bank;
}

// The order of the members matters: the reference is bound while the pointer still owns the
// device, and the Audio that takes it over is built last.
struct AudioTest : testing::Test {
    std::unique_ptr<FakeDevice> handedOver = std::make_unique<FakeDevice>();
    FakeDevice& device = *handedOver;
    Audio audio{Bank(), std::move(handedOver)};
};

TEST_F(AudioTest, KeepsTimeWithoutADevice) {
    Audio silent(Bank(), nullptr);
    Names heard;
    silent.onPlayed = [&](std::string_view name, float) { heard.emplace_back(name); };
    silent.PlayPlaylist("loop");
    // Due after 0.5 s and entered 0.25 s in, so 0.75 s of its one second is left: it sounds from
    // 0.5 s to 1.25 s.
    silent.Play("hit", 1, 0.5f, 0.25f);
    silent.Step(0.25f);
    EXPECT_EQ(heard, Names{"loop"});
    silent.Step(0.25f);
    EXPECT_EQ(heard, (Names{"loop", "hit"}));
    silent.Step(0.5f);
    EXPECT_TRUE(silent.IsPlaying("hit"));
    silent.Step(0.25f);
    EXPECT_FALSE(silent.IsPlaying("hit"));
    EXPECT_TRUE(silent.IsPlaylistPlaying());
}

TEST_F(AudioTest, SpacingAndCapDropTheSurplus) {
    // One pass each 0.25 s. The second call of a pass falls within the 0.2 s spacing; at 0.5 s and
    // 0.75 s two copies already sound, which is the cap; at 1 s the first has run out and a third
    // starts.
    for (const int expected : {1, 2, 2, 2, 3}) {
        audio.Play("hit", 0.8f);
        audio.Play("hit");
        EXPECT_EQ(device.started, expected);
        audio.Step(0.25f);
    }
    // 0.8 times the bank's 0.5: the louder second call never got through.
    EXPECT_FLOAT_EQ(device.lastVolume, 0.4f);
}

TEST_F(AudioTest, StopEndsSoundingAndWaitingCopies) {
    audio.Play("hit", 1, 0, 0.25f);
    audio.Play("hit", 1, 0.5f);
    audio.Stop("hit");
    EXPECT_FALSE(audio.IsPlaying("hit"));
    // Goes past the waiting copy's 0.5 s delay, so it would have started by now.
    audio.Step(1);
    EXPECT_EQ(device.started, 1);
    EXPECT_EQ(device.stopped, 1);
    EXPECT_EQ(device.lastStartTime, 0.25f);
}

TEST_F(AudioTest, MutingSilencesEffectsAtOnceAndLeavesMusic) {
    audio.PlayPlaylist("loop");
    audio.Play("hit");
    audio.MuteEffects(true);
    EXPECT_EQ(device.stopped, 1);
    audio.Step(1);
    audio.Play("hit");
    EXPECT_EQ(device.started, 1);
    // A muted effect never reaches the device, yet still counts as playing for its length.
    EXPECT_TRUE(audio.IsPlaying("hit"));
    EXPECT_EQ(device.musicVolume, 0.5f);
    audio.MuteEffects(false);
    audio.Step(1);
    audio.Play("hit");
    EXPECT_EQ(device.started, 2);
}

TEST_F(AudioTest, MusicFadesToAPauseThatOutlastsSuspension) {
    audio.PlayPlaylist("loop");
    audio.PauseMusic(1);
    audio.Step(0.5f);
    // Halfway through a one-second fade from the playlist's 0.5.
    EXPECT_EQ(device.musicVolume, 0.25f);
    EXPECT_FALSE(device.musicPaused);
    audio.Step(0.75f);
    audio.Suspend(true);
    audio.Suspend(false);
    EXPECT_TRUE(device.musicPaused);
    EXPECT_TRUE(audio.IsPlaylistPlaying());
    audio.ResumeMusic(1);
    audio.Step(0.25f);
    EXPECT_EQ(device.musicVolume, 0.125f);
    EXPECT_FALSE(device.musicPaused);
}

TEST_F(AudioTest, SuspensionHoldsEverything) {
    audio.PlayPlaylist("loop");
    audio.Play("hit");
    audio.Suspend(true);
    // Far longer than the effect's one second, which would be over had time run on.
    audio.Step(5);
    EXPECT_TRUE(device.effectsPaused && device.musicPaused);
    audio.Suspend(false);
    EXPECT_FALSE(device.effectsPaused || device.musicPaused);
    EXPECT_TRUE(audio.IsPlaying("hit"));
}

TEST_F(AudioTest, PlaylistsGoRoundUntilMusicIsDisabled) {
    audio.PlayPlaylist("pair");
    EXPECT_FALSE(device.looping);
    for (int i = 0; i < 2; ++i) {
        device.ended = true;
        audio.Step(1);
    }
    audio.EnableMusic(false);
    audio.PlayPlaylist("loop");
    // The disabled playlist adds no fourth track.
    EXPECT_EQ(device.tracks, (Names{"a", "b", "a"}));
    EXPECT_FALSE(audio.IsPlaylistPlaying());
    EXPECT_TRUE(device.musicPaused);
    audio.EnableMusic(true);
    audio.PlayPlaylist("loop");
    // A playlist of one track is left to the device to loop, unlike the pair above.
    EXPECT_TRUE(device.looping && !device.musicPaused);
}

TEST_F(AudioTest, UnknownNamesAreErrors) {
    Names errors;
    const Log::Capture capture([&](Log::Level, std::string_view line) { errors.emplace_back(line); });
    EXPECT_FALSE(audio.HasSound("Hit"));
    audio.Play("Hit");
    // A sound has this name, but playlists are looked up apart from sounds.
    audio.PlayPlaylist("hit");
    EXPECT_EQ(errors, (Names{"There is no sound named \"Hit\"", "There is no playlist named \"hit\""}));
}

}  // namespace
}  // namespace engine
