#include "engine/content/ContentFiles.h"

#include "engine/content/PlainReader.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// A web page's file system normalises and checks the whole path at each open, and then takes four more calls to read
// the file and let it go, which a start pays for hundreds of content files. The page's own files lie in memory, so
// one is looked for through its folders' nodes, name by name, and copied out at once. The size of the file found
// (which the next call copies when `keep` is set), -1 when there is surely no such file, or -2 when the path leads
// anywhere but through plain folders of memory (a mounted folder, a link, a step up), where the file system is asked
// as usual.
// clang-format off
EM_JS(int, FindPageFile, (const char* pathText, int keep), {
    Module.islekeepFoundFile = null;
    // A program that runs under node on its file system (the playtest) has no such nodes.
    if (typeof MEMFS == 'undefined' || typeof NODERAWFS != 'undefined') return -2;
    const path = UTF8ToString(pathText);
    const parts = path.split('/');
    if (parts[0].length > 0) return -2;
    const plain = (node) => node.mount && node.mount.type === MEMFS && !FS.isMountpoint(node) && !FS.isLink(node.mode);
    let node = FS.root;
    for (let i = 1; i < parts.length; ++i) {
        const part = parts[i];
        if (part.length == 0 || part === '.' || part === '..' || !plain(node) || !FS.isDir(node.mode)) return -2;
        if (!Object.prototype.hasOwnProperty.call(node.contents, part)) return -1;
        node = node.contents[part];
    }
    if (!plain(node) || !FS.isFile(node.mode)) return -2;
    if (keep) Module.islekeepFoundFile = node;
    return node.usedBytes;
});

EM_JS(void, CopyFoundPageFile, (char* into), {
    const node = Module.islekeepFoundFile;
    Module.islekeepFoundFile = null;
    if (node.usedBytes > 0) HEAPU8.set(MEMFS.getFileDataAsTypedArray(node), into);
});

// The same for a folder's YAML files and those of the folders in it: their paths from `top`, without the extension,
// one a line, whose length in bytes this gives and the next call copies; 0 for a folder that is not there, or -2
// where the file system is asked as usual. Each file and folder of a folder listed through the file system is looked
// up again by its whole path.
EM_JS(int, ListPageFolder, (const char* topText, const char* subfolderText), {
    Module.islekeepListed = null;
    if (typeof MEMFS == 'undefined' || typeof NODERAWFS != 'undefined') return -2;
    const top = UTF8ToString(topText).split('/');
    const subfolder = UTF8ToString(subfolderText);
    const below = subfolder.length > 0 ? subfolder.split('/') : [];
    if (top[0].length > 0) return -2;
    if (top.length > 1 && top[top.length - 1].length == 0) top.pop();
    const plain = (node) => node.mount && node.mount.type === MEMFS && !FS.isMountpoint(node) && !FS.isLink(node.mode);
    let node = FS.root;
    for (const part of top.slice(1).concat(below)) {
        if (part.length == 0 || part === '.' || part === '..' || !plain(node) || !FS.isDir(node.mode)) return -2;
        if (!Object.prototype.hasOwnProperty.call(node.contents, part)) return 0;
        node = node.contents[part];
    }
    if (!plain(node)) return -2;
    if (!FS.isDir(node.mode)) return 0;
    const found = [];
    const visit = (folder, prefix) => {
        for (const name of Object.keys(folder.contents)) {
            const each = folder.contents[name];
            if (!plain(each)) return false;
            if (name.lastIndexOf('.') > 0 && name.endsWith('.yaml')) found.push(prefix + name.slice(0, -5));
            if (FS.isDir(each.mode) && !visit(each, prefix + name + '/')) return false;
        }
        return true;
    };
    if (!visit(node, below.length > 0 ? subfolder + '/' : subfolder)) return -2;
    Module.islekeepListed = new TextEncoder().encode(found.join('\n'));
    return Module.islekeepListed.length;
});

EM_JS(void, CopyListedPageFolder, (char* into), {
    HEAPU8.set(Module.islekeepListed, into);
    Module.islekeepListed = null;
});

// Every YAML file of a folder at the top of the page's memory and of the folders in it, gathered at the first one
// that a start reads, so that reading the others costs no call into the page: a start reads hundreds. The total size
// in bytes of an index and of the files, which the next call copies one after the other, and the index's size in
// `indexBytes`; -2 when the folder is not plain folders and files of memory throughout (a mounted folder, a link), or
// not there. The index lists each file's whole path and size, a tab between them, one a line.
EM_JS(int, GatherPageYaml, (const char* topText, int* indexBytes), {
    Module.islekeepGathered = null;
    if (typeof MEMFS == 'undefined' || typeof NODERAWFS != 'undefined') return -2;
    const top = UTF8ToString(topText);
    const parts = top.split('/');
    if (parts.length != 2 || parts[0].length > 0 || parts[1].length == 0 || parts[1] === '.' || parts[1] === '..')
        return -2;
    const plain = (node) => node.mount && node.mount.type === MEMFS && !FS.isMountpoint(node) && !FS.isLink(node.mode);
    if (!plain(FS.root) || !Object.prototype.hasOwnProperty.call(FS.root.contents, parts[1])) return -2;
    const folder = FS.root.contents[parts[1]];
    if (!plain(folder) || !FS.isDir(folder.mode)) return -2;
    const lines = [];
    const files = [];
    let bytes = 0;
    const visit = (node, prefix) => {
        for (const name of Object.keys(node.contents)) {
            const each = node.contents[name];
            if (!plain(each) || name.indexOf('\t') >= 0 || name.indexOf('\n') >= 0) return false;
            if (FS.isDir(each.mode)) {
                if (!visit(each, prefix + name + '/')) return false;
            } else if (FS.isFile(each.mode) && name.endsWith('.yaml')) {
                lines.push(prefix + name + '\t' + each.usedBytes);
                files.push(each);
                bytes += each.usedBytes;
            }
        }
        return true;
    };
    if (!visit(folder, top + '/')) return -2;
    const index = new TextEncoder().encode(lines.join('\n'));
    Module.islekeepGathered = {index, files};
    HEAP32[indexBytes >> 2] = index.length;
    return index.length + bytes;
});

