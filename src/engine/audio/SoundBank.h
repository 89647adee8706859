// Which sounds and playlists exist and how each is mixed, as read from content/sounds/bank.yaml. It holds no
// samples, so the game can tell what is playing on a machine that has no sound device.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Describe.h"
#include "engine/core/OrderedMap.h"

namespace engine {

struct SoundBank {
    struct Sound {
        float volume = 1;
        // Seconds.
        float length = 0;
        // How many may sound at once; one more is dropped.
        int cap = 2;
        // The least time between two starts, in seconds. Copies that start together would only add up to a loud one.
        float spacing = 0.05f;

        static constexpr void Describe(auto& d) { FIELDS(d, volume, length, cap, spacing); }
    };

    struct Playlist {
        float volume = 1;
        // Played in order, round and round. A single track loops without a gap.
        std::vector<std::string> tracks;

        static constexpr void Describe(auto& d) { FIELDS(d, volume, tracks); }
    };

    OrderedMap<std::string, Sound> sounds;
    OrderedMap<std::string, Playlist> playlists;

    static constexpr void Describe(auto& d) { FIELDS(d, sounds, playlists); }
};

}  // namespace engine
