#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/ContentFiles.h"
#include "engine/content/PlainReader.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// Where two trees first differ, or nothing when they are the same.
std::string Difference(const ContentNode& a, const ContentNode& b, const std::string& at) {
    const std::string here = fmt::format("{} (line {})", at, a.line);
    if (a.kind != b.kind) return here + ": kind";
    if (a.key != b.key) return fmt::format("{}: key \"{}\", not \"{}\"", here, a.key, b.key);
    if (a.text != b.text) return fmt::format("{}: text \"{}\", not \"{}\"", here, a.text, b.text);
    if (a.isInclude != b.isInclude) return here + ": include";
    if (a.line != b.line) return fmt::format("{}: line {}, not {}", here, a.line, b.line);
    if (a.file != b.file) return here + ": file";
    if (a.children.size() != b.children.size()) return here + ": number of members";
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (auto found = Difference(a.children[i], b.children[i], fmt::format("{}/{}", at, a.children[i].key));
            !found.empty())
            return found;
    return {};
}

// What the full parser makes of the text, or the error it stops at.
std::variant<ContentNode, std::string> Fully(const std::string& yaml) {
    try {
        return ParseFully(yaml, "text");
    } catch (const ContentError& error) {
        return error.what();
    }
}

// Empty when the quick reader agrees: the same tree, or nothing where the full parser finds a mistake.
std::string Disagreement(const std::string& yaml, bool& read) {
    const std::optional<ContentNode> quick = ReadPlainYaml(yaml, "text");
    read = quick.has_value();
    const auto full = Fully(yaml);
    if (const auto* error = std::get_if<std::string>(&full)) return quick ? "read a text that fails: " + *error : "";
    return quick ? Difference(*quick, std::get<ContentNode>(full), "") : "";
}

// Each shipped file gives the full parser's tree, and all of them go by the quick reader, so that no start waits for
// the full parser.
TEST(PlainReaderTest, ReadsEveryShippedFileAsTheFullParserDoes) {
    int files = 0;
    std::vector<std::string> leftToTheFullParser;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(ISLEKEEP_TESTS_FOLDER) / "../content")) {
        if (entry.path().extension() != ".yaml") continue;
        ++files;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        bool read = false;
        EXPECT_EQ(Disagreement(text.str(), read), "") << entry.path();
        if (!read) leftToTheFullParser.push_back(entry.path().string());
    }
    EXPECT_GT(files, 400);
    EXPECT_THAT(leftToTheFullParser, testing::IsEmpty()) << fmt::format("{}", fmt::join(leftToTheFullParser, "\n"));
}

