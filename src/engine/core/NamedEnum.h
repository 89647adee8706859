#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an enum class whose members' names are known at run time, for content, saves and terms.
// Explicit values must be plain decimal literals. Inside a class use NESTED_ENUM.
#define NAMED_ENUM(Name, ...) ENGINE_ENUM(inline, Name, __VA_ARGS__)
#define NESTED_ENUM(Name, ...) ENGINE_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_ENUM(linkage, Name, ...)                                 \
    enum class Name { __VA_ARGS__ };                                    \
    [[maybe_unused]] linkage const ::engine::EnumTable& TableOf(Name) { \
        static const ::engine::EnumTable table(#Name, #__VA_ARGS__);    \
        return table;                                                   \
    }                                                                   \
    static_assert(true)

// A named enumeration whose table is defined once, by ENUM_TABLE(Name) in one source. A header that only passes the
// values declares `enum class Name;` and `const engine::EnumTable& TableOf(Name);`, and a source that reads or
// writes their names then needs neither the members nor a rebuild when one is added.
#define OUTLINED_ENUM(Name, ...)                                    \
    enum class Name { __VA_ARGS__ };                                \
    inline constexpr std::string_view Name##Members = #__VA_ARGS__; \
    const ::engine::EnumTable& TableOf(Name)
#define ENUM_TABLE(Name)                                              \
    const ::engine::EnumTable& TableOf(Name) {                        \
        static const ::engine::EnumTable table(#Name, Name##Members); \
        return table;                                                 \
    }                                                                 \
    static_assert(true)

namespace engine {

// The members of one named enumeration, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view name, std::string_view declaration);

    std::string_view Name() const { return name; }
    const std::vector<Member>& Members() const { return members; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view memberName) const;

private:
    std::string_view name;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    TableOf(value);
};

// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

// The member's name, or the number for a value that is no member.
template <NamedEnum E>
std::string EnumText(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    if (const auto value = TableOf(E{}).ValueOf(name)) return static_cast<E>(*value);
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : TableOf(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine
