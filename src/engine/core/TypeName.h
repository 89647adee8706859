#pragma once

#include <array>
#include <string_view>

namespace engine {
namespace detail {

template <class T>
constexpr std::string_view WorkOutTypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    if (name.ends_with('>')) name = name.substr(0, name.find('<'));
    const auto scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

// The name copied out of the compiler's signature text, so that only the name is in the program, not the signature
// of every type's WorkOutTypeName, which the program would otherwise keep whole to point into.
template <class T>
inline constexpr auto typeNameChars = [] {
    constexpr std::string_view name = WorkOutTypeName<T>();
    std::array<char, name.size() + 1> chars{};
    for (std::size_t i = 0; i < name.size(); ++i) chars[i] = name[i];
    return chars;
}();

}  // namespace detail

// The name of a class without its namespaces and enclosing classes. Works on incomplete types. It is worked out
// while compiling, so that each type's name is a constant rather than code that searches a string at every call.
template <class T>
constexpr std::string_view TypeName() {
    return {detail::typeNameChars<T>.data(), detail::typeNameChars<T>.size() - 1};
}

}  // namespace engine
