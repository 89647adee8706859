/*
 * Maps single values to the text inside an element or attribute, and types to element names.
 * ToText and FromText choose the form by the type's kind and must stay in step, so that what one
 * writes the other can read. Integers are handled first, then dates, which are known by their
 * type's identity, and then the other kinds. Records, lists and dictionaries have no text form and
 * throw; XmlUtility takes them apart before it comes here.
 */
#include "game/base/persistence/format/XmlValues.h"

#include <charconv>

namespace game::XmlValues {

namespace {

using Kind = Type::Kind;

template <class T>
T& As(Value value) {
    // The cast is unchecked, so the caller must already know the kind.
    return *static_cast<T*>(value.address);
}

bool IsDateTime(const Type& type) {
    return type.id == typeid(DateTime);
}

// Calls `use` with the value as its own integer type, if it is an integer.
bool WithInteger(Value value, auto use) {
    switch (value.type->kind) {
        case Kind::Int16: use(As<std::int16_t>(value)); return true;
        case Kind::Int32: use(As<std::int32_t>(value)); return true;
        case Kind::Int64: use(As<std::int64_t>(value)); return true;
        case Kind::UInt8: use(As<std::uint8_t>(value)); return true;
        case Kind::UInt16: use(As<std::uint16_t>(value)); return true;
        case Kind::UInt32: use(As<std::uint32_t>(value)); return true;
        case Kind::UInt64: use(As<std::uint64_t>(value)); return true;
        default: return false;
    }
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    // std::from_chars does not accept a leading plus sign, so it is taken off first.
    if (text.starts_with('+')) text.remove_prefix(1);
    Integer number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up and the number must fit: "12a" stops early and "300" is too
    // large for an unsigned byte, so both give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

[[noreturn]] void FailWithoutForm(const Type& type) {
    throw std::runtime_error(fmt::format("{} cannot be saved", type.name));
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text that is all blanks the search finds nothing, and the minimum removes everything;
    // below, npos + 1 wraps to 0 and the result is empty. The result is a view into the caller's
    // text.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// These names are part of the save format: reading looks elements up by them, so a changed name
// would make existing text unreadable.
std::string ElementName(const Type& type) {
    switch (type.kind) {
        case Kind::Bool: return "boolean";
        case Kind::Int16: return "short";
        case Kind::Int32: return "int";
        case Kind::Int64: return "long";
        case Kind::UInt8: return "unsignedByte";
        case Kind::UInt16: return "unsignedShort";
        case Kind::UInt32: return "unsignedInt";
        case Kind::UInt64: return "unsignedLong";
        case Kind::Float: return "float";
        case Kind::Double: return "double";
        case Kind::String: return "string";
        case Kind::Optional:
        // A holder goes by the name of what it holds, so a field can become optional without a
        // change to the XML.
        case Kind::Shared: return ElementName(type.element());
        case Kind::List: {
            std::string item = ElementName(type.element());
            // A list of ints is "ArrayOfInt", and a list of such lists is "ArrayOfArrayOfInt".
            item.front() = static_cast<char>(std::toupper(item.front()));
            return "ArrayOf" + item;
        }
        default:
            // The int map only supplies a name to compare with. A map described under a name of
            // its own keeps that name.
            if (type.name == TypeName<OrderedMap<int, int>>()) return "dictionary";
            return IsDateTime(type) ? "dateTime" : std::string(type.name);
    }
}

std::string ToText(Value value) {
    const Type& type = *value.type;
    std::string text;
    // Every field of every saved record comes through here, so the value is read in place, by its kind.
    const void* at = value.address;
    switch (type.kind) {
        case Kind::Int16: return std::to_string(*static_cast<const std::int16_t*>(at));
        case Kind::Int32: return std::to_string(*static_cast<const std::int32_t*>(at));
        case Kind::Int64: return std::to_string(*static_cast<const std::int64_t*>(at));
        case Kind::UInt8: return std::to_string(*static_cast<const std::uint8_t*>(at));
        case Kind::UInt16: return std::to_string(*static_cast<const std::uint16_t*>(at));
        case Kind::UInt32: return std::to_string(*static_cast<const std::uint32_t*>(at));
        case Kind::UInt64: return std::to_string(*static_cast<const std::uint64_t*>(at));
        default: break;
    }
    if (IsDateTime(type)) return static_cast<const DateTime*>(at)->ToXml();
    switch (type.kind) {
        case Kind::Bool: return *static_cast<const bool*>(at) ? "true" : "false";
        case Kind::Float: return RoundTripText(*static_cast<const float*>(at));
        case Kind::Double: return RoundTripText(*static_cast<const double*>(at));
        case Kind::String: return *static_cast<const std::string*>(at);
        case Kind::Enum: {
            int number = 0;
            // The enum's own type is not known here, so its bytes are copied into an int; it must
            // be at least as wide as one.
            std::memcpy(&number, value.address, sizeof number);
            text = type.names->NameOf(number);
            // A number without a name is refused at writing, as FromText looks enums up by name
            // and could not read it back.
            if (text.empty()) throw std::runtime_error(fmt::format("{} is no {}", number, type.name));
            return text;
        }
        default: FailWithoutForm(type);
    }
}

void FromText(std::string_view text, Value value) {
    const Type& type = *value.type;
    if (type.kind == Kind::String) {
        // Strings are taken before the trimming, since blanks at their ends belong to the value.
        As<std::string>(value) = text;
        return;
    }
    text = Trimmed(text);
    const auto store = [&](const auto& parsed) {
        // The throw comes before the copy, so text that does not parse leaves the old value
        // untouched.
        if (!parsed) throw std::runtime_error(fmt::format("'{:.40}' is no {}", text, ElementName(type)));
        // The parsed type must match the target's size and allow copying byte by byte, as nothing
        // is converted here.
        std::memcpy(value.address, &*parsed, sizeof *parsed);
    };
    // The current number is passed only for its type, which picks the parser and with it the
    // range.
    if (WithInteger(value, [&](auto number) { store(ParseInteger<decltype(number)>(text)); })) return;
    if (IsDateTime(type)) return store(DateTime::FromXml(text));
    switch (type.kind) {
        case Kind::Bool: return store(ParseBool(text));
        case Kind::Float: return store(ParseFloat(text));
        case Kind::Double: return store(ParseDouble(text));
        case Kind::Enum: return store(type.names->ValueOf(text));
        default: FailWithoutForm(type);
    }
}

}  // namespace game::XmlValues
