#include "engine/render/Sprite.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/content/ContentLibrary.h"

namespace engine {
namespace {

// The numbers in an attribute of the root element, up to the first word that is not one; empty when it is not
// there. Every picture a start names comes through here, so the numbers are read in place rather than through a
// stream.
std::vector<float> Numbers(std::string_view rootElement, std::string_view attribute) {
    const std::string opening = fmt::format(" {}=\"", attribute);
    const auto start = rootElement.find(opening);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = rootElement.substr(start + opening.size());
    const std::string value(rest.substr(0, rest.find('"')));
    std::vector<float> numbers;
    for (const char* at = value.c_str();;) {
        while (std::isspace(static_cast<unsigned char>(*at))) ++at;
        char* end = nullptr;
        const float number = std::strtof(at, &end);
        if (end == at) return numbers;
        numbers.push_back(number);
        at = end;
    }
}

std::optional<SortingLayer> FindLayer(std::string_view name) {
    const auto& layers = Engine::Current().Settings().sortingLayers;
    const auto found = algo::Find(layers, name, &EngineSettings::Layer::name);
    if (found == layers.end()) return std::nullopt;
    return SortingLayer{static_cast<int>(found - layers.begin())};
}

}  // namespace

std::optional<SpriteInfo> ReadSpriteInfo(std::string_view name, const std::string& file) {
    std::ifstream stream(file);
    if (!stream) return std::nullopt;
    std::string root;
    while (std::getline(stream, root, '>') && root.find("<svg") == std::string::npos) continue;
    return SpriteInfoOf(name, file, root);
}

SpriteInfo SpriteInfoOf(std::string_view name, const std::string& file, std::string_view root) {
    const auto width = Numbers(root, "width");
    const auto height = Numbers(root, "height");
    if (width.size() != 1 || height.size() != 1 || width[0] < 1 || height[0] < 1)
        throw ContentError(fmt::format("content/art/{}.svg:1: the svg element needs a width and a height", name));

    SpriteInfo info{std::string(name), file, {width[0], height[0]}};
    if (const auto pivot = Numbers(root, "data-pivot"); pivot.size() == 2)
        info.pivot = Vec2(pivot[0], info.size.y - pivot[1]) / info.size;
    if (const auto border = Numbers(root, "data-border"); border.size() == 4) {
        info.borderMin = {border[0], border[3]};
        info.borderMax = {border[2], border[1]};
    }
    return info;
}

Sprite Sprite::Find(std::string_view name) {
    Sprite sprite;
    sprite.info = Engine::Current().GetContent().FindSprite(name);
    return sprite;
}

void ReadContent(const ContentNode& node, Sprite& value) {
    value = node.IsNull() ? nullptr : Sprite::Find(node.Scalar());
    if (!value && !node.IsNull()) node.Fail(fmt::format("there is no sprite \"{}\"", node.text));
}

SortingLayer SortingLayer::Named(std::string_view name) {
    if (const auto layer = FindLayer(name)) return *layer;
    throw std::invalid_argument(fmt::format("there is no sorting layer \"{}\"", name));
}

void ReadContent(const ContentNode& node, SortingLayer& value) {
    const auto layer = FindLayer(node.Scalar());
    if (!layer) node.Fail(fmt::format("there is no sorting layer \"{}\"", node.text));
    value = *layer;
}

}  // namespace engine
