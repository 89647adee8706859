// Plays sounds and music by name. It keeps its own account of what is sounding, from the bank's lengths and the
// frame time, so every answer is the same with or without a device.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBank.h"

namespace engine {

class Audio {
public:
    // A null device is silent.
    Audio(SoundBank bank, std::unique_ptr<AudioDevice> device);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Once a frame, with real (unscaled) time.
    void Step(float seconds);
    // Holds everything where it is while the app is paused. Effects asked for meanwhile are dropped.
    void Suspend(bool suspend);

    bool HasSound(std::string_view name) const;
    // Reads one more of the effects already at hand before it is first played (see AudioDevice::ReadEffectAhead).
    bool ReadEffectAhead() { return device && device->ReadEffectAhead(); }
    // `volume` scales the bank's; the sound starts after `delay` seconds, `startTime` seconds in. It is dropped when
    // its cap or its spacing forbids it. An unknown name is an error, here and below.
    void Play(std::string_view name, float volume = 1, float delay = 0, float startTime = 0);
    // Also true of a sound that is waiting out its delay.
    bool IsPlaying(std::string_view name) const;
    void Stop(std::string_view name);
    // Muted effects run their course unheard, so the switch changes no answer.
    void MuteEffects(bool mute);

    // Starts from the first track. Does nothing while music is disabled.
    void PlayPlaylist(std::string_view name);
    // A paused playlist still counts as playing.
    bool IsPlaylistPlaying() const { return playlist != nullptr; }
    // The pause holds until it is lifted, even over a playlist that starts meanwhile.
    void PauseMusic(float fadeSeconds = 0);
    void ResumeMusic(float fadeSeconds = 0);
    // Disabling stops the playlist; enabling does not start one.
    void EnableMusic(bool enable);

    // Hears the name of each playlist that starts and each effect that starts unmuted, with its volume: an
    // effect's as the speaker gets it (the bank's scaled by the caller's), a playlist's its own.
    std::function<void(std::string_view name, float volume)> onPlayed;

private:
    struct Effect {
        SoundBank::Sound settings;
        std::string_view name;
        int deviceId = 0;
        double lastStart = -std::numeric_limits<double>::infinity();
    };

    struct Voice {
        // Null while the voice is free.
        const Effect* effect = nullptr;
        bool started = false;
        float volume = 1;
        float startTime = 0;
        double start = 0;
        double end = 0;
    };

    void Start(Voice& voice);
    void Silence(const Voice& voice);
    int IndexOf(const Voice& voice) const { return static_cast<int>(&voice - voices.data()); }
    void StartTrack(std::size_t index);
    void FadeMusic(float target, float seconds);
    void StepMusic(float seconds);
    void ApplyMusicLevel();

    std::unique_ptr<AudioDevice> device;
    std::map<std::string, Effect, std::less<>> effects;
    std::map<std::string, SoundBank::Playlist, std::less<>> playlists;
    std::array<Voice, AudioDevice::voiceCount> voices;
    double now = 0;
    bool suspended = false;
    bool effectsMuted = false;

    bool musicEnabled = true;
    const SoundBank::Playlist* playlist = nullptr;
    std::size_t track = 0;
    // From 0 (paused) to 1; it moves towards the target by `fadeSpeed` a second.
    float fade = 1;
    float fadeTarget = 1;
    float fadeSpeed = 0;
};

}  // namespace engine
