/*
 * Recovers the values from a formatted text by matching with backtracking. Match compares plain
 * characters one by one and, at a placeholder, tries lengths until the rest of the format fits as
 * well.
 */
#include "game/base/utility/StringUnformat.h"

namespace game {

namespace {

using Captures = std::map<int, std::string_view>;

// A placeholder takes at least one character, and as many as the rest of the format can spare.
bool Match(std::string_view input, std::string_view format, Captures& captures) {
    while (!format.empty()) {
        const std::size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
        // Braces that hold no number are matched as plain characters.
        const auto index = close == std::string_view::npos ? std::nullopt : ParseInt(format.substr(1, close - 1));
        if (index) {
            // The longest text is tried first: "a-b-c" against "{0}-{1}" gives "a-b" and "c".
            for (std::size_t length = input.size(); length > 0; --length) {
                if (!Match(input.substr(length), format.substr(close + 1), captures)) continue;
                // Stored only after the rest has matched, so failed tries leave nothing behind.
                // The later placeholders are stored first, and emplace keeps what is there, so a
                // repeated index holds the text of its last place.
                captures.emplace(*index, input.substr(0, length));
                return true;
            }
            return false;
        }
        if (!input.starts_with(format.front())) return false;
        input.remove_prefix(1);
        format.remove_prefix(1);
    }
    return input.empty();
}

}  // namespace

std::vector<std::string> StringUnformat::Unformat(std::string_view input, std::string_view formatString) {
    Captures captures;
    Match(input, formatString, captures);
    std::vector<std::string> texts;
    // Stops at the first gap: a format with {0} and {2} yields one text.
    for (int index = 0; captures.contains(index); ++index) texts.emplace_back(captures[index]);
    return texts;
}

}  // namespace game
