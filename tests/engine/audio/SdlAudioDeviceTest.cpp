#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// 16-bit samples at `rate`, each frame's the same on every channel: `sampleOf` the frame's index.
std::string Wav(int channels, double seconds, int rate = 44100, std::int16_t (*sampleOf)(int) = nullptr) {
    const auto frameBytes = static_cast<std::uint32_t>(2 * channels);
    const auto frames = static_cast<std::uint32_t>(rate * seconds);
    std::string wav = "RIFF....WAVEfmt ";
    const auto add = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) wav += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    add(16, 4), add(1, 2), add(channels, 2), add(rate, 4), add(rate * frameBytes, 4), add(frameBytes, 2), add(16, 2);
    wav += "data";
    add(frames * frameBytes, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            add(static_cast<std::uint16_t>(sampleOf ? sampleOf(static_cast<int>(frame)) : 0), 2);
    const std::uint32_t riff = static_cast<std::uint32_t>(wav.size() - 8);
    for (int i = 0; i < 4; ++i) wav[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xff);
    return wav;
}

std::string SilentWav(int channels = 2, double seconds = 0.5) {
    return Wav(channels, seconds);
}

// The real mixer, on SDL's silent driver. The web build ships its music as Ogg Vorbis beside WAV effects.
TEST(SdlAudioDevice, PlaysATrackAsOggVorbisOrWav) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    fs::copy_file(fs::path(ISLEKEEP_TESTS_FOLDER) / "engine/audio/music_tone.ogg", folder.Path() / "music_tone.ogg");
    WriteFileAtomically(folder.Path() / "music_plain.wav", SilentWav(), Durability::Unsynced);
    WriteFileAtomically(folder.Path() / "music_broken.ogg", "OggS, but nothing after", Durability::Unsynced);
    int errors = 0;
    const Log::Capture capture([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });

    const std::unique_ptr<AudioDevice> device = OpenAudioDevice(folder.Path());
    ASSERT_NE(device, nullptr);
    for (const char* track : {"music_tone", "music_plain"}) {
        device->PlayTrack(track, true);
        EXPECT_FALSE(device->TrackEnded()) << track;
    }
    EXPECT_EQ(errors, 0);
    device->PlayTrack("music_broken", true);
    EXPECT_EQ(errors, 1);
}

