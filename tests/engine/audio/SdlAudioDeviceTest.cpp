#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Silence as 16-bit samples at 44.1 kHz.
std::string SilentWav(int channels = 2, double seconds = 0.5) {
    const auto frameBytes = static_cast<std::uint32_t>(2 * channels);
    const auto bytes = static_cast<std::uint32_t>(44100 * seconds) * frameBytes;
    std::string wav = "RIFF....WAVEfmt ";
    const auto add = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) wav += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    add(16, 4), add(1, 2), add(channels, 2), add(44100, 4), add(44100 * frameBytes, 4), add(frameBytes, 2), add(16, 2);
    wav += "data";
    add(bytes, 4);
    wav.append(bytes, '\0');
    const std::uint32_t riff = static_cast<std::uint32_t>(wav.size() - 8);
    for (int i = 0; i < 4; ++i) wav[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xff);
    return wav;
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
