/*
 * Recases text one character at a time. Recase does the work for every mode, and a predicate tells
 * it which characters become capitals. Some predicates carry state from one character to the next,
 * so they must be asked exactly once for each, in order. Sentence case first lowers the whole
 * text, then raises the start of each piece. Characters that are neither capital nor small here
 * pass through unchanged.
 */
#include "game/base/utility/StringCaseUtility.h"

#include "engine/text/Utf8.h"

namespace game {

namespace {

// In ASCII and Latin-1 a small letter stands this far behind its capital.
constexpr char32_t kCaseOffset = 0x20;

bool IsCapital(char32_t c) {
    // The multiplication sign lies between the accented capitals but is no letter.
    return (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

bool IsSmall(char32_t c) {
    // The first test keeps the unsigned subtraction from wrapping round. For 'a', 0x61 less 0x20
    // is 0x41, which is 'A'.
    return c > kCaseOffset && IsCapital(c - kCaseOffset);
}

bool IsWordCharacter(char32_t c) {
    return IsCapital(c) || IsSmall(c) || (c >= '0' && c <= '9') || c == '_' || c == U'ß';
}

// `isCapital` is asked about each character in turn.
std::string Recase(std::string_view text, auto isCapital) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        // Next moves `at` past the character, so the loop has no step of its own.
        const char32_t c = utf8::Next(text, at);
        if (isCapital(c))
            utf8::Append(result, IsSmall(c) ? c - kCaseOffset : c);
        else
            utf8::Append(result, IsCapital(c) ? c + kCaseOffset : c);
    }
    return result;
}

std::string CapitalizeWords(std::string_view text, bool apostropheJoins) {
    bool inWord = false;
    return Recase(text, [&](char32_t c) {
        // The old state decides and the new one is stored for the next character. "don't" becomes
        // "Don't" when apostrophes join and "Don'T" when they do not.
        return !std::exchange(inWord, IsWordCharacter(c) || (inWord && apostropheJoins && c == '\''));
    });
}

// The spaces before a sentence stay; other white space between them and the first letter goes.
void AppendSentence(std::string& result, std::string_view sentence) {
    // For a piece of nothing but spaces the search gives npos, which the minimum turns into the
    // full length.
    const std::size_t spaces = std::min(sentence.find_first_not_of(' '), sentence.size());
    result.append(sentence.substr(0, spaces));
    sentence.remove_prefix(spaces);
    const std::size_t start = sentence.find_first_not_of(" \t\n\r\v\f");
    if (start == std::string_view::npos) {
        // Only white space is left, or nothing, so there is no letter to raise.
        result.append(sentence);
        return;
    }
    result += StringCaseUtility::FirstCharToUpper(sentence.substr(start));
}

}  // namespace

std::string StringCaseUtility::ConvertCase(std::string_view text, StringCases stringCase) {
    switch (stringCase) {
        case StringCases::lower: return Recase(text, [](char32_t) { return false; });
        case StringCases::UPPER: return Recase(text, [](char32_t) { return true; });
        case StringCases::Capitalized: return CapitalizeWords(text, false);
        case StringCases::Title: return CapitalizeWords(text, true);
        case StringCases::aLtErNaTiNg: return ToAlternateCase(text, false);
        case StringCases::InVeRsE: return ToAlternateCase(text, true);
        case StringCases::Sentences: return ToSentenceCase(text);
        case StringCases::FirstToUpper: return FirstCharToUpper(text);
    }
    // Reached only by a value outside the enumeration.
    return std::string(text);
}

std::string StringCaseUtility::FirstCharToUpper(std::string_view text) {
    bool first = true;
    // A later character that is already a capital is asked to stay one, so only the first can
    // change.
    return Recase(text, [&](char32_t c) { return std::exchange(first, false) || IsCapital(c); });
}

std::string StringCaseUtility::ToSentenceCase(std::string_view text) {
    const std::string lower = ConvertCase(text, StringCases::lower);
    std::string result;
    // Each sentence keeps its delimiter at its end.
    for (std::string_view rest = lower; !rest.empty();) {
        const std::size_t end = rest.find_first_of(".:\n\r!?;");
        // The delimiter belongs to the piece it ends: "hi! you" is cut into "hi!" and " you",
        // giving "Hi! You".
        const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
        AppendSentence(result, rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return result;
}

std::string StringCaseUtility::ToAlternateCase(std::string_view text, bool flip) {
    bool capital = flip;
    // Flipped before use, so a start of false makes the first character a capital: "abc" gives
    // "AbC". Spaces and digits take a turn too.
    return Recase(text, [&](char32_t) { return capital = !capital; });
}

}  // namespace game
