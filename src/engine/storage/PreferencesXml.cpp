#include "engine/storage/PreferencesXml.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/text/NumberText.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using Value = Preferences::Value;

// In the order of the alternatives of Value.
constexpr std::array kTypeNames{"int", "float", "string"};

bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ';
}

bool NeedsEscaping(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsControl) || !utf8::IsValid(text);
}

std::string Escape(std::string_view text) {
    std::string out;
    for (const char byte : text) {
        if (IsControl(byte) || byte == '%' || static_cast<unsigned char>(byte) > '~') {
            out += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        } else {
            out += byte;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const std::string_view hex = text.substr(i + 1, 2);
        unsigned char byte = 0;
        if (std::from_chars(hex.data(), hex.data() + hex.size(), byte, 16).ptr - hex.data() != 2) return std::nullopt;
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

std::string TextOf(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* number = std::get_if<float>(&value)) return RoundTripText(*number);
    return std::get<std::string>(value);
}

std::optional<Value> ValueOf(std::string_view type, const std::string& text) {
    if (type == "int") return ParseInt(text);
    if (type == "float") return ParseFloat(text);
    if (type == "string") return text;
    return std::nullopt;
}

bool IsTypeName(std::string_view name) {
    return std::find(kTypeNames.begin(), kTypeNames.end(), name) != kTypeNames.end();
}

// False for an entry that names no key or no type. One whose value does not read is noted and left out.
bool ReadEntry(pugi::xml_node entry, Preferences::Values& values, std::vector<std::string>* unreadable) {
    if (!entry.attribute("key") || !IsTypeName(entry.name())) return false;
    std::optional<std::string> key = entry.attribute("key").value();
    std::optional<std::string> text = entry.text().get();
    if (entry.attribute("escaped").as_bool()) {
        key = Unescape(*key);
        text = Unescape(*text);
    }
    if (!key) return false;
    std::optional<Value> value = text ? ValueOf(entry.name(), *text) : std::nullopt;
    if (!value) {
        if (unreadable) unreadable->push_back(std::move(*key));
        return true;
    }
    values.insert_or_assign(std::move(*key), std::move(*value));
    return true;
}

}  // namespace

std::string PreferencesToXml(const Preferences::Values& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("preferences");
    for (const auto& [key, value] : values) {
        const std::string text = TextOf(value);
        const bool escaped = NeedsEscaping(key) || NeedsEscaping(text);
        pugi::xml_node entry = root.append_child(kTypeNames[value.index()]);
        entry.append_attribute("key") = escaped ? Escape(key).c_str() : key.c_str();
        if (escaped) entry.append_attribute("escaped") = true;
        entry.text() = escaped ? Escape(text).c_str() : text.c_str();
    }
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return std::move(out).str();
}

std::optional<Preferences::Values> PreferencesFromXml(std::string_view xml, std::vector<std::string>* unreadable) {
    pugi::xml_document document;
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8)) return std::nullopt;
    const pugi::xml_node root = document.child("preferences");
    if (!root) return std::nullopt;

    Preferences::Values values;
    for (const pugi::xml_node entry : root.children()) {
        if (entry.type() == pugi::node_element && !ReadEntry(entry, values, unreadable)) return std::nullopt;
    }
    return values;
}

}  // namespace engine
