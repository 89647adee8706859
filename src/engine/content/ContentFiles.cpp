#include "engine/content/ContentFiles.h"

#include "engine/content/PlainReader.h"

#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <memory>

namespace engine {
namespace {

// An alias can make a node contain itself.
constexpr int kDeepestNesting = 100;

ContentNode Convert(const YAML::Node& source, std::string_view file, int line, int depth) {
    ContentNode node;
    node.file = file;
    node.line = line;
    if (depth > kDeepestNesting) node.Fail("the nesting is too deep");
    if (source.IsScalar()) {
        node.kind = ContentNode::Kind::Scalar;
        node.text = source.Scalar();
        node.isInclude = source.Tag() == "!include";
        if (source.Tag().size() > 1 && !node.isInclude) node.Fail("unknown tag " + source.Tag());
    } else if (source.IsSequence()) {
        node.kind = ContentNode::Kind::List;
        node.children.reserve(source.size());
        for (const YAML::Node& item : source)
            node.children.push_back(Convert(item, file, item.Mark().line + 1, depth + 1));
    } else if (source.IsMap()) {
        node.kind = ContentNode::Kind::Map;
        node.children.reserve(source.size());
        for (const auto& member : source) {
            ContentNode child = Convert(member.second, file, member.first.Mark().line + 1, depth + 1);
            child.key = member.first.IsNull() ? "null" : member.first.Scalar();
            if (node.Find(child.key)) child.Fail(fmt::format("\"{}\" is given twice", child.key));
            node.children.push_back(std::move(child));
        }
    }
    return node;
}

// In as few reads as the file takes, which in a web page each go through the page's file system. Nothing for a file
// that cannot be opened or read, a folder among them.
std::optional<std::string> WholeFile(const std::string& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) return std::nullopt;
    constexpr std::size_t kChunk = 64 * 1024;
    std::string text;
    for (std::size_t got = kChunk; got == kChunk;) {
        const std::size_t had = text.size();
        text.resize(had + kChunk);
        got = std::fread(text.data() + had, 1, kChunk, stream.get());
        text.resize(had + got);
    }
    if (std::ferror(stream.get())) return std::nullopt;
    return text;
}

}  // namespace

ContentNode ParseText(const std::string& yaml, std::string_view shownName) {
    if (auto plain = ReadPlainYaml(yaml, shownName)) return std::move(*plain);
    return ParseFully(yaml, shownName);
}

ContentNode ParseFully(const std::string& yaml, std::string_view shownName) {
    try {
        return Convert(YAML::Load(yaml), shownName, 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", shownName, error.mark.line + 1, error.msg));
    }
}

const ContentNode& ParsedFile(const std::string& file, const std::string& shownName) {
    if (const ContentNode* root = ParsedFileIfThere(file, shownName)) return *root;
    throw ContentError(shownName + ":1: the file cannot be read");
}

const ContentNode* ParsedFileIfThere(const std::string& file, const std::string& shownName) {
    struct Parsed {
        std::string shownName;
        std::optional<ContentNode> root;
    };
    static std::unordered_map<std::string, Parsed> cache;

    if (const auto found = cache.find(file); found != cache.end()) return &*found->second.root;
    std::optional<std::string> text = WholeFile(file);
    if (!text) return nullptr;
    Parsed& parsed = cache[file];
    parsed.shownName = shownName;
    try {
        return &parsed.root.emplace(ParseText(*text, parsed.shownName));
    } catch (...) {
        cache.erase(file);
        throw;
    }
}

}  // namespace engine
