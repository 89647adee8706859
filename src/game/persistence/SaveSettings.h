#pragma once

#include "game/Prelude.h"
#include "game/base/persistence/format/SerializationExtensions.h"

namespace game {

// Where the save store keeps its text and how that is packed. Changing any of it makes every existing
// save unreadable.
struct SaveSettings {
    // Unusable key material means no encryption. Throws when a key is missing or not Base64.
    SerializationExtensions::Layers GetLayers() const;

    void Check() const;
    static constexpr void Describe(auto& d) {
        FIELDS(d, SaveStats, compressed, encrypted);
        REQUIRED_FIELDS(d, SaveKey, AppKey);
    }

    // The preference that holds the text.
    std::string SaveStats = "Secrets";
    // The word that AppKey is masked with.
    std::string SaveKey;
    std::string AppKey;
    bool compressed = true;
    bool encrypted = true;
};

}  // namespace game
