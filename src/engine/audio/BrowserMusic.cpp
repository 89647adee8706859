#ifdef __EMSCRIPTEN__

#include "engine/audio/BrowserMusic.h"

#include <emscripten.h>

namespace engine {

namespace {

// The player lives in the page as Module.islekeepMusic, where the browser test can look at it. It plays on the audio
// context that SDL's output opened, which the page wakes at the first gesture, so the music waits for that as the
// effects do. `asked` counts the tracks asked for: a decoding that ends after another track was asked for is let go.
EM_JS(void, InstallPlayer, (), {
    if (Module.islekeepMusic) return;
    var music = {
        asked : 0,
        buffer : null,
        source : null,
        gain : null,
        context : null,
        loop : false,
        paused : true,
        volume : 0,
        // Seconds into the track where it stands while nothing plays it, and the context's time at which the playing
        // source was at the track's start.
        at : 0,
        zero : 0,
        // 'none', 'decoding', 'ready', 'ended' or 'failed'.
        state : 'none'
    };
    music.output = function() {
        var context = Module.SDL2 && Module.SDL2.audioContext;
        if (!context || context.state == 'closed') return null;
        if (!music.gain || music.context != context) {
            music.context = context;
            music.gain = context.createGain();
            music.gain.connect(context.destination);
        }
        music.gain.gain.value = music.volume;
        return music.gain;
    };
    music.position = function() {
        if (!music.source) return music.at;
        var played = Math.max(0, music.context.currentTime - music.zero);
        var length = music.buffer.duration;
        return music.loop ? played % length : Math.min(played, length);
    };
    music.halt = function() {
        if (!music.source) return;
        music.at = music.position();
        var source = music.source;
        music.source = null;
        source.onended = null;
        try {
            source.stop();
        } catch (error) {
        }
        source.disconnect();
    };
    music.run = function() {
        if (music.source || music.paused || music.state != 'ready') return;
        var output = music.output();
        if (!output) return;
        var source = music.context.createBufferSource();
        source.buffer = music.buffer;
        source.loop = music.loop;
        source.connect(output);
        source.onended = function() {
            if (music.source != source) return;
            music.source = null;
            music.at = music.buffer.duration;
            music.state = 'ended';
            source.disconnect();
        };
        source.start(0, music.at);
        music.zero = music.context.currentTime - music.at;
        music.source = source;
    };
    music.stop = function() {
        music.halt();
        ++music.asked;
        music.buffer = null;
        music.at = 0;
        music.state = 'none';
    };
    music.play = function(bytes, loop) {
        music.stop();
        var asked = music.asked;
        music.loop = loop;
        music.state = 'decoding';
        var failed = function(error) {
            if (asked != music.asked) return;
            music.state = 'failed';
            console.warn('The browser cannot play the music (' + (error && error.message || error) + '); ' +
                         'the game plays it itself');
        };
        var decoded = function(buffer) {
            if (asked != music.asked) return;
            music.buffer = buffer;
            music.state = 'ready';
            music.run();
        };
        try {
            var context = music.output() && music.context;
            if (!context) return failed('there is no audio output');
            // The browser hands the decoded track over on the page's thread, copying every sample as it makes the
            // buffer: at the output's rate a long track is tens of megabytes and stalls the game for a frame or more
            // on a slow phone. So the track is decoded at a third of the output's rate, which cuts that copy and what
            // the track holds to a third, and the output resamples it as it plays. Our track holds little above 8 kHz
            // (about -50 dB of the whole), which that loses; the output's resampling adds faint mirrored copies of
            // what lies below, which bring the share above 8 kHz to about -47 dB. At half the rate the hand-over still
            // took over 50 ms at times. A brighter track would want a higher rate.
            var decoder = context;
            var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
            if (Offline) {
                try {
                    decoder = new Offline(2, 1, Math.round(context.sampleRate / 3));
                } catch (error) {
                    decoder = context;
                }
            }
            // Older browsers answer only through the callbacks; newer ones also with a promise, whose refusal the
            // callback has already heard.
            var promise = decoder.decodeAudioData(bytes.buffer, decoded, failed);
            if (promise && promise.catch) promise.catch(function(){});
        } catch (error) {
            failed(error);
        }
    };
    music.setPaused = function(paused) {
        music.paused = paused;
        if (paused)
            music.halt();
        else
            music.run();
    };
    music.setVolume = function(volume) {
        music.volume = volume;
        if (music.gain) music.gain.gain.value = volume;
    };
    Module.islekeepMusic = music;
});

EM_JS(int, DecodesOggVorbis, (), {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context || !context.decodeAudioData || typeof Audio == 'undefined') return 0;
    return new Audio().canPlayType('audio/ogg; codecs=vorbis') ? 1 : 0;
});

// The file's bytes are copied out of the page's file system, since decoding takes the buffer it is given.
EM_JS(int, PlayFile, (const char* path, int loop), {
    var bytes;
    try {
        bytes = FS.readFile(UTF8ToString(path));
    } catch (error) {
        return 0;
    }
    Module.islekeepMusic.play(bytes, !!loop);
    return 1;
});

EM_JS(void, StopPlayer, (), { Module.islekeepMusic.stop(); });

EM_JS(int, PlayerState, (), {
    var state = Module.islekeepMusic.state;
    return state == 'ended' ? 1 : state == 'failed' ? 2 : 0;
});

EM_JS(void, SetPlayerVolume, (double volume), { Module.islekeepMusic.setVolume(volume); });

EM_JS(void, SetPlayerPaused, (int paused), { Module.islekeepMusic.setPaused(!!paused); });

constexpr int kEnded = 1;
constexpr int kFailed = 2;

}  // namespace

bool BrowserMusic::CanPlay() {
    return DecodesOggVorbis() != 0;
}

BrowserMusic::BrowserMusic() {
    InstallPlayer();
}

BrowserMusic::~BrowserMusic() {
    StopPlayer();
}

bool BrowserMusic::Play(const std::filesystem::path& file, bool loop) {
    return PlayFile(file.c_str(), loop ? 1 : 0) != 0;
}

void BrowserMusic::Stop() {
    StopPlayer();
}

bool BrowserMusic::Ended() const {
    return PlayerState() == kEnded;
}

bool BrowserMusic::Failed() const {
    return PlayerState() == kFailed;
}

void BrowserMusic::SetVolume(float volume) {
    SetPlayerVolume(volume);
}

void BrowserMusic::SetPaused(bool paused) {
    SetPlayerPaused(paused ? 1 : 0);
}

}  // namespace engine

#endif
