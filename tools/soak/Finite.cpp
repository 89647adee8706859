/*
 * Finds numbers that are not finite in two sorts of text: a view's label lines and a record's XML.
 * A view is searched line by line for suspicious spellings, with typed names let through. A record
 * is first matched to its kind, and NumberWalk then descends through the XML and the kind's type
 * description side by side, so that a text counts as a number only where the type says so. The
 * walk ends in IsNotFinite, which also judges single numbers.
 */
#include "soak/Finite.h"

#include <pugixml.hpp>
#include <regex>

#include "game/base/persistence/format/XmlValues.h"
#include "soak/Decode.h"

namespace soak {
namespace {

using namespace game;
using Kind = Type::Kind;

// How a number that is not finite is spelt, as the game or a library may spell it.
const std::regex& NotFiniteSpelling() {
    // The word boundary stands only before the Latin spellings: "Banana" does not match, but
    // "nano" does. The infinity sign is outside it, as its bytes are not word characters.
    static const std::regex spelling(R"(\b(NaN|nan|INF|inf|Infinity)|∞)");
    return spelling;
}

bool IsNumberKind(Kind kind) {
    switch (kind) {
        case Kind::Int16:
        case Kind::Int32:
        case Kind::Int64:
        case Kind::UInt8:
        case Kind::UInt16:
        case Kind::UInt32:
        case Kind::UInt64:
        case Kind::Float:
        case Kind::Double: return true;
        default: return false;
    }
}

class NumberWalk {
public:
    // The first find is kept: once found is set, every further call returns at once, so the walk
    // reports the earliest number in its own order.
    void Element(pugi::xml_node element, const Type& type) {
        if (found) return;
        switch (type.kind) {
            case Kind::Optional:
            case Kind::Shared:
                // An element marked nil holds no value to judge; otherwise the same element is
                // read again as the type inside.
                if (!element.attribute("nil").as_bool()) Element(element, type.element());
                break;
            case Kind::Record: Fields(element, type); break;
            case Kind::List: {
                const std::string itemName = XmlValues::ElementName(type.element());
                for (const pugi::xml_node item : element.children(itemName.c_str())) Element(item, type.element());
                break;
            }
            case Kind::Map:
                for (const pugi::xml_node item : element.children("item")) {
                    // Key and value are each wrapped, and the wrapped element may follow
                    // whitespace or a comment, so the first child that is an element is taken.
                    Element(item.child("key").find_child(
                                [](pugi::xml_node node) { return node.type() == pugi::node_element; }),
                            type.key());
                    Element(item.child("value").find_child(
                                [](pugi::xml_node node) { return node.type() == pugi::node_element; }),
                            type.element());
                }
                // A map type can carry fields of its own beside its items, so these are walked as
                // a record's are.
                Fields(element, type);
                break;
            default:
                if (IsNumberKind(type.kind)) Number(element.text().get(), element.path());
        }
    }

    std::optional<std::string> found;

private:
    void Fields(pugi::xml_node element, const Type& type) {
        for (const FieldInfo& field : type.fields) {
            const std::string name(field.name);
            if (field.role == FieldInfo::Role::Attribute) {
                if (const pugi::xml_attribute attribute = element.attribute(name.c_str());
                    attribute && IsNumberKind(field.type().kind))
                    Number(attribute.value(), element.path() + "@" + name);
                continue;
            }
            // Every copy of a field is looked at, not only the one that the game reads.
            for (const pugi::xml_node child : element.children(name.c_str())) Element(child, field.type());
        }
    }

    void Number(std::string_view text, const std::string& path) {
        if (!found && IsNotFinite(text)) found = fmt::format("{} = {}", path, text);
    }
};

}  // namespace

bool IsNotFinite(std::string_view number) {
    number = XmlValues::Trimmed(number);
    // The sign goes first, so that "-INF" and "+inf" need no spellings of their own: both end as
    // "inf" below.
    if (number.starts_with('+') || number.starts_with('-')) number.remove_prefix(1);
    std::string lower(number);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (lower == "nan" || lower == "inf" || lower == "infinity" || lower == "∞") return true;
    const std::optional<double> parsed = ParseDouble(number);
    return parsed && !std::isfinite(*parsed);
}

std::optional<std::string> NotFiniteInView(std::string_view view, const std::vector<std::string>& names) {
    constexpr std::string_view kLabel = "text \"";
    std::size_t start = 0;
    while (start < view.size()) {
        // Without a further line break, find gives npos, and the minimum turns that into the
        // view's end, so the last line is read too.
        const std::size_t end = std::min(view.find('\n', start), view.size());
        const std::string_view line = view.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(kLabel)) continue;
        // The label's text runs to the last quote, before the object's path.
        const std::size_t quote = line.rfind('"');
        const std::string shown(line.substr(kLabel.size(), quote - kLabel.size()));
        // A typed name is shown whole, in a label of its own: the contestants' rows and the name field.
        const std::string_view path = XmlValues::Trimmed(line.substr(quote + 1));
        // With no slash, rfind gives npos, and adding one wraps to 0, which leaves the whole path.
        // For the line text "NaN" Panel/Name the label is "Name", so it passes if "NaN" is among
        // the names and is returned otherwise.
        const std::string_view label = path.substr(path.rfind('/') + 1);
        const bool isName = (label == "Name" || label == "Typed") && algo::Find(names, shown) != names.end();
        if (!isName && std::regex_search(shown, NotFiniteSpelling())) return std::string(line);
    }
    return std::nullopt;
}

std::optional<std::string> NotFiniteInRecord(std::string_view xml) {
    const Type* kind = KindOfRecord(xml);
    pugi::xml_document document;
    if (!kind || !document.load_buffer(xml.data(), xml.size())) {
        // Without a type there is no telling numbers from other texts, so the raw XML is searched,
        // tags included.
        if (std::cmatch match; std::regex_search(xml.begin(), xml.end(), match, NotFiniteSpelling()))
            return fmt::format("{} in a record of no known kind", match.str());
        return std::nullopt;
    }
    NumberWalk walk;
    walk.Element(document.document_element(), *kind);
    return walk.found;
}

}  // namespace soak