// The forms it reads, the ones it leaves to the full parser, and mistakes, which it always leaves.
TEST(PlainReaderTest, GivesTheFullParsersTreeOrNothing) {
    const std::pair<std::string, bool> cases[] = {
        {"a: 1\nb: text with, [brackets] and {braces}\nc: -2.5\n", true},
        {"# comment\n\na: 1 # trailing\n\n# between\nb:\n  c: x\n  d:\n    - 1\n    - two\n", true},
        {"a:\n- 1\n- 2\nb: 3\n", true},
        {"list:\n  - name: one\n    size: [1, 2]\n  - name: two\n  - {name: three}\n", true},
        {"a: {b: {c: [1, [2, 3]], d: \"q, }\"}, e: 'it''s'}\n", true},
        {"a: {b: 1,\n  c: [x,\n    y],\n  d: z}\nnext: 1\n", true},
        {"a: \"line\\nbreak \\\"quoted\\\" \\\\ tab\\t\"\n", true},
        {"a:\nb: ~\nc: null\nd: Null\ne: NULL\nf: \"null\"\ng: []\nh: {}\n", true},
        {"~: 1\nnull: 2\n", false},
        {"a: !include kit/thing\nb: [!include x, !include \"y\"]\n", true},
        {"a: |\n  one\n    two\n\n  three\n\nb: >\n  folded\n  lines\nc: |-\n  stripped\n", true},
        {"a: >-\n  x\n  y\n# after\n", true},
        {"a: 'single # not a comment'\nb: x#y\nc: http://host:80/path\n", true},
        {"\"quoted key\": 1\n'other': 2\nkey with spaces  : 3\n", true},
        {"a: {b: c}  # comment\n", true},
        {"- 1\n- a: b\n  c: d\n- [x]\n", true},
        {"{a: 1, b: [2]}\n", true},
        // Named values and their copies, whose members keep the lines they were first written on.
        {"a: &one 1\nb: *one\nc: {d: &two [x, y], e: *two, f: *one}\ng: *two\n", true},
        {"a: &block\n  b: 1\n  c:\n    - d\n\nlater:\n  again: *block  # the same\n", true},
        {"a: &x 1\nb: *x\na: &x 2\n", false},
        {"a: &x 1\nb: &x [2]\nc: *x\n", true},
        {"a: &x |\n  text\nb: *x\n", true},
        {"a: &x !include kit/y\nb: *x\n", true},
        {"a:\n  {b: 1,\n   c: 2}\nd:\n  [3]\n", true},
        // A name given again inside its own value: a later copy is of the inner value.
        {"a: &x\n  b: &x 1\nc: *x\n", true},
        {"a: &x {b: &x 1}\nc: *x\n", true},
        // Left to the full parser.
        {"a: plain text\n  going on\n", false},
        {"a: \"quoted text\n  going on\"\n", false},
        {"a: !other x\n", false},
        {"a: *later\nb: &later 1\n", false},
        {"a: &x {b: *x}\n", false},
        {"a: &x 1\nc: &x\n  b: *x\n", false},
        {"a: &x 1\nc: &x {b: *x}\n", false},
        {"a: &x {b: 1}\nc:\n  <<: *x\n", false},
        {"a: &x {b: 1}\nc: {<<: *x}\n", false},
        {"a: &x 1\nb: [*x]\n", false},
        {"- &x 1\n- *x\n", false},
        {"a: &x 1\nb: *x.y\n", false},
        {"a: &x\tb\n", false},
        {"a: & x\n", false},
        {"a: &x *x\n", false},
        {"a: &x {b: 1}\nc: *x\n  d: 2\n", false},
        {"a: &deep " + std::string(60, '[') + std::string(60, ']') + "\nb: " + std::string(50, '[') + "*deep" +
             std::string(50, ']') + "\n",
         false},
        {"a:\tx\n", false},
        {"a: >\n  x\n\n  y\n", false},
        {"a: |+\n  x\n\n", false},
        {"- - nested\n", false},
        {"---\na: 1\n", false},
        {"a: {b: 1,}\n", false},
        {"a: [1, , 2]\n", false},
        // Left deep inside, with more to read after.
        {"a:\n  - {b: [1, &x 2]}\n  - c\nd: {e: f}\n", false},
        {"a: {b: \"open, c: d}\ne: [f]\n", false},
        {"a: [" + std::string(120, '[') + std::string(120, ']') + "]\nb: 1\n", false},
        // Mistakes.
        {"a: 1\na: 2\n", false},
        {"a: {b: 1, b: 2}\n", false},
        {"a: b: c\n", false},
        {"a: [1, 2\n", false},
        {"a: 1\n  b: 2\n", false},
        {"a:\n  - 1\n  b: 2\n", false},
        {"a: \"open\n", false},
        {"a: \"\\q\"\n", false},
        {"a: 1\nb #c: 2\n", false},
        {"- a: 1\n  b #c: 2\n", false},
        // Where the full parser reads the text its own way.
        {"a: |\n  x", true},
        {"a: [1,\n---\n]\n", false},
        {"a: [1,\n...\n]\n", false},
        {std::string("a: x\0y\n", 7), false},
        {"\xFF\xFE"
         "a: 1\n",
         false},
        {std::string(1100, 'k') + ": 1\n", false},
        {"a: {" + std::string(1100, 'k') + ": 1}\n", false},
    };
    for (const auto& [yaml, quick] : cases) {
        bool read = false;
        EXPECT_EQ(Disagreement(yaml, read), "") << yaml;
        EXPECT_EQ(read, quick) << yaml;
    }
}

// Through ParseText, a mistake is still reported by the full parser, at its place.
TEST(PlainReaderTest, MistakesAreReportedAsBefore) {
    EXPECT_THAT([] { ParseText("a: 1\na: 2\n", "text"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("text:2: \"a\" is given twice")));
    EXPECT_THAT([] { ParseText("a: [1, 2\n", "text"); }, testing::Throws<ContentError>());
}

}  // namespace
