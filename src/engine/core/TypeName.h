#pragma once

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

}  // namespace detail

// The name of a class without its namespaces and enclosing classes. Works on incomplete types. It is worked out
// while compiling, so that each type's name is a constant rather than code that searches a string at every call.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view name = detail::WorkOutTypeName<T>();
    return name;
}

}  // namespace engine
