#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every text in the engine is UTF-8. These step through one by code points.
namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `position`, which must lie inside the text, and moves past it.
// A malformed byte reads as kReplacement and is skipped alone.
char32_t Next(std::string_view text, std::size_t& position);

void Append(std::string& text, char32_t codePoint);

// Removes the last code point, if there is one.
void DropLast(std::string& text);

// The length in UTF-16 units, in which text fields count: two for a code point beyond U+FFFF.
std::size_t Utf16Length(std::string_view text);

bool IsValid(std::string_view text);

}  // namespace engine::utf8