EM_JS(void, CopyGatheredPageYaml, (char* into), {
    const gathered = Module.islekeepGathered;
    Module.islekeepGathered = null;
    HEAPU8.set(gathered.index, into);
    let at = into + gathered.index.length;
    for (const node of gathered.files) {
        if (node.usedBytes > 0) HEAPU8.set(MEMFS.getFileDataAsTypedArray(node), at);
        at += node.usedBytes;
    }
});
// clang-format on

// The YAML files of one folder at the top of the page's memory, as they were when the first of them was read. The
// game's content lies there as the first package unpacked it, and nothing writes to it after (a later package
// brings no YAML, and its files come in under names of their own); a path not found here is looked for as usual.
class GatheredYaml {
public:
    explicit GatheredYaml(const std::string& top) {
        int indexBytes = 0;
        const int size = GatherPageYaml(top.c_str(), &indexBytes);
        if (size < 0) return;
        bytes.resize(static_cast<std::size_t>(size));
        if (size > 0) CopyGatheredPageYaml(bytes.data());
        const std::string_view all(bytes);
        std::size_t at = static_cast<std::size_t>(indexBytes);
        for (std::size_t start = 0; start < static_cast<std::size_t>(indexBytes);) {
            const std::size_t end = std::min(all.find('\n', start), static_cast<std::size_t>(indexBytes));
            const std::string_view line = all.substr(start, end - start);
            const std::size_t tab = line.rfind('\t');
            std::size_t length = 0;
            const char* const last = line.data() + line.size();
            const bool sized = tab != std::string_view::npos && tab + 1 < line.size() &&
                               std::from_chars(line.data() + tab + 1, last, length).ptr == last &&
                               length <= all.size() - at;
            if (!sized) {
                // Not what the page wrote: every file is looked for as usual.
                files.clear();
                return;
            }
            files.emplace(line.substr(0, tab), all.substr(at, length));
            at += length;
            start = end + 1;
        }
    }

    // Nothing when the file was not there as a plain file of memory.
    std::optional<std::string_view> Find(std::string_view file) const {
        const auto found = files.find(file);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }

private:
    std::string bytes;
    std::unordered_map<std::string_view, std::string_view> files;
};

// The gathered text of an absolute path's YAML file, or nothing when it is to be looked for as usual.
std::optional<std::string_view> GatheredPageFile(const std::string& file) {
    static std::unordered_map<std::string, std::unique_ptr<GatheredYaml>> folders;
    const std::size_t slash = file.find('/', 1);
    if (!file.starts_with('/') || !file.ends_with(".yaml") || slash == std::string::npos) return std::nullopt;
    auto [found, isNew] = folders.try_emplace(file.substr(0, slash));
    if (isNew) found->second = std::make_unique<GatheredYaml>(found->first);
    return found->second->Find(file);
}
#endif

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

// In as few reads as the file takes. Nothing for a file that cannot be opened or read, a folder among them.
std::optional<std::string> WholeFile(const std::string& file) {
#ifdef __EMSCRIPTEN__
    if (const int size = FindPageFile(file.c_str(), 1); size >= 0) {
        std::string text(static_cast<std::size_t>(size), '\0');
        CopyFoundPageFile(text.data());
        return text;
    } else if (size == -1) {
        return std::nullopt;
    }
#endif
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

std::vector<std::string> YamlFilesUnder(const std::string& top, std::string_view subfolder) {
    std::vector<std::string> paths;
#ifdef __EMSCRIPTEN__
    if (const int size = ListPageFolder(top.c_str(), std::string(subfolder).c_str()); size >= 0) {
        std::string listed(static_cast<std::size_t>(size), '\0');
        if (size > 0) CopyListedPageFolder(listed.data());
        for (std::size_t start = 0; start < listed.size();) {
            const std::size_t end = std::min(listed.find('\n', start), listed.size());
            paths.push_back(listed.substr(start, end - start));
            start = end + 1;
        }
        return paths;
    }
#endif
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(top) / subfolder, ignored))
        if (entry.path().extension() == ".yaml")
            paths.push_back(entry.path().lexically_relative(top).replace_extension());
    return paths;
}

bool IsContentFile(const std::string& file) {
#ifdef __EMSCRIPTEN__
    if (GatheredPageFile(file)) return true;
    if (const int size = FindPageFile(file.c_str(), 0); size != -2) return size >= 0;
#endif
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

ContentNode ParseText(std::string_view yaml, std::string_view shownName) {
    if (auto plain = ReadPlainYaml(yaml, shownName)) return std::move(*plain);
    return ParseFully(std::string(yaml), shownName);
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
    std::optional<std::string> read;
    std::optional<std::string_view> text;
#ifdef __EMSCRIPTEN__
    text = GatheredPageFile(file);
#endif
    if (!text) {
        read = WholeFile(file);
        if (!read) return nullptr;
        text = *read;
    }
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
