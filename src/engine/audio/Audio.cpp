/*
 * Books sounds onto a fixed set of voices and steps them by a clock of its own. `Play` claims a
 * free voice, and `Step` starts it when its delay is over and frees it when its length has run
 * out. Music has one fade level, and a change to that level, the playlist or the suspension ends
 * in `ApplyMusicLevel`, which works out volume and pause afresh.
 */
#include "engine/audio/Audio.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

auto* FindOrReport(auto& entries, std::string_view name, std::string_view kind) {
    const auto found = entries.find(name);
    if (found == entries.end()) Log::Error(fmt::format("There is no {} named \"{}\"", kind, name));
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

Audio::Audio(SoundBank bank, std::unique_ptr<AudioDevice> output) : device(std::move(output)) {
    for (const auto& [name, settings] : bank.sounds) {
        auto& [key, effect] = *effects.try_emplace(name).first;
        effect.settings = settings;
        // Views the map's own key, which stays put as long as the entry does; the bank goes when
        // the constructor is done.
        effect.name = key;
        if (device) effect.deviceId = device->LoadEffect(name);
    }
    for (const auto& [name, list] : bank.playlists) playlists.emplace(name, list);
}

void Audio::Step(float seconds) {
    if (suspended) return;
    now += seconds;
    for (Voice& voice : voices) {
        if (!voice.effect || now < voice.start) continue;
        if (!voice.started)
            Start(voice);
        else if (now >= voice.end)
            voice = {};
    }
    StepMusic(seconds);
}

void Audio::Suspend(bool suspend) {
    suspended = suspend;
    if (device) device->SetEffectsPaused(suspend);
    ApplyMusicLevel();
}

bool Audio::HasSound(std::string_view name) const {
    return effects.contains(name);
}

void Audio::Play(std::string_view name, float volume, float delay, float startTime) {
    Effect* effect = FindOrReport(effects, name, "sound");
    if (!effect || suspended || startTime >= effect->settings.length) return;

    const double start = now + std::max(delay, 0.0f);
    // The gap is measured both ways, as a delayed sound may have put `lastStart` in the future:
    // with a spacing of 0.1 and a last start at 5.0, a sound due at 4.95 is dropped.
    if (std::max(start - effect->lastStart, effect->lastStart - start) < effect->settings.spacing) return;
    if (std::count_if(voices.begin(), voices.end(), [&](const Voice& voice) { return voice.effect == effect; }) >=
        effect->settings.cap)
        return;
    const auto voice = std::find_if(voices.begin(), voices.end(), [](const Voice& each) { return !each.effect; });
    if (voice == voices.end()) return;

    // Set only once nothing can refuse the sound, so dropped ones do not hold back the next.
    effect->lastStart = start;
    *voice = {.effect = effect, .volume = volume, .startTime = std::max(startTime, 0.0f), .start = start};
    if (start <= now) Start(*voice);
}

bool Audio::IsPlaying(std::string_view name) const {
    const Effect* effect = FindOrReport(effects, name, "sound");
    return effect &&
           std::any_of(voices.begin(), voices.end(), [&](const Voice& voice) { return voice.effect == effect; });
}

void Audio::Stop(std::string_view name) {
    Effect* effect = FindOrReport(effects, name, "sound");
    if (!effect) return;
    // Forgets the last start, so that the sound can be played again at once despite its spacing.
    effect->lastStart = Effect{}.lastStart;
    for (Voice& voice : voices) {
        if (voice.effect != effect) continue;
        Silence(voice);
        voice = {};
    }
}

void Audio::MuteEffects(bool mute) {
    effectsMuted = mute;
    if (!mute) return;
    for (const Voice& voice : voices) Silence(voice);
}

void Audio::Start(Voice& voice) {
    const Effect& effect = *voice.effect;
    voice.started = true;
    // Set even when muted, so that the voice is freed on time: at 10, a length of 3 entered 1
    // second in ends at 12.
    voice.end = now + effect.settings.length - voice.startTime;
    if (effectsMuted) return;
    const float volume = std::clamp(voice.volume * effect.settings.volume, 0.0f, 1.0f);
    if (device) device->PlayEffect(IndexOf(voice), effect.deviceId, volume, voice.startTime);
    if (onPlayed) onPlayed(effect.name, volume);
}

void Audio::Silence(const Voice& voice) {
    if (device && voice.started) device->StopEffect(IndexOf(voice));
}

void Audio::PlayPlaylist(std::string_view name) {
    const SoundBank::Playlist* found = FindOrReport(playlists, name, "playlist");
    if (!found || found->tracks.empty() || !musicEnabled) return;
    playlist = found;
    StartTrack(0);
    if (onPlayed) onPlayed(name, found->volume);
}

void Audio::PauseMusic(float fadeSeconds) {
    FadeMusic(0, fadeSeconds);
}

void Audio::ResumeMusic(float fadeSeconds) {
    FadeMusic(1, fadeSeconds);
}

void Audio::EnableMusic(bool enable) {
    musicEnabled = enable;
    if (!enable) playlist = nullptr;
    ApplyMusicLevel();
}

void Audio::StartTrack(std::size_t index) {
    // Wraps to the first track: with three, an index of 3 gives 0. The playlist must be set and
    // have tracks, which `PlayPlaylist` sees to.
    track = index % playlist->tracks.size();
    if (device) device->PlayTrack(playlist->tracks[track], playlist->tracks.size() == 1);
    ApplyMusicLevel();
}

void Audio::FadeMusic(float target, float seconds) {
    // The speed is for the whole range, so a fade from 0.5 to 0 over 2 seconds takes only 1.
    fadeTarget = target;
    if (seconds > 0)
        fadeSpeed = 1 / seconds;
    else
        fade = target;
    ApplyMusicLevel();
}

void Audio::StepMusic(float seconds) {
    if (fade != fadeTarget) {
        const float step = fadeSpeed * seconds;
        // The limit lands the level exactly on the target, so that the comparison above can end
        // the fade.
        fade = fade < fadeTarget ? std::min(fade + step, fadeTarget) : std::max(fade - step, fadeTarget);
        ApplyMusicLevel();
    }
    if (playlist && device && device->TrackEnded()) StartTrack(track + 1);
}

void Audio::ApplyMusicLevel() {
    if (!device) return;
    device->SetMusicVolume(playlist ? std::clamp(playlist->volume * fade, 0.0f, 1.0f) : 0);
    // A fade to 0 pauses the stream only once it gets there, so the music is heard dying away.
    device->SetMusicPaused(!playlist || suspended || fade == 0);
}

}  // namespace engine
