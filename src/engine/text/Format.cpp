#include "engine/text/Format.h"

#include <cstdlib>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr int kMaxWidth = 1000;

std::string_view TrimSpaces(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// Removes the first `separator` and all after it from `text`, and returns what followed the separator.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

void Pad(std::string& out, std::size_t start, int width) {
    const auto wanted = static_cast<std::size_t>(std::abs(width));
    const std::size_t length = utf8::Utf16Length(std::string_view(out).substr(start));
    if (length < wanted) out.insert(width > 0 ? start : out.size(), wanted - length, ' ');
}

// `item` is what stands between the braces.
bool AppendItem(std::string& out, std::string_view item, std::span<const FormatArgument> arguments,
                const NumberSeparators& separators) {
    if (item.empty() || item.front() < '0' || item.front() > '9') return false;
    if (item.find('{') != std::string_view::npos) return false;
    const std::string_view spec = CutAt(item, ':').value_or("");
    const auto width = ParseInt(TrimSpaces(CutAt(item, ',').value_or("0")));
    const auto index = ParseInt(TrimSpaces(item));
    if (!index || static_cast<std::size_t>(*index) >= arguments.size()) return false;
    if (!width || *width < -kMaxWidth || *width > kMaxWidth) return false;

    const std::size_t start = out.size();
    if (!arguments[*index].AppendTo(out, spec, separators)) return false;
    if (*width != 0) Pad(out, start, *width);
    return true;
}

bool AppendPattern(std::string& out, std::string_view pattern, std::span<const FormatArgument> arguments,
                   const NumberSeparators& separators) {
    for (;;) {
        const std::size_t brace = pattern.find_first_of("{}");
        out += pattern.substr(0, brace);
        if (brace == std::string_view::npos) return true;
        pattern.remove_prefix(brace);

        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            out += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const std::size_t close = pattern.find('}');
        if (close == 0 || close == std::string_view::npos) return false;
        if (!AppendItem(out, pattern.substr(1, close - 1), arguments, separators)) return false;
        pattern.remove_prefix(close + 1);
    }
}

}  // namespace

bool FormatArgument::AppendTo(std::string& out, std::string_view spec, const NumberSeparators& separators) const {
    if (const auto* number = std::get_if<Number>(&value)) return AppendNumber(out, *number, spec, separators);
    if (const auto* number = std::get_if<SelfWriting>(&value)) {
        number->append(number->number, out, separators);
        return true;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        out += *text;
    } else {
        out += std::get<std::string_view>(value);
    }
    return true;
}

bool TryFormatTo(std::string& out, std::string_view pattern, std::span<const FormatArgument> arguments,
                 const NumberSeparators& separators) {
    const std::size_t start = out.size();
    if (AppendPattern(out, pattern, arguments, separators)) return true;
    out.resize(start);
    return false;
}

std::optional<std::string> TryFormat(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string out;
    if (!TryFormatTo(out, pattern, arguments)) return std::nullopt;
    return out;
}

std::string FormatNumber(Number number, std::string_view spec) {
    std::string out;
    if (!AppendNumber(out, number, spec)) throw FormatError("faulty number format \"" + std::string(spec) + '"');
    return out;
}

}  // namespace engine