// The web page fetches the music once the game has started: a track that is not there yet is silence, not an error,
// and ends as soon as its file has come, so that the game plays it then.
TEST(SdlAudioDevice, PlaysATrackThatComesLater) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    int errors = 0;
    const Log::Capture capture([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    const std::unique_ptr<AudioDevice> device = OpenAudioDevice(folder.Path());
    ASSERT_NE(device, nullptr);

    device->PlayTrack("music_later", true);
    EXPECT_FALSE(device->TrackEnded());
    EXPECT_FALSE(device->TrackEnded());
    fs::copy_file(fs::path(ISLEKEEP_TESTS_FOLDER) / "engine/audio/music_tone.ogg", folder.Path() / "music_later.ogg");
    EXPECT_TRUE(device->TrackEnded());
    device->PlayTrack("music_later", true);
    EXPECT_FALSE(device->TrackEnded());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(errors, 0);
}

// So are the effects: one that is not there yet is silent, without a word of error, and plays once its file has
// come, as Ogg Vorbis or WAV.
TEST(SdlAudioDevice, PlaysAnEffectThatComesLater) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    int errors = 0;
    const Log::Capture capture([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    const std::unique_ptr<AudioDevice> device = OpenAudioDevice(folder.Path(), true);
    ASSERT_NE(device, nullptr);

    const int ogg = device->LoadEffect("sfx_later");
    const int wav = device->LoadEffect("sfx_later_plain");
    device->PlayEffect(0, ogg, 1, 0);
    device->PlayEffect(1, wav, 1, 0);
    EXPECT_EQ(Mix_Playing(0) + Mix_Playing(1), 0);
    fs::copy_file(fs::path(ISLEKEEP_TESTS_FOLDER) / "engine/audio/music_tone.ogg", folder.Path() / "sfx_later.ogg");
    WriteFileAtomically(folder.Path() / "sfx_later_plain.wav", SilentWav(), Durability::Unsynced);
    device->PlayEffect(0, ogg, 1, 0);
    device->PlayEffect(1, wav, 1, 0);
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Playing(1), 1);
    EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// An effect is read when it is first played, converted to the mixer's stereo: two seconds of a mono file play from
// 1.5 s in, and not from past their end. A file that is missing is told of at once, one that cannot be read when
// played.
TEST(SdlAudioDevice, ReadsAnEffectWhenFirstPlayedInTheMixersFormat) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "sfx_mono.wav", SilentWav(1, 2), Durability::Unsynced);
    WriteFileAtomically(folder.Path() / "sfx_broken.wav", "RIFF, but nothing after", Durability::Unsynced);
    std::vector<std::string> errors;
    const Log::Capture capture([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });

    const std::unique_ptr<AudioDevice> device = OpenAudioDevice(folder.Path());
    ASSERT_NE(device, nullptr);
    const int mono = device->LoadEffect("sfx_mono");
    const int broken = device->LoadEffect("sfx_broken");
    EXPECT_TRUE(errors.empty());
    const int missing = device->LoadEffect("sfx_missing");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sfx_missing"), std::string::npos);

    // As the web build ships them: half a second of stereo at 44.1 kHz, decoded into the mixer's format.
    fs::copy_file(fs::path(ISLEKEEP_TESTS_FOLDER) / "engine/audio/music_tone.ogg", folder.Path() / "sfx_tone.ogg");
    const int tone = device->LoadEffect("sfx_tone");
    device->PlayEffect(4, tone, 1, 0.45f);
    EXPECT_EQ(Mix_Playing(4), 1);
    device->PlayEffect(5, tone, 1, 0.51f);
    EXPECT_EQ(Mix_Playing(5), 0);
    EXPECT_EQ(errors.size(), 1u);

    device->PlayEffect(0, mono, 1, 1.5f);
    EXPECT_EQ(Mix_Playing(0), 1);
    device->PlayEffect(1, mono, 1, 2.1f);
    EXPECT_EQ(Mix_Playing(1), 0);
    for (int time = 0; time < 2; ++time) {
        device->PlayEffect(2, broken, 1, 0);
        device->PlayEffect(3, missing, 1, 0);
    }
    EXPECT_EQ(Mix_Playing(2) + Mix_Playing(3), 0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("sfx_broken"), std::string::npos);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A mixer that is already open is taken over at the rate it opened at, as a browser's output opens at its own: an
// effect is converted to that rate, and one started part-way in starts at the sample that far in and plays what is
// left of it, so it is neither cut short nor pitched.
TEST(SdlAudioDevice, PlaysEffectsAtTheRateTheOutputOpenedAt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    constexpr int kOpenedRate = 48000;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudioDevice(kOpenedRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0);
    const TemporaryFolder folder;
    const auto ramp = [](int frame) { return static_cast<std::int16_t>(frame); };
    WriteFileAtomically(folder.Path() / "sfx_ramp48.wav", Wav(2, 0.5, kOpenedRate, ramp), Durability::Unsynced);
    WriteFileAtomically(folder.Path() / "sfx_ramp44.wav", Wav(1, 0.5, 44100, ramp), Durability::Unsynced);
    fs::copy_file(fs::path(ISLEKEEP_TESTS_FOLDER) / "engine/audio/music_tone.ogg", folder.Path() / "sfx_tone.ogg");
    int errors = 0;
    const Log::Capture capture([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    {
        const std::unique_ptr<AudioDevice> device = OpenAudioDevice(folder.Path());
        ASSERT_NE(device, nullptr);
        const auto framesOf = [](const Mix_Chunk* chunk) { return chunk ? static_cast<int>(chunk->alen / 4) : -1; };
        const auto firstOf = [](const Mix_Chunk* chunk) {
            std::int16_t first[2]{};
            if (chunk) std::memcpy(first, chunk->abuf, sizeof first);
            return std::pair(first[0], first[1]);
        };
        struct Case {
            const char* name;
            // The whole effect's frames at the mixer's rate, where the file says how long it is, and the value of
            // the first sample a quarter of a second in, where the file says that: resampled, within a filter's
            // slack, which is far less than the 975 samples that a quarter of a second at the wrong rate is.
            int frames;
            int first;
            int slack;
        };
        const Case cases[] = {
            {"sfx_ramp48", 24000, 12000, 0},
            {"sfx_ramp44", 24000, 11025, 60},
            {"sfx_tone", -1, -1, 0},
        };
        for (int voice = 0; const Case& each : cases) {
            const int effect = device->LoadEffect(each.name);
            device->PlayEffect(voice, effect, 1, 0);
            const int whole = framesOf(Mix_GetChunk(voice));
            if (each.frames >= 0) {
                EXPECT_NEAR(whole, each.frames, 2) << each.name;
            }
            device->PlayEffect(voice, effect, 1, 0.25f);
            EXPECT_EQ(framesOf(Mix_GetChunk(voice)), whole - kOpenedRate / 4) << each.name;
            const auto [left, right] = firstOf(Mix_GetChunk(voice));
            if (each.first >= 0) {
                EXPECT_NEAR(left, each.first, each.slack) << each.name;
                EXPECT_EQ(left, right) << each.name;
            }
            ++voice;
        }
        EXPECT_EQ(errors, 0);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Where the effects come later, those already here can be read ahead of their first play, one a call: once read, an
// effect plays from what was read, even with its file gone. One that has not come yet is passed over until it has,
// and a file that cannot be read is told of once, when read ahead, and then plays as silence; an empty one is told
// of as empty.
TEST(SdlAudioDevice, ReadsTheEffectsAtHandAheadOfTheirFirstPlay) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    fs::copy_file(fs::path(ISLEKEEP_TESTS_FOLDER) / "engine/audio/music_tone.ogg", folder.Path() / "sfx_b.ogg");
    WriteFileAtomically(folder.Path() / "sfx_d.wav", "RIFF, but nothing after", Durability::Unsynced);
    WriteFileAtomically(folder.Path() / "sfx_e.ogg", "", Durability::Unsynced);
    std::vector<std::string> errors;
    const Log::Capture capture([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    const std::unique_ptr<AudioDevice> device = OpenAudioDevice(folder.Path(), true);
    ASSERT_NE(device, nullptr);
    const int later = device->LoadEffect("sfx_a");
    const int here = device->LoadEffect("sfx_b");
    const int broken = device->LoadEffect("sfx_d");
    device->LoadEffect("sfx_e");

    EXPECT_TRUE(device->ReadEffectAhead());
    fs::remove(folder.Path() / "sfx_b.ogg");
    device->PlayEffect(0, here, 1, 0);
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_TRUE(errors.empty());

    EXPECT_TRUE(device->ReadEffectAhead());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sfx_d"), std::string::npos);
    EXPECT_TRUE(device->ReadEffectAhead());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("sfx_e.ogg: it is empty"), std::string::npos) << errors[1];
    EXPECT_FALSE(device->ReadEffectAhead());

    WriteFileAtomically(folder.Path() / "sfx_a.wav", SilentWav(), Durability::Unsynced);
    EXPECT_TRUE(device->ReadEffectAhead());
    fs::remove(folder.Path() / "sfx_a.wav");
    EXPECT_FALSE(device->ReadEffectAhead());
    device->PlayEffect(1, later, 1, 0);
    device->PlayEffect(2, broken, 1, 0);
    EXPECT_EQ(Mix_Playing(1), 1);
    EXPECT_EQ(Mix_Playing(2), 0);
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace engine
