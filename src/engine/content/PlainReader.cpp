#include "engine/content/PlainReader.h"

#include <array>

namespace engine {
namespace {

// As ContentFiles allows.
constexpr int kDeepestNesting = 100;

bool IsNullWord(std::string_view text) {
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

class Reader {
public:
    Reader(std::string_view text, std::string_view file) : text(text), file(file) {}

    // Empty when the text leaves what this reader knows.
    std::optional<ContentNode> Document() {
        if (text.find_first_of(std::string_view("\t\r\0", 3)) != std::string_view::npos ||
            text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE"))
            return std::nullopt;
        for (std::size_t at = 0; at != std::string_view::npos;
             at = text.find('\n', at), at = at == std::string_view::npos ? at : at + 1)
            if (text.substr(at, 3) == "---" || text.substr(at, 3) == "...") return std::nullopt;
        NextContentLine();
        if (indent != 0) return std::nullopt;
        ContentNode root;
        if (Peek() == '{' || Peek() == '[') {
            root = FlowNode();
            FinishLine();
            NextContentLine();
        } else {
            root = BlockNode(0);
        }
        if (indent != kEnd || unknown) return std::nullopt;
        root.line = 1;
        return root;
    }

private:
    static constexpr int kEnd = -1;

    // Where the text leaves what this reader knows, it goes on as if the text ended there, so that every caller
    // winds up at once, and gives nothing in the end; the full parser reads the file instead. Each of these stands
    // for a value of the type its caller returns.
    ContentNode Unknown() {
        unknown = true;
        pos = text.size();
        indent = kEnd;
        return {};
    }
    std::string UnknownText() {
        Unknown();
        return {};
    }
    // A piece of the text, empty past its end.
    std::string_view Part(std::size_t start, std::size_t length) const {
        return start < text.size() ? text.substr(start, length) : std::string_view();
    }

    char Peek(std::size_t ahead = 0) const { return pos + ahead < text.size() ? text[pos + ahead] : '\0'; }
    bool AtLineEnd() const { return Peek() == '\n' || pos >= text.size(); }
    bool SpaceOrEnd(std::size_t ahead) const {
        const char c = Peek(ahead);
        return c == ' ' || c == '\n' || c == '\0';
    }
    int Column() const { return static_cast<int>(pos - lineStart); }
    void SkipSpaces() {
        while (Peek() == ' ') ++pos;
    }
    // Spaces, then a comment if there is one; the line must end there.
    void FinishLine() {
        SkipSpaces();
        if (Peek() == '#') {
            if (pos != lineStart && text[pos - 1] != ' ') return static_cast<void>(Unknown());
            while (!AtLineEnd()) ++pos;
        }
        if (!AtLineEnd()) Unknown();
    }
    void NewLine() {
        ++pos;
        ++line;
        lineStart = pos;
    }
    // From the end of a line, or the start of the text, to the first thing written on a later line. `indent` is
    // its column, or kEnd.
    void NextContentLine() {
        if (pos != 0 || lineStart != 0) {
            if (!AtLineEnd()) Unknown();
            if (pos >= text.size()) {
                indent = kEnd;
                return;
            }
            NewLine();
        }
        AtLineStart();
    }
    void AtLineStart() {
        for (;;) {
            SkipSpaces();
            if (pos >= text.size()) {
                indent = kEnd;
                return;
            }
            if (Peek() == '#') {
                while (!AtLineEnd()) ++pos;
                if (pos >= text.size()) {
                    indent = kEnd;
                    return;
                }
            }
            if (Peek() == '\n') {
                NewLine();
                continue;
            }
            indent = Column();
            if (indent == 0 && (Part(pos, 3) == "---" || Part(pos, 3) == "...")) Unknown();
            return;
        }
    }

    bool AtDash() const { return Peek() == '-' && SpaceOrEnd(1); }

    ContentNode Node(ContentNode::Kind kind) const {
        ContentNode node;
        node.kind = kind;
        node.file = file;
        node.line = line;
        return node;
    }

    void Enter() {
        if (++depth > kDeepestNesting) Unknown();
    }

    void AddMember(ContentNode& map, ContentNode member) {
        for (const ContentNode& each : map.children)
            if (each.key == member.key) return static_cast<void>(Unknown());
        map.children.push_back(std::move(member));
    }

    // A block map or list whose first line begins here.
    ContentNode BlockNode(int column) {
        if (AtDash()) return BlockList(column);
        if (IsKeyHere()) return BlockMap(column);
        return Unknown();
    }

    // Whether the line goes on with `key:` from here.
    bool IsKeyHere() const {
        std::size_t at = pos;
        const char first = Peek();
        if (first == '"' || first == '\'') {
            for (++at; at < text.size() && text[at] != first && text[at] != '\n'; ++at)
                if (text[at] == '\\' && first == '"') ++at;
            if (at >= text.size() || text[at] != first) return false;
            for (++at; at < text.size() && text[at] == ' ';) ++at;
            return at < text.size() && text[at] == ':';
        }
        if (first == '{' || first == '[' || AtDash()) return false;
        for (; at < text.size() && text[at] != '\n'; ++at) {
            if (text[at] == '#' && at > pos && text[at - 1] == ' ') return false;
            if (text[at] == ':' && (at + 1 >= text.size() || text[at + 1] == ' ' || text[at + 1] == '\n')) return true;
        }
        return false;
    }

    ContentNode BlockMap(int column) {
        Enter();
        ContentNode map = Node(ContentNode::Kind::Map);
        for (;;) {
            const int keyLine = line;
            std::string key = BlockKey();
            ContentNode value = MapValue(column);
            value.key = std::move(key);
            value.line = keyLine;
            AddMember(map, std::move(value));
            if (indent < column) break;
            if (indent > column || AtDash()) Unknown();
        }
        map.children.shrink_to_fit();
        --depth;
        return map;
    }

    // Up to and past the colon.
    std::string BlockKey() {
        const std::size_t keyStart = pos;
        std::string key;
        if (Peek() == '"' || Peek() == '\'') {
            key = Quoted();
            SkipSpaces();
        } else {
            if (!PlainStarts()) return {};
            const std::size_t start = pos;
            while (!(Peek() == ':' && SpaceOrEnd(1))) {
                if (AtLineEnd() || (Peek() == '#' && pos > start && text[pos - 1] == ' ')) return UnknownText();
                ++pos;
            }
            key = std::string(Trimmed(Part(start, pos - start)));
            if (key.empty()) return UnknownText();
            if (IsNullWord(key)) key = "null";
        }
        if (Peek() != ':' || !SpaceOrEnd(1) || pos - keyStart > 1000) return UnknownText();
        ++pos;
        return key;
    }

    ContentNode MapValue(int column) {
        SkipSpaces();
        if (AtLineEnd() || Peek() == '#') {
            FinishLine();
            const int valueLine = line;
            NextContentLine();
            if (indent > column && (Peek() == '{' || Peek() == '[')) {
                ContentNode flow = FlowNode();
                FinishLine();
                NextContentLine();
                return flow;
            }
            if (indent > column) return BlockNode(indent);
            if (indent == column && AtDash()) return BlockList(column);
            ContentNode null = Node(ContentNode::Kind::Null);
            null.line = valueLine;
            return null;
        }
        return InlineValue(column, true);
    }

    ContentNode BlockList(int column) {
        Enter();
        ContentNode list = Node(ContentNode::Kind::List);
        for (;;) {
            const int itemLine = line;
            ++pos;
            if (Peek() != ' ') return Unknown();
            SkipSpaces();
            if (AtLineEnd() || Peek() == '#' || AtDash()) return Unknown();
            ContentNode item = IsKeyHere() ? BlockMap(Column()) : InlineValue(column, false);
            item.line = itemLine;
            list.children.push_back(std::move(item));
            if (indent < column || (indent == column && !AtDash())) break;
            if (indent > column) Unknown();
        }
        list.children.shrink_to_fit();
        --depth;
        return list;
    }

    // A value that starts on this line, read to the next line with content.
    ContentNode InlineValue(int parentColumn, bool mayBeBlockScalar) {
        bool isInclude = false;
        if (Peek() == '!') {
            if (Part(pos, 9) != "!include ") return Unknown();
            pos += 9;
            SkipSpaces();
            isInclude = true;
        }
        const char first = Peek();
        ContentNode node;
        if (first == '|' || first == '>') {
            if (!mayBeBlockScalar || isInclude) return Unknown();
            return BlockScalar(parentColumn);
        }
        if (first == '{' || first == '[') {
            if (isInclude) return Unknown();
            node = FlowNode();
        } else if (first == '"' || first == '\'') {
            node = Node(ContentNode::Kind::Scalar);
            node.text = Quoted();
        } else {
            node = BlockPlain();
        }
        if (isInclude) {
            if (!node.IsScalar()) return Unknown();
            node.isInclude = true;
        }
        FinishLine();
        NextContentLine();
        return node;
    }

    // Whether a plain scalar may start here.
    bool PlainStarts() {
        const char first = Peek();
        static constexpr std::string_view kNever = "&*%@`,[]{}#|>!\"'";
        if (kNever.find(first) != std::string_view::npos ||
            ((first == '-' || first == '?' || first == ':') && SpaceOrEnd(1)))
            Unknown();
        return !unknown;
    }

    static std::string_view Trimmed(std::string_view part) {
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        return part;
    }

    ContentNode BlockPlain() {
        if (!PlainStarts()) return {};
        const std::size_t start = pos;
        for (; !AtLineEnd(); ++pos) {
            if (Peek() == '#' && text[pos - 1] == ' ') break;
            if (Peek() == ':' && SpaceOrEnd(1)) return Unknown();
        }
        return PlainNode(Trimmed(Part(start, pos - start)));
    }

    ContentNode PlainNode(std::string_view plain) const {
        if (IsNullWord(plain)) return Node(ContentNode::Kind::Null);
        ContentNode node = Node(ContentNode::Kind::Scalar);
        node.text = std::string(plain);
        return node;
    }

    // A quoted scalar on one line.
    std::string Quoted() {
        const char quote = Peek();
        std::string value;
        for (++pos;; ++pos) {
            const char c = Peek();
            if (c == '\n' || c == '\0') return UnknownText();
            if (c == quote) {
                if (quote == '\'' && Peek(1) == '\'') {
                    value += '\'';
                    ++pos;
                    continue;
                }
                ++pos;
                return value;
            }
            if (c == '\\' && quote == '"') {
                ++pos;
                switch (Peek()) {
                    case 'n': value += '\n'; break;
                    case 't': value += '\t'; break;
                    case '"': value += '"'; break;
                    case '\\': value += '\\'; break;
                    default: return UnknownText();
                }
                continue;
            }
            value += c;
        }
    }

    // `|` or `>`, with `-` or nothing after it, and lines indented alike.
    ContentNode BlockScalar(int parentColumn) {
        ContentNode node = Node(ContentNode::Kind::Scalar);
        const bool folded = Peek() == '>';
        ++pos;
        const bool strip = Peek() == '-';
        if (strip) ++pos;
        if (!SpaceOrEnd(0)) return Unknown();
        FinishLine();
        if (pos >= text.size()) return Unknown();
        NewLine();

        std::vector<std::string_view> lines;
        int contentIndent = -1;
        bool lastBroken = true;
        for (;;) {
            const std::size_t start = pos;
            SkipSpaces();
            const int spaces = Column();
            if (AtLineEnd()) {
                if (contentIndent < 0 || spaces > contentIndent) return Unknown();
                lines.emplace_back();
            } else {
                if (contentIndent < 0) {
                    if (spaces <= parentColumn) return Unknown();
                    contentIndent = spaces;
                }
                if (spaces < contentIndent) {
                    // Not this scalar's: read on from the start of this line.
                    pos = start;
                    break;
                }
                if (spaces > contentIndent && folded) return Unknown();
                while (!AtLineEnd()) ++pos;
                lastBroken = pos < text.size();
                lines.push_back(text.substr(start + static_cast<std::size_t>(contentIndent),
                                            pos - start - static_cast<std::size_t>(contentIndent)));
            }
            if (pos >= text.size()) break;
            NewLine();
        }
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        if (lines.empty()) return Unknown();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (folded && lines[i].empty()) return Unknown();
            if (i > 0) node.text += folded ? ' ' : '\n';
            node.text += lines[i];
        }
        if (!strip && lastBroken) node.text += '\n';
        AtLineStart();
        return node;
    }

    void SkipFlowSpace() {
        for (;;) {
            const char c = Peek();
            if (c == ' ') {
                ++pos;
            } else if (c == '\n') {
                NewLine();
            } else if (c == '#' && (pos == lineStart || text[pos - 1] == ' ')) {
                while (!AtLineEnd()) ++pos;
            } else {
                return;
            }
        }
    }

    ContentNode FlowNode() {
        const char first = Peek();
        if (first == '{') return FlowMap();
        if (first == '[') return FlowList();
        if (first == '"' || first == '\'') {
            ContentNode node = Node(ContentNode::Kind::Scalar);
            node.text = Quoted();
            return node;
        }
        if (first == '!') {
            if (Part(pos, 9) != "!include ") return Unknown();
            pos += 9;
            SkipSpaces();
            if (Peek() == '{' || Peek() == '[') return Unknown();
            ContentNode node = FlowNode();
            if (!node.IsScalar()) return Unknown();
            node.isInclude = true;
            return node;
        }
        return PlainNode(FlowPlain());
    }

    std::string_view FlowPlain() {
        if (!PlainStarts()) return {};
        const std::size_t start = pos;
        for (;; ++pos) {
            const char c = Peek();
            if (c == '\n' || c == '\0' || c == ',' || c == ']' || c == '}') break;
            if (c == ':') {
                const char next = Peek(1);
                if (next == ' ' || next == '\n' || next == '\0' || next == ',' || next == ']' || next == '}') break;
                Unknown();
                return {};
            }
            if (c == '[' || c == '{' || c == '?' || (c == '#' && text[pos - 1] == ' ')) {
                Unknown();
                return {};
            }
        }
        return Trimmed(Part(start, pos - start));
    }

    // A flow map or list: its opening bracket, the members `readMember` takes in one by one, and the closing bracket.
    template <typename ReadMember>
    ContentNode Flow(ContentNode::Kind kind, char close, ReadMember readMember) {
        Enter();
        ContentNode node = Node(kind);
        ++pos;
        SkipFlowSpace();
        if (Peek() == close) {
            ++pos;
        } else {
            do readMember(node);
            while (!CloseFlow(close));
            node.children.shrink_to_fit();
        }
        --depth;
        return node;
    }

    ContentNode FlowMap() {
        return Flow(ContentNode::Kind::Map, '}', [this](ContentNode& map) {
            const int keyLine = line;
            const std::size_t keyStart = pos;
            std::string key;
            if (Peek() == '"' || Peek() == '\'') {
                key = Quoted();
            } else {
                key = std::string(FlowPlain());
                if (key.empty()) return static_cast<void>(Unknown());
                if (IsNullWord(key)) key = "null";
            }
            SkipSpaces();
            if (Peek() != ':' || !SpaceOrEnd(1) || pos - keyStart > 1000) return static_cast<void>(Unknown());
            ++pos;
            SkipFlowSpace();
            if (Peek() == ',' || Peek() == '}') return static_cast<void>(Unknown());
            ContentNode value = FlowNode();
            value.key = std::move(key);
            value.line = keyLine;
            AddMember(map, std::move(value));
        });
    }

    ContentNode FlowList() {
        return Flow(ContentNode::Kind::List, ']', [this](ContentNode& list) {
            if (Peek() == ',' || Peek() == ']') return static_cast<void>(Unknown());
            list.children.push_back(FlowNode());
        });
    }

    // After a member: true at the closing bracket, false after a comma with another member to come.
    bool CloseFlow(char close) {
        SkipFlowSpace();
        if (Peek() == close) {
            ++pos;
            return true;
        }
        if (Peek() == ',') {
            ++pos;
            SkipFlowSpace();
            if (Peek() != close) return false;
        }
        Unknown();
        return true;
    }

    std::string_view text;
    std::string_view file;
    std::size_t pos = 0;
    std::size_t lineStart = 0;
    int line = 1;
    int indent = 0;
    int depth = 0;
    bool unknown = false;
};

}  // namespace

std::optional<ContentNode> ReadPlainYaml(std::string_view yaml, std::string_view shownName) {
    return Reader(yaml, shownName).Document();
}

}  // namespace engine
