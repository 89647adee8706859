#pragma once

#include "engine/content/Describe.h"

namespace engine {

// What content/settings/engine.yaml tells the engine about the game it carries.
struct EngineSettings {
    struct Layer {
        std::string name;
        // Among equal orders, what stands lower on the screen is drawn in front.
        bool sortByHeight = false;

        static constexpr void Describe(auto& d) { FIELDS(d, name, sortByHeight); }
    };

    Vec2 designSize{1080, 1920};
    // Design units in one world unit.
    float unitSize = 50;
    // In build order; each is content/scenes/<name>.yaml.
    std::vector<std::string> scenes;
    // Back to front.
    std::vector<Layer> sortingLayers;
    OrderedMap<std::string, int> objectLayers;
    OrderedMap<std::string, Color> palette;
    // What "<sprite=N>" shows in a text.
    std::vector<std::string> textIcons;

    static constexpr void Describe(auto& d) {
        FIELDS(d, designSize, unitSize, scenes, objectLayers, palette, textIcons);
        REQUIRED_FIELDS(d, sortingLayers);
    }
};

}  // namespace engine
