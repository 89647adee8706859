#include "engine/content/PlainReader.h"

#include <array>

namespace engine {
namespace {

// As ContentFiles allows.
constexpr int kDeepestNesting = 100;

// Thrown where the text leaves what this reader knows; the full parser reads the file instead.
struct Unknown {};

bool IsNullWord(std::string_view text) {
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

class Reader {
public:
    Reader(std::string_view text, std::string_view file) : text(text), file(file) {}

    ContentNode Document() {
        if (text.find_first_of(std::string_view("\t\r\0", 3)) != std::string_view::npos ||
            text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE"))
            throw Unknown();
        for (std::size_t at = 0; at != std::string_view::npos;
             at = text.find('\n', at), at = at == std::string_view::npos ? at : at + 1)
            if (text.substr(at, 3) == "---" || text.substr(at, 3) == "...") throw Unknown();
        NextContentLine();
        if (indent != 0) throw Unknown();
        ContentNode root;
        if (Peek() == '{' || Peek() == '[') {
            root = FlowNode();
            FinishLine();
            NextContentLine();
        } else {
            root = BlockNode(0);
        }
        if (indent != kEnd) throw Unknown();
        root.line = 1;
        return root;
    }

private:
    static constexpr int kEnd = -1;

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
            if (pos != lineStart && text[pos - 1] != ' ') throw Unknown();
            while (!AtLineEnd()) ++pos;
        }
        if (!AtLineEnd()) throw Unknown();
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
            if (!AtLineEnd()) throw Unknown();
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
            if (indent == 0 && (text.substr(pos, 3) == "---" || text.substr(pos, 3) == "...")) throw Unknown();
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
        if (++depth > kDeepestNesting) throw Unknown();
    }

    static void AddMember(ContentNode& map, ContentNode member) {
        for (const ContentNode& each : map.children)
            if (each.key == member.key) throw Unknown();
        map.children.push_back(std::move(member));
    }

    // A block map or list whose first line begins here.
    ContentNode BlockNode(int column) {
        if (AtDash()) return BlockList(column);
        if (IsKeyHere()) return BlockMap(column);
        throw Unknown();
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
            if (indent > column || AtDash()) throw Unknown();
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
            CheckPlainStart();
            const std::size_t start = pos;
            while (!(Peek() == ':' && SpaceOrEnd(1))) {
                if (AtLineEnd() || (Peek() == '#' && pos > start && text[pos - 1] == ' ')) throw Unknown();
                ++pos;
            }
            key = std::string(Trimmed(text.substr(start, pos - start)));
            if (key.empty()) throw Unknown();
            if (IsNullWord(key)) key = "null";
        }
        if (Peek() != ':' || !SpaceOrEnd(1) || pos - keyStart > 1000) throw Unknown();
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
            if (Peek() != ' ') throw Unknown();
            SkipSpaces();
            if (AtLineEnd() || Peek() == '#' || AtDash()) throw Unknown();
            ContentNode item = IsKeyHere() ? BlockMap(Column()) : InlineValue(column, false);
            item.line = itemLine;
            list.children.push_back(std::move(item));
            if (indent < column || (indent == column && !AtDash())) break;
            if (indent > column) throw Unknown();
        }
        list.children.shrink_to_fit();
        --depth;
        return list;
    }

    // A value that starts on this line, read to the next line with content.
    ContentNode InlineValue(int parentColumn, bool mayBeBlockScalar) {
        bool isInclude = false;
        if (Peek() == '!') {
            if (text.substr(pos, 9) != "!include ") throw Unknown();
            pos += 9;
            SkipSpaces();
            isInclude = true;
        }
        const char first = Peek();
        ContentNode node;
        if (first == '|' || first == '>') {
            if (!mayBeBlockScalar || isInclude) throw Unknown();
            return BlockScalar(parentColumn);
        }
        if (first == '{' || first == '[') {
            if (isInclude) throw Unknown();
            node = FlowNode();
        } else if (first == '"' || first == '\'') {
            node = Node(ContentNode::Kind::Scalar);
            node.text = Quoted();
        } else {
            node = BlockPlain();
        }
        if (isInclude) {
            if (!node.IsScalar()) throw Unknown();
            node.isInclude = true;
        }
        FinishLine();
        NextContentLine();
        return node;
    }

