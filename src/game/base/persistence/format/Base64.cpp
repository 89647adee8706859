/*
 * Converts between raw bytes and padded text, three bytes to four digits at a time, by way of a
 * 24-bit group. Encode indexes the digit string; Decode uses the reverse table, built from that
 * same string at compile time, so the two cannot disagree. Decode sizes its output for full
 * groups, gives up at the first bad digit, and at the end cuts off the bytes that the padding
 * stood for.
 */
#include "game/base/persistence/format/Base64.h"

namespace game {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t kNotADigit = 0xff;

// The six bits each digit stands for, by its character.
constexpr std::array<std::uint8_t, 256> kValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotADigit);
    for (std::size_t i = 0; i < kDigits.size(); ++i)
        values[static_cast<unsigned char>(kDigits[i])] = static_cast<std::uint8_t>(i);
    return values;
}();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // The text starts out as all '=', so a short last group overwrites only the digits it has: the
    // single byte "M" writes T and Q, and "==" remains.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    for (std::size_t at = 0; at < bytes.size(); at += 3, out += 4) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<std::uint8_t>(bytes[at + i]) : 0);
        for (std::size_t i = 0; i <= count; ++i) out[i] = kDigits[group >> (18 - 6 * i) & 0x3f];
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Everything from the first '=' on counts as padding, so the test below can refuse "TQ=A",
    // where a digit follows it. For "TQ==" the padding is 2, and the three decoded bytes shrink to
    // one, "M".
    const std::size_t firstPad = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - firstPad;
    if (digits.size() % 4 != 0 || padding > 2 || (padding == 2 && digits.back() != '=')) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    char* out = bytes.data();
    for (std::size_t at = 0; at < digits.size(); at += 4, out += 3) {
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // Padding stands for zero bits, and only at the end.
            const std::uint8_t value = at + i < firstPad ? kValues[static_cast<unsigned char>(digits[at + i])] : 0;
            if (value == kNotADigit) return std::nullopt;
            group = group << 6 | value;
        }
        out[0] = static_cast<char>(group >> 16);
        out[1] = static_cast<char>(group >> 8 & 0xff);
        out[2] = static_cast<char>(group & 0xff);
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace game
