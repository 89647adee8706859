// The loudspeaker: a fixed number of voices for effects and one stream of music. It decides nothing; Audio tells it
// what to play, on which voice and how loud.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class AudioDevice {
public:
    static constexpr int voiceCount = 32;

    virtual ~AudioDevice() = default;

    // Answers the number to play an effect by; it may be read only when first played. One that is missing or cannot
    // be read is reported and plays as silence; where the effects come after the game has started, one that is
    // missing is silent only until its file is there.
    virtual int LoadEffect(std::string_view name) = 0;
    // Replaces whatever the voice was playing. Volumes run from 0 to 1; `startTime` is seconds into the effect.
    virtual void PlayEffect(int voice, int effect, float volume, float startTime) = 0;
    // Reads the first effect whose file is here and that has not been read yet, so that its first play costs no more
    // than a later one; answers whether there was one.
    virtual bool ReadEffectAhead() { return false; }
    virtual void StopEffect(int voice) = 0;
    virtual void SetEffectsPaused(bool paused) = 0;

    virtual void PlayTrack(std::string_view name, bool loop) = 0;
    // Asked once a frame while a playlist plays.
    virtual bool TrackEnded() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetMusicPaused(bool paused) = 0;
};

// The machine's default output, playing NAME.wav from `soundFolder`; null when there is no sound device. With
// `effectsComeLater`, the effects' files are still being put in the folder while the game plays.
std::unique_ptr<AudioDevice> OpenAudioDevice(const std::filesystem::path& soundFolder, bool effectsComeLater = false);

}  // namespace engine
