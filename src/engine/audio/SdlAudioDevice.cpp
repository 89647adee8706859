#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Algorithms.h"
#include "engine/core/HushedLibraries.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int sampleRate = 44100;
constexpr int channelCount = 2;
constexpr Uint32 bytesPerFrame = channelCount * sizeof(Sint16);
// 23 ms: a tap still feels immediate, and a busy machine does not crackle.
constexpr int bufferFrames = 1024;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlAudioDevice final : public AudioDevice {
public:
    // Takes over a mixer that is already open.
    SdlAudioDevice(std::filesystem::path soundFolder, bool effectsComeLater)
        : folder(std::move(soundFolder)), effectsComeLater(effectsComeLater) {
        Mix_AllocateChannels(voiceCount);
        Mix_VolumeMusic(0);
    }

    ~SdlAudioDevice() override {
        Mix_HaltChannel(-1);
        music.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The samples are read when the effect is first played, and kept: most effects are never heard in a session.
    // The web page fetches the effects after the game has started, so there one may not be there yet: it is silent
    // until it has come.
    int LoadEffect(std::string_view name) override {
        effects.push_back({std::string(name)});
        // Where the effects come later, their files are not looked for now: the start would pay for nothing.
        if (!effectsComeLater && !Exists(EffectPathOf(name))) {
            Log::Error(fmt::format("Cannot play {}: there is no such file", PathOf(name).string()));
            effects.back().read = true;
        }
        return static_cast<int>(effects.size()) - 1;
    }

    void PlayEffect(int voice, int effect, float volume, float startTime) override {
        // The mixer's thread reads the voice's excerpt for as long as the voice plays.
        Mix_HaltChannel(voice);
        Effect& whole = effects.at(effect);
        if (!whole.read) {
            if (!Exists(EffectPathOf(whole.name))) return;
            Read(whole);
        }
        const std::size_t skipped = static_cast<std::size_t>(startTime * sampleRate) * bytesPerFrame;
        if (skipped >= whole.samples.size()) return;
        Mix_Chunk& excerpt = excerpts.at(voice);
        excerpt = {0, whole.samples.data() + skipped, static_cast<Uint32>(whole.samples.size() - skipped),
                   static_cast<Uint8>(MixerVolume(volume))};
        Mix_PlayChannel(voice, &excerpt, 0);
    }

    void StopEffect(int voice) override { Mix_HaltChannel(voice); }
    void SetEffectsPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

    void PlayTrack(std::string_view name, bool loop) override {
        music.reset();
        awaited.clear();
        const std::filesystem::path file = TrackPathOf(name);
        // The web page fetches the music after the game has started, so a track may not be there yet: until it is,
        // the game plays on in silence.
        if (!Exists(file)) {
            Log::Info(fmt::format("{} is not here yet; the music starts when it is", file.string()));
            awaited = {folder / fmt::format("{}.ogg", name), PathOf(name)};
            return;
        }
        music.reset(Mix_LoadMUS(file.c_str()));
        if (music && Mix_PlayMusic(music.get(), loop ? -1 : 1) == 0) return;
        ReportUnreadable(file);
        music.reset();
    }

    // A track that could not be read never ends, or it would be tried and reported again every frame. One that was
    // not there yet ends its silence once it has come, so that it is played.
    bool TrackEnded() const override {
        if (!awaited.empty()) return algo::AnyOf(awaited, [](const auto& file) { return Exists(file); });
        return music && !Mix_PlayingMusic();
    }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void SetMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    struct Effect {
        std::string name;
        // In the mixer's format. Moving the effect keeps the samples where they are, so a voice may go on playing.
        std::vector<Uint8> samples;
        bool read = false;
    };

    // Converts to exactly the mixer's format, without the slack that converting in place would leave allocated.
    void Read(Effect& effect) const {
        effect.read = true;
        if (const std::filesystem::path compressed = CompressedPathOf(effect.name); Exists(compressed))
            return ReadCompressed(effect, compressed);
        SDL_AudioSpec spec{};
        Uint8* wav = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(PathOf(effect.name).string().c_str(), &spec, &wav, &length))
            return ReportUnreadable(PathOf(effect.name));
        SDL_AudioStream* const stream =
            SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channelCount, sampleRate);
        const bool converted = stream && SDL_AudioStreamPut(stream, wav, static_cast<int>(length)) == 0 &&
                               SDL_AudioStreamFlush(stream) == 0;
        SDL_FreeWAV(wav);
        if (converted) {
            effect.samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / bytesPerFrame *
                                  bytesPerFrame);
            const int got = SDL_AudioStreamGet(stream, effect.samples.data(), static_cast<int>(effect.samples.size()));
            effect.samples.resize(static_cast<std::size_t>(std::max(got, 0)) / bytesPerFrame * bytesPerFrame);
        }
        if (stream) SDL_FreeAudioStream(stream);
        if (!converted) ReportUnreadable(PathOf(effect.name));
    }

    // The mixer decodes Ogg Vorbis into its own format, which no change was allowed to when it opened.
    static void ReadCompressed(Effect& effect, const std::filesystem::path& file) {
        Mix_Chunk* const chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) return ReportUnreadable(file);
        effect.samples.assign(chunk->abuf, chunk->abuf + chunk->alen / bytesPerFrame * bytesPerFrame);
        Mix_FreeChunk(chunk);
    }

    static bool Exists(const std::filesystem::path& file) {
        std::error_code ignored;
        return std::filesystem::exists(file, ignored);
    }

    std::filesystem::path PathOf(std::string_view name) const { return folder / fmt::format("{}.wav", name); }
    // Effects and tracks may come as Ogg Vorbis instead, as the web build ships them to keep the download small.
    std::filesystem::path CompressedPathOf(std::string_view name) const { return folder / fmt::format("{}.ogg", name); }
    std::filesystem::path EffectPathOf(std::string_view name) const {
        const std::filesystem::path compressed = CompressedPathOf(name);
        return Exists(compressed) ? compressed : PathOf(name);
    }
    std::filesystem::path TrackPathOf(std::string_view name) const { return EffectPathOf(name); }

    static void ReportUnreadable(const std::filesystem::path& file) {
        Log::Error(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
    }

    std::filesystem::path folder;
    bool effectsComeLater;
    std::vector<Effect> effects;
    // The files that the track asked for last may come as, while it is not there yet.
    std::vector<std::filesystem::path> awaited;
    // What each voice plays: a window on an effect's samples, which it does not own.
    std::array<Mix_Chunk, voiceCount> excerpts{};
    // Streamed from its file.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
};

bool OpenMixer() {
    const HushedLibraries hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No change of format is allowed: SDL converts for the hardware, so an offset in seconds is a known byte count.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channelCount, bufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(const std::filesystem::path& soundFolder, bool effectsComeLater) {
    return OpenMixer() ? std::make_unique<SdlAudioDevice>(soundFolder, effectsComeLater) : nullptr;
}

}  // namespace engine
