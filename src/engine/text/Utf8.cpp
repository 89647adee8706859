/*
 * Decodes and encodes UTF-8 by one rule: a sequence's length follows from its first byte, and a
 * code point must use the shortest length that holds it. Next does the checking, and Utf16Length
 * and IsValid walk a text through it. Append works the other way from the same tables.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr std::size_t kLongestSequence = 4;
constexpr int kBitsPerContinuation = 6;
// By sequence length: the smallest code point that needs it, and the marker bits of its first byte.
constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 5> kLeadMarker{0, 0, 0xC0, 0xE0, 0xF0};

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool IsCharacter(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& position) {
    // Moving on by one byte first means that each failing return below skips just that byte.
    const std::size_t start = position++;
    const auto lead = static_cast<unsigned char>(text[start]);
    // The leading one bits give the length: none for ASCII, two to four for a longer sequence. A
    // single one marks a stray continuation byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > kLongestSequence || start + length > text.size()) return kReplacement;

    // For E2 82 AC the length is 3 and the mask 0x0F, leaving 2; the next two bytes make it 0x82,
    // then 0x20AC.
    char32_t codePoint = lead & (0x7FU >> length);
    for (const char byte : text.substr(start + 1, length - 1)) {
        if (!IsContinuation(byte)) return kReplacement;
        codePoint = codePoint << kBitsPerContinuation | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, and surrogates.
    if (codePoint < kSmallest[length] || !IsCharacter(codePoint)) return kReplacement;
    position = start + length;
    return codePoint;
}

void Append(std::string& text, char32_t codePoint) {
    if (!IsCharacter(codePoint)) codePoint = kReplacement;
    std::size_t length = kLongestSequence;
    while (codePoint < kSmallest[length]) --length;

    int shift = static_cast<int>(length - 1) * kBitsPerContinuation;
    text += static_cast<char>(kLeadMarker[length] | codePoint >> shift);
    while (shift > 0) {
        shift -= kBitsPerContinuation;
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
    }
}

void DropLast(std::string& text) {
    while (text.size() > 1 && IsContinuation(text.back())) text.pop_back();
    // Takes the first byte of the sequence, or the last stray continuation byte the loop left.
    if (!text.empty()) text.pop_back();
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t position = 0; position < text.size();) length += Next(text, position) > 0xFFFF ? 2 : 1;
    return length;
}

bool IsValid(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        // A real U+FFFD in the text takes three bytes, so a replacement that moved one byte marks
        // a malformed one.
        if (Next(text, position) == kReplacement && position == start + 1) return false;
    }
    return true;
}

}  // namespace engine::utf8
