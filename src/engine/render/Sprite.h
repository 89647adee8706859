#pragma once

#include <string>

#include "engine/content/Describe.h"

namespace engine {

// What an SVG file under content/art says of itself. Sizes are design units.
struct SpriteInfo {
    std::string name;
    std::string file;
    Vec2 size{0};
    // 0..1 from the bottom left.
    Vec2 pivot{0.5f};
    // The nine-slice border: left and bottom, right and top.
    Vec2 borderMin{0};
    Vec2 borderMax{0};
    // The file is still on its way, as a web page's later pictures are: nothing is drawn of it until it is there.
    bool comesLater = false;

    bool HasBorder() const { return borderMin + borderMax != Vec2(0); }
};

// Empty when there is no such file.
std::optional<SpriteInfo> ReadSpriteInfo(std::string_view name, const std::string& file);
// From the text of the file's svg element, from "<svg" up to its ">".
SpriteInfo SpriteInfoOf(std::string_view name, const std::string& file, std::string_view root);

// A handle to a picture, or to none. Content names it by its path under art/: "icons/coin".
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    // Empty when there is no such file.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return info != nullptr; }
    const SpriteInfo* Info() const { return info; }
    Vec2 Size() const { return info ? info->size : Vec2(0); }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteInfo* info = nullptr;
};
void ReadContent(const ContentNode& node, Sprite& value);

// One of the sorting layers of the engine's settings. Content gives its name.
struct SortingLayer {
    // Throws for an unknown name.
    static SortingLayer Named(std::string_view name);
    bool operator==(const SortingLayer&) const = default;

    int index = 0;
};
void ReadContent(const ContentNode& node, SortingLayer& value);

}  // namespace engine
