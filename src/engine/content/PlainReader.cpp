#include "engine/content/PlainReader.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace engine {
namespace {

// As ContentFiles allows.
constexpr int kDeepestNesting = 100;

// The characters that a plain scalar never starts with, as a table: asked at every scalar.
constexpr std::array<bool, 256> kNeverPlain = [] {
    std::array<bool, 256> never{};
    for (const char c : std::string_view("&*%@`,[]{}#|>!\"'")) never[static_cast<unsigned char>(c)] = true;
    return never;
}();

bool IsNullWord(std::string_view text) {
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

class Reader {
public:
    Reader(std::string_view text, std::string_view file) : text(text), file(file) {}

    // Empty when the text leaves what this reader knows.
    std::optional<ContentNode> Document() {
        if (text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE"))
            return std::nullopt;
        // One pass for what no line may hold and what no line may start with.
        bool lineStarts = true;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '\t' || c == '\r' || c == '\0') return std::nullopt;
            if (lineStarts && (c == '-' || c == '.') && (text.substr(at, 3) == "---" || text.substr(at, 3) == "..."))
                return std::nullopt;
            lineStarts = c == '\n';
        }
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

    // A map's or list's members are gathered on one stack shared by every level, and moved into the node once it
    // is complete, so that each node's members take one allocation of the size they need.
    std::size_t OpenMembers() const { return members.size(); }
    void AddMember(std::size_t first, ContentNode member) {
        for (std::size_t i = first; i < members.size(); ++i)
            if (members[i].key == member.key) return static_cast<void>(Unknown());
        members.push_back(std::move(member));
    }
    void CloseMembers(ContentNode& node, std::size_t first) {
        if (first >= members.size()) return;
        node.children.reserve(members.size() - first);
        node.children.insert(node.children.end(), std::make_move_iterator(members.begin() + first),
                             std::make_move_iterator(members.end()));
        members.resize(first);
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
        const std::size_t first = OpenMembers();
        for (;;) {
            const int keyLine = line;
            std::string key = BlockKey();
            ContentNode value = MapValue(column);
            value.key = std::move(key);
            value.line = keyLine;
            AddMember(first, std::move(value));
            if (indent < column) break;
            if (indent > column || AtDash()) Unknown();
        }
        CloseMembers(map, first);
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
            // Merge keys are left to the full parser, whatever it makes of them.
            if (key.empty() || key == "<<") return UnknownText();
            if (IsNullWord(key)) key = "null";
        }
        if (Peek() != ':' || !SpaceOrEnd(1) || pos - keyStart > 1000) return UnknownText();
        ++pos;
        return key;
    }

    // A map's value may be named, `&name value`, and given again later in the text as `*name`.
    ContentNode MapValue(int column) {
        SkipSpaces();
        if (Peek() == '*') {
            ContentNode copy = Alias();
            FinishLine();
            NextContentLine();
            return copy;
        }
        if (Peek() != '&') return UnnamedMapValue(column);
        const std::string_view name = AnchorName();
        if (!SpaceOrEnd(0)) return Unknown();
        SkipSpaces();
        if (Peek() == '*' || Peek() == '&') return Unknown();
        return Named(name, [&] { return UnnamedMapValue(column); });
    }

    // A value and the name it is given. The name is given at its `&`, before its value: a value that gives the name
    // again inside leaves it to the inner one, as the full parser does.
    template <typename Read>
    ContentNode Named(std::string_view name, Read read) {
        const int mark = ++anchorStarts;
        startOf[name] = mark;
        ContentNode value = read();
        if (startOf[name] == mark) {
            anchors.insert_or_assign(name, value);
            storedMark[name] = mark;
        }
        return value;
    }

    // At `&` or `*`: the name that follows.
    std::string_view AnchorName() {
        const std::size_t start = ++pos;
        for (char c = Peek();
             (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
             c = Peek())
            ++pos;
        if (pos == start) Unknown();
        return Part(start, pos - start);
    }

    // At `*`: a copy of the value of that name, which must come before it. Its members keep the lines where they
    // were first written, as the full parser gives them.
    ContentNode Alias() {
        const std::string_view name = AnchorName();
        const auto found = anchors.find(name);
        // A copy of a value still being read (a value that copies itself) is left to the full parser.
        if (const auto started = startOf.find(name); started != startOf.end() && storedMark[name] != started->second)
            return Unknown();
        if (unknown || found == anchors.end() || depth + Height(found->second) > kDeepestNesting) return Unknown();
        return found->second;
    }

    // How many maps and lists deep a value goes, itself among them.
    static int Height(const ContentNode& node) {
        if (node.children.empty()) return node.IsMap() || node.IsList() ? 1 : 0;
        int deepest = 0;
        for (const ContentNode& child : node.children) deepest = std::max(deepest, Height(child));
        return deepest + 1;
    }

    ContentNode UnnamedMapValue(int column) {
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
        const std::size_t first = OpenMembers();
        for (;;) {
            const int itemLine = line;
            ++pos;
            if (Peek() != ' ') return Unknown();
            SkipSpaces();
            if (AtLineEnd() || Peek() == '#' || AtDash()) return Unknown();
            ContentNode item = IsKeyHere() ? BlockMap(Column()) : InlineValue(column, false);
            item.line = itemLine;
            members.push_back(std::move(item));
            if (indent < column || (indent == column && !AtDash())) break;
            if (indent > column) Unknown();
        }
        CloseMembers(list, first);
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
        if (kNeverPlain[static_cast<unsigned char>(first)] ||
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
        const std::size_t first = OpenMembers();
        ++pos;
        SkipFlowSpace();
        if (Peek() == close) {
            ++pos;
        } else {
            do readMember(first);
            while (!CloseFlow(close));
            CloseMembers(node, first);
        }
        --depth;
        return node;
    }

    ContentNode FlowMap() {
        return Flow(ContentNode::Kind::Map, '}', [this](std::size_t first) {
            const int keyLine = line;
            const std::size_t keyStart = pos;
            std::string key;
            if (Peek() == '"' || Peek() == '\'') {
                key = Quoted();
            } else {
                key = std::string(FlowPlain());
                if (key.empty() || key == "<<") return static_cast<void>(Unknown());
                if (IsNullWord(key)) key = "null";
            }
            SkipSpaces();
            if (Peek() != ':' || !SpaceOrEnd(1) || pos - keyStart > 1000) return static_cast<void>(Unknown());
            ++pos;
            SkipFlowSpace();
            if (Peek() == ',' || Peek() == '}') return static_cast<void>(Unknown());
            ContentNode value = FlowMapValue();
            value.key = std::move(key);
            value.line = keyLine;
            AddMember(first, std::move(value));
        });
    }

    ContentNode FlowMapValue() {
        if (Peek() == '*') return Alias();
        if (Peek() != '&') return FlowNode();
        const std::string_view name = AnchorName();
        if (Peek() != ' ') return Unknown();
        SkipSpaces();
        if (Peek() == '*' || Peek() == '&') return Unknown();
        return Named(name, [this] { return FlowNode(); });
    }

    ContentNode FlowList() {
        return Flow(ContentNode::Kind::List, ']', [this](std::size_t) {
            if (Peek() == ',' || Peek() == ']') return static_cast<void>(Unknown());
            members.push_back(FlowNode());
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
    std::vector<ContentNode> members;
    // The values named so far, each as it stood when its definition ended.
    std::unordered_map<std::string_view, ContentNode> anchors;
    // For each name, the latest of its definitions to begin and the one whose value `anchors` holds, numbered in the
    // order they began.
    std::unordered_map<std::string_view, int> startOf;
    std::unordered_map<std::string_view, int> storedMark;
    int anchorStarts = 0;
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