    void CheckPlainStart() const {
        const char first = Peek();
        static constexpr std::string_view kNever = "&*%@`,[]{}#|>!\"'";
        if (kNever.find(first) != std::string_view::npos) throw Unknown();
        if ((first == '-' || first == '?' || first == ':') && SpaceOrEnd(1)) throw Unknown();
    }

    static std::string_view Trimmed(std::string_view part) {
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        return part;
    }

    ContentNode BlockPlain() {
        CheckPlainStart();
        const std::size_t start = pos;
        for (; !AtLineEnd(); ++pos) {
            if (Peek() == '#' && text[pos - 1] == ' ') break;
            if (Peek() == ':' && SpaceOrEnd(1)) throw Unknown();
        }
        return PlainNode(Trimmed(text.substr(start, pos - start)));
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
            if (c == '\n' || c == '\0') throw Unknown();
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
                    default: throw Unknown();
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
        if (!SpaceOrEnd(0)) throw Unknown();
        FinishLine();
        if (pos >= text.size()) throw Unknown();
        NewLine();

        std::vector<std::string_view> lines;
        int contentIndent = -1;
        bool lastBroken = true;
        for (;;) {
            const std::size_t start = pos;
            SkipSpaces();
            const int spaces = Column();
            if (AtLineEnd()) {
                if (contentIndent < 0 || spaces > contentIndent) throw Unknown();
                lines.emplace_back();
            } else {
                if (contentIndent < 0) {
                    if (spaces <= parentColumn) throw Unknown();
                    contentIndent = spaces;
                }
                if (spaces < contentIndent) {
                    // Not this scalar's: read on from the start of this line.
                    pos = start;
                    break;
                }
                if (spaces > contentIndent && folded) throw Unknown();
                while (!AtLineEnd()) ++pos;
                lastBroken = pos < text.size();
                lines.push_back(text.substr(start + static_cast<std::size_t>(contentIndent),
                                            pos - start - static_cast<std::size_t>(contentIndent)));
            }
            if (pos >= text.size()) break;
            NewLine();
        }
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        if (lines.empty()) throw Unknown();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (folded && lines[i].empty()) throw Unknown();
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
            if (text.substr(pos, 9) != "!include ") throw Unknown();
            pos += 9;
            SkipSpaces();
            if (Peek() == '{' || Peek() == '[') throw Unknown();
            ContentNode node = FlowNode();
            if (!node.IsScalar()) throw Unknown();
            node.isInclude = true;
            return node;
        }
        return PlainNode(FlowPlain());
    }

    std::string_view FlowPlain() {
        CheckPlainStart();
        const std::size_t start = pos;
        for (;; ++pos) {
            const char c = Peek();
            if (c == '\n' || c == '\0' || c == ',' || c == ']' || c == '}') break;
            if (c == ':') {
                const char next = Peek(1);
                if (next == ' ' || next == '\n' || next == '\0' || next == ',' || next == ']' || next == '}') break;
                throw Unknown();
            }
            if (c == '[' || c == '{' || c == '?' || (c == '#' && text[pos - 1] == ' ')) throw Unknown();
        }
        return Trimmed(text.substr(start, pos - start));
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
                if (key.empty()) throw Unknown();
                if (IsNullWord(key)) key = "null";
            }
            SkipSpaces();
            if (Peek() != ':' || !SpaceOrEnd(1) || pos - keyStart > 1000) throw Unknown();
            ++pos;
            SkipFlowSpace();
            if (Peek() == ',' || Peek() == '}') throw Unknown();
            ContentNode value = FlowNode();
            value.key = std::move(key);
            value.line = keyLine;
            AddMember(map, std::move(value));
        });
    }

    ContentNode FlowList() {
        return Flow(ContentNode::Kind::List, ']', [this](ContentNode& list) {
            if (Peek() == ',' || Peek() == ']') throw Unknown();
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
        if (Peek() != ',') throw Unknown();
        ++pos;
        SkipFlowSpace();
        if (Peek() == close) throw Unknown();
        return false;
    }

    std::string_view text;
    std::string_view file;
    std::size_t pos = 0;
    std::size_t lineStart = 0;
    int line = 1;
    int indent = 0;
    int depth = 0;
};

}  // namespace

std::optional<ContentNode> ReadPlainYaml(std::string_view yaml, std::string_view shownName) {
    try {
        return Reader(yaml, shownName).Document();
    } catch (const Unknown&) {
        return std::nullopt;
    }
}

}  // namespace engine
