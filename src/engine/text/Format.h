#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/text/NumberText.h"

// Composite formatting, the form in which content and translations write their patterns: "{index[,width][:style]}",
// with doubled braces for literal ones. A negative width pads on the right. The style shapes numbers (see
// NumberText.h) and is ignored for anything else.
namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept HasMemberToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string_view>;
};

template <class T>
concept HasFreeToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string_view>;
};

// A number of the layers above, which writes itself with the marks it is given.
template <class T>
concept AppendsWithSeparators = requires(const T& value, std::string& out, const NumberSeparators& separators) {
    value.AppendTo(out, separators);
};

// One value for a pattern. It only views a text that it is given, so it must not outlive that text.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(std::nullptr_t) {}
    FormatArgument(const char* text) : value(std::string_view(text != nullptr ? text : "")) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    template <class T>
    requires std::is_arithmetic_v<T> FormatArgument(T number) {
        if constexpr (std::same_as<T, bool>) {
            value = std::string_view(number ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            value = std::string(1, number);
        } else {
            value = Number(number);
        }
    }

    // Such a number is viewed, not copied.
    template <AppendsWithSeparators T>
    FormatArgument(const T& object)
        : value(SelfWriting{&object, [](const void* number, std::string& out, const NumberSeparators& separators) {
                                static_cast<const T*>(number)->AppendTo(out, separators);
                            }}) {}

    // An enumeration without a ToString shows as its number.
    template <class T>
    requires(!AppendsWithSeparators<T> && (HasMemberToString<T> || HasFreeToString<T> || std::is_enum_v<T>))
        FormatArgument(const T& object) {
        if constexpr (HasMemberToString<T>) {
            value = std::string(object.ToString());
        } else if constexpr (HasFreeToString<T>) {
            value = std::string(ToString(object));
        } else {
            value = Number(static_cast<std::int64_t>(object));
        }
    }

    // False when the value is a number and `spec` does not suit it.
    bool AppendTo(std::string& out, std::string_view spec = {}, const NumberSeparators& separators = {}) const;

private:
    struct SelfWriting {
        const void* number;
        void (*append)(const void* number, std::string& out, const NumberSeparators& separators);
    };

    std::variant<std::string_view, std::string, Number, SelfWriting> value;
};

// Appends to `out`. For a faulty pattern it returns false and leaves `out` as it was. Numbers take `separators`.
bool TryFormatTo(std::string& out, std::string_view pattern, std::span<const FormatArgument> arguments,
                 const NumberSeparators& separators = {});

std::optional<std::string> TryFormat(std::string_view pattern, std::span<const FormatArgument> arguments);

// Appends to `out`; numbers and texts allocate nothing while it has room. Throws FormatError for a faulty pattern.
template <class... Args>
void FormatTo(std::string& out, std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    if (!TryFormatTo(out, pattern, arguments)) throw FormatError("faulty format \"" + std::string(pattern) + '"');
}

// Throws FormatError for a faulty pattern.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    std::string out;
    FormatTo(out, pattern, args...);
    return out;
}

// Throws FormatError for a spec that does not suit the number.
std::string FormatNumber(Number number, std::string_view spec = {});

}  // namespace engine
