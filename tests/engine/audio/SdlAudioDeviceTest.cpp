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

// Half a second of silence, 16-bit stereo at 44.1 kHz.
std::string SilentWav() {
    constexpr std::uint32_t kBytes = 44100 / 2 * 4;
    std::string wav = "RIFF....WAVEfmt ";
    const auto add = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) wav += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    add(16, 4), add(1, 2), add(2, 2), add(44100, 4), add(44100 * 4, 4), add(4, 2), add(16, 2);
    wav += "data";
    add(kBytes, 4);
    wav.append(kBytes, '\0');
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
    int errors = 0;
    const Log::Capture capture([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });

    const std::unique_ptr<AudioDevice> device = OpenAudioDevice(folder.Path());
    ASSERT_NE(device, nullptr);
    for (const char* track : {"music_tone", "music_plain"}) {
        device->PlayTrack(track, true);
        EXPECT_FALSE(device->TrackEnded()) << track;
    }
    EXPECT_EQ(errors, 0);
    device->PlayTrack("music_missing", true);
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace engine
