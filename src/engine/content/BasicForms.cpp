// The content forms of the engine's plain values.

#include <charconv>

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/content/Content.h"
#include "engine/content/ContentLibrary.h"

namespace engine {
namespace {

template <class Vector>
void ReadVector(const ContentNode& node, Vector& value) {
    if (node.IsScalar()) {
        value = Vector(node.As<float>());
        return;
    }
    const auto& items = node.List();
    if (items.size() < 2 || items.size() > static_cast<std::size_t>(Vector::length()))
        node.Fail(fmt::format("one number or a list of {} is expected", Vector::length()));
    value = Vector(0);
    for (std::size_t i = 0; i < items.size(); ++i) value[static_cast<int>(i)] = items[i].As<float>();
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

void ReadContent(const ContentNode& node, Vec2& value) {
    ReadVector(node, value);
}

void ReadContent(const ContentNode& node, Vec3& value) {
    ReadVector(node, value);
}

void ReadContent(const ContentNode& node, Rect& value) {
    const auto numbers = node.As<std::vector<float>>();
    if (numbers.size() != 4) node.Fail("a rectangle is [minX, minY, maxX, maxY]");
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ReadContent(const ContentNode& node, Color& value) {
    const std::optional<Color> color = ParseColor(node.Scalar());
    if (!color) node.Fail(fmt::format("\"{}\" is not \"#rrggbb\", \"#rrggbbaa\" or a palette name", node.text));
    value = *color;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (const Color* named = Engine::Current().Settings().palette.Find(text)) return *named;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned digits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Color::Hex(digits);
    return Color::Hex(digits >> 8).WithAlpha(static_cast<float>(digits & 255) / 255);
}

void ReadContent(const ContentNode& node, Curve& value) {
    const auto& items = node.List();
    std::vector<Curve::Key>& keys = value.keys;
    keys.clear();
    for (const ContentNode& item : items) {
        auto numbers = item.As<std::vector<float>>();
        if (numbers.size() != 2 && numbers.size() != 4)
            item.Fail("a key is [time, value] or [time, value, inTangent, outTangent]");
        if (!keys.empty() && numbers[0] <= keys.back().time) item.Fail("the keys' times must rise");
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (items[i].children.size() == 4) continue;
        if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
    }
}

void ReadContent(const ContentNode& node, Gradient& value) {
    value.keys.clear();
    for (const ContentNode& item : node.List()) {
        if (item.List().size() != 2) item.Fail("a key is [time, colour]");
        value.keys.push_back({item.children[0].As<float>(), item.children[1].As<Color>()});
    }
}

void ReadContent(const ContentNode& node, DateTime& value) {
    const std::optional<DateTime> time = DateTime::FromXml(node.Scalar());
    if (!time) node.Fail("a date such as 2026-01-05T09:00:00Z is expected");
    value = *time;
}

void ReadContent(const ContentNode& node, TemplatePath& value) {
    value.path = node.IsNull() ? "" : node.Scalar();
    if (value.path.empty()) return;
    ContentLibrary& library = Engine::Current().GetContent();
    if (!library.Exists(value.path)) node.Fail(fmt::format("there is no template \"{}\"", value.path));
    library.NoteTemplate(value.path);
}

}  // namespace engine
