#pragma once

#include <string_view>

namespace engine {

// The name of a class without its namespaces and enclosing classes. Works on incomplete types.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    if (name.ends_with('>')) name = name.substr(0, name.find('<'));
    const auto scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
