#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/BrowserMusic.h"
#include "engine/core/Algorithms.h"
#include "engine/core/HushedLibraries.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

// The rate the mixer asks for. A browser's output runs at a rate of its own, most often 48 kHz, and there the mixer
// opens at that rate instead: SDL would otherwise resample every block of it on the page's thread.
constexpr int askedRate = 44100;
#ifdef __EMSCRIPTEN__
constexpr int allowedChanges = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE;
#else
constexpr int allowedChanges = 0;
#endif
constexpr Uint16 sampleFormat = AUDIO_S16SYS;
constexpr int channelCount = 2;
constexpr Uint32 bytesPerFrame = channelCount * sizeof(Sint16);
// 23 ms: a tap still feels immediate, and a busy machine does not crackle.
constexpr int bufferFrames = 1024;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlAudioDevice final : public AudioDevice {
public:
    // Takes over a mixer that is already open, at `sampleRate` frames a second.
    SdlAudioDevice(std::filesystem::path soundFolder, bool effectsComeLater, int sampleRate)
        : folder(std::move(soundFolder)), effectsComeLater(effectsComeLater), sampleRate(sampleRate) {
        Mix_AllocateChannels(voiceCount);
        Mix_VolumeMusic(0);
    }

    ~SdlAudioDevice() override {
        Mix_HaltChannel(-1);
        music.reset();
#ifdef __EMSCRIPTEN__
        // Before the output that it plays through closes.
        browserMusic.Stop();
#endif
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
        const std::size_t skipped =
            static_cast<std::size_t>(static_cast<double>(startTime) * sampleRate) * bytesPerFrame;
        if (skipped >= whole.samples.size()) return;
        Mix_Chunk& excerpt = excerpts.at(voice);
        excerpt = {0, whole.samples.data() + skipped, static_cast<Uint32>(whole.samples.size() - skipped),
                   static_cast<Uint8>(MixerVolume(volume))};
        Mix_PlayChannel(voice, &excerpt, 0);
    }

    bool ReadEffectAhead() override {
        for (Effect& effect : effects) {
            if (effect.read || !Exists(EffectPathOf(effect.name))) continue;
            Read(effect);
            return true;
        }
        return false;
    }

    void StopEffect(int voice) override {
        Mix_HaltChannel(voice);
    }
    void SetEffectsPaused(bool paused) override {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }

    void PlayTrack(std::string_view name, bool loop) override {
        music.reset();
        awaited.clear();
#ifdef __EMSCRIPTEN__
        browserMusic.Stop();
        inBrowser = false;
#endif
        const std::filesystem::path file = TrackPathOf(name);
        // The web page fetches the music after the game has started, so a track may not be there yet: until it is,
        // the game plays on in silence.
        if (!Exists(file)) {
            Log::Info(fmt::format("{} is not here yet; the music starts when it is", file.string()));
            awaited = {folder / fmt::format("{}.ogg", name), PathOf(name)};
            return;
        }
#ifdef __EMSCRIPTEN__
        if (file.extension() == ".ogg" && BrowserMusic::CanPlay() && browserMusic.Play(file, loop)) {
            inBrowser = true;
            track = {file, loop};
            return;
        }
#endif
        PlayInMixer(file, loop);
    }

    // A track that could not be read never ends, or it would be tried and reported again every frame. One that was
    // not there yet ends its silence once it has come, so that it is played. One that the browser could not decode
    // goes to the mixer as soon as that is known.
    bool TrackEnded() override {
        if (!awaited.empty()) return algo::AnyOf(awaited, [](const auto& file) { return Exists(file); });
#ifdef __EMSCRIPTEN__
        if (inBrowser && browserMusic.Failed()) {
            inBrowser = false;
            PlayInMixer(track.file, track.loop);
            SetMusicPaused(musicPaused);
            return false;
        }
        if (inBrowser) return browserMusic.Ended();
#endif
        return music && !Mix_PlayingMusic();
    }
    void SetMusicVolume(float volume) override {
        Mix_VolumeMusic(MixerVolume(volume));
#ifdef __EMSCRIPTEN__
        browserMusic.SetVolume(volume);
#endif
    }
    void SetMusicPaused(bool paused) override {
        musicPaused = paused;
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
#ifdef __EMSCRIPTEN__
        browserMusic.SetPaused(paused);
#endif
    }

private:
    struct Effect {
        std::string name;
        // In the mixer's format. Moving the effect keeps the samples where they are, so a voice may go on playing.
        std::vector<Uint8> samples;
        bool read = false;
    };

    // The mixer reads WAV and Ogg Vorbis alike, converted to its own format and rate whole, so an effect at another
    // rate keeps every sample of its length. The samples are copied out to exactly their size, without the slack that
    // the mixer's conversion in place leaves allocated.
    // The decoder reads its file a few bytes at a time and seeks about in it to find its length, so the file is
    // read whole first and decoded from memory: in a web page each read of a file is a call into the page's script.
    void Read(Effect& effect) const {
        effect.read = true;
        const std::filesystem::path file = EffectPathOf(effect.name);
        const std::optional<std::string> bytes = ReadFile(file);
        if (!bytes) return Log::Error(fmt::format("Cannot play {}: it cannot be read", file.string()));
        if (bytes->empty()) return Log::Error(fmt::format("Cannot play {}: it is empty", file.string()));
        Mix_Chunk* const chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE);
        if (!chunk) return ReportUnreadable(file);
        effect.samples.assign(chunk->abuf, chunk->abuf + chunk->alen / bytesPerFrame * bytesPerFrame);
        Mix_FreeChunk(chunk);
    }

    void PlayInMixer(const std::filesystem::path& file, bool loop) {
        music.reset(Mix_LoadMUS(file.c_str()));
        if (music && Mix_PlayMusic(music.get(), loop ? -1 : 1) == 0) return;
        ReportUnreadable(file);
        music.reset();
    }

    static bool Exists(const std::filesystem::path& file) {
        std::error_code ignored;
        return std::filesystem::exists(file, ignored);
    }

    std::filesystem::path PathOf(std::string_view name) const {
        return folder / fmt::format("{}.wav", name);
    }
    // Effects and tracks may come as Ogg Vorbis instead, as the web build ships them to keep the download small.
    std::filesystem::path CompressedPathOf(std::string_view name) const {
        return folder / fmt::format("{}.ogg", name);
    }
    std::filesystem::path EffectPathOf(std::string_view name) const {
        const std::filesystem::path compressed = CompressedPathOf(name);
        return Exists(compressed) ? compressed : PathOf(name);
    }
    std::filesystem::path TrackPathOf(std::string_view name) const {
        return EffectPathOf(name);
    }

    static void ReportUnreadable(const std::filesystem::path& file) {
        Log::Error(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
    }

    std::filesystem::path folder;
    bool effectsComeLater;
    int sampleRate;
    std::vector<Effect> effects;
    // The files that the track asked for last may come as, while it is not there yet.
    std::vector<std::filesystem::path> awaited;
    // What each voice plays: a window on an effect's samples, which it does not own.
    std::array<Mix_Chunk, voiceCount> excerpts{};
    // Streamed from its file.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
    bool musicPaused = false;
#ifdef __EMSCRIPTEN__
    // Where the browser plays the track, the mixer plays none.
    BrowserMusic browserMusic;
    bool inBrowser = false;
    struct Track {
        std::filesystem::path file;
        bool loop = false;
    } track;
#endif
};

// Answers the rate that the mixer opened at, or nothing when it could not open. No change of format or channels is
// allowed, so SDL converts those for the hardware, and an offset in seconds is a known byte count at that rate. A
// mixer that is already open keeps its rate.
std::optional<int> OpenMixer() {
    const HushedLibraries hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::nullopt;
    if (Mix_OpenAudioDevice(askedRate, sampleFormat, channelCount, bufferFrames, nullptr, allowedChanges) == 0) {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        if (Mix_QuerySpec(&rate, &format, &channels) != 0 && rate > 0 && format == sampleFormat &&
            channels == channelCount)
            return rate;
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::nullopt;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(const std::filesystem::path& soundFolder, bool effectsComeLater) {
    const std::optional<int> rate = OpenMixer();
    return rate ? std::make_unique<SdlAudioDevice>(soundFolder, effectsComeLater, *rate) : nullptr;
}

}  // namespace engine
