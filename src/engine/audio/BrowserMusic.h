// The web build's music, played by the browser itself: a track is decoded whole once, off the page's thread, at the
// output's own rate, and played from that through the output that the mixer opened, with a gain for its volume. The
// page's thread then does nothing for the music while it plays, where the mixer would decode and resample every
// block of it there. A browser that cannot decode the track says so, and the mixer plays it instead.
#pragma once

#ifdef __EMSCRIPTEN__

#include <filesystem>

namespace engine {

class BrowserMusic {
public:
    // Whether this browser decodes Ogg Vorbis, which the web build's tracks are, and there is an output to play to.
    static bool CanPlay();

    BrowserMusic();
    ~BrowserMusic();
    BrowserMusic(const BrowserMusic&) = delete;
    BrowserMusic& operator=(const BrowserMusic&) = delete;

    // Replaces the track. It sounds once it is decoded, unless the music is paused by then. False when the file could
    // not be read at all.
    bool Play(const std::filesystem::path& file, bool loop);
    void Stop();
    // A track that does not loop has ended once it has played through; a track that plays on is neither.
    bool Ended() const;
    // The browser could not decode the track.
    bool Failed() const;
    // From 0 to 1, as the mixer's volume.
    void SetVolume(float volume);
    // Paused, the track holds where it is, and goes on from there.
    void SetPaused(bool paused);
};

}  // namespace engine

#endif
