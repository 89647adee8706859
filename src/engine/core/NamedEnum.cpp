/*
 * Splits the text of an enum's member list into names and numbers at run time, then answers
 * look-ups both ways by linear search. The names are views into that text, so it must outlive the
 * table.
 */
#include "engine/core/NamedEnum.h"

#include <algorithm>

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

EnumTable::EnumTable(std::string_view name, std::string_view declaration) : name(name) {
    long long next = 0;
    while (!Trimmed(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
        const auto equals = member.find('=');
        // An explicit value restarts the count: "A, B = 5, C" gives 0, 5 and 6.
        if (equals != std::string_view::npos) next = std::stoi(std::string(member.substr(equals + 1)));
        members.push_back({Trimmed(member.substr(0, equals)), static_cast<int>(next++)});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    // Where two members share a value, the one declared first gives the name.
    const auto found = algo::Find(members, value, &Member::value);
    return found == members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view memberName) const {
    const auto found = algo::Find(members, memberName, &Member::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace engine
