/*
 * Turns paths in the content folder into parsed nodes, hidden template trees, shared assets and
 * sprite descriptions, keeping templates, assets and sprites by path so that a second request
 * finds the first result. Trees and assets take their nodes from File, which also notes the path
 * in `files`; LoadEverything later takes a path missing there as a file that nothing uses. A read
 * therefore has to go through File or FileNamedBy to count as a use. The Content functions at the
 * end pass their calls to the current engine's library.
 */
#include "engine/content/ContentLibrary.h"

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/SceneBuilder.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestNesting = 64;

// Saves name stages and chests, so a path can come from outside; it must stay in the content folder.
bool StaysInside(std::string_view path) {
    // Two dots in a row are refused anywhere, so "a..b" fails as "../a" does.
    return !path.empty() && path.find("..") == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

ContentLibrary& Library() {
    return Engine::Current().GetContent();
}

}  // namespace

ContentLibrary::Nesting::Nesting(ContentLibrary& library, const ContentNode& path) : library(library) {
    // With 64 files open inside one another the next one fails. Failing before the increment keeps
    // the count right, since a constructor that throws never has its destructor run.
    if (library.nesting >= kDeepestNesting) path.Fail(fmt::format("\"{}\" leads back to itself", path.text));
    ++library.nesting;
}

ContentLibrary::Nesting::~Nesting() {
    --library.nesting;
}

bool ContentLibrary::Exists(std::string_view path) const {
    return files.contains(path) || (StaysInside(path) && IsContentFile(fmt::format("{}/{}.yaml", folder, path)));
}

const ContentNode& ContentLibrary::File(std::string_view path) {
    if (const auto found = files.find(path); found != files.end()) return *found->second;
    const ContentNode& root = ParsedFile(fmt::format("{}/{}.yaml", folder, path), fmt::format("content/{}.yaml", path));
    files.emplace(path, &root);
    return root;
}

const ContentNode& ContentLibrary::FileNamedBy(const ContentNode& path) {
    // Scalar fails on a list or a map, so the lines below can use `path.text` directly.
    if (const auto found = files.find(path.Scalar()); found != files.end()) return *found->second;
    // Read at once rather than looked for first, which in a web page is a second trip through its file system.
    const ContentNode* root = nullptr;
    if (StaysInside(path.text))
        root =
            ParsedFileIfThere(fmt::format("{}/{}.yaml", folder, path.text), fmt::format("content/{}.yaml", path.text));
    if (!root) path.Fail(fmt::format("there is no file \"{}\"", path.text));
    files.emplace(path.text, root);
    return *root;
}

std::vector<std::string> ContentLibrary::List(std::string_view subfolder) const {
    std::vector<std::string> paths = YamlFilesUnder(folder, subfolder);
    algo::Sort(paths);
    return paths;
}

// `root` is set before the tree is filled, so that templates can refer to one another in a circle.
Object& ContentLibrary::Build(std::string name, const ContentNode& node, Ref<Object>& root) {
    SceneBuilder builder(std::move(name), Engine::Current().GetWorld().TemplateRoot());
    root = &builder.Root();
    try {
        builder.Build(node);
    } catch (...) {
        // The caller may hold `root` already, so a tree that failed part way is taken down before
        // the error goes on.
        root->DestroyImmediate();
        throw;
    }
    return *root;
}

// Not kept in `templates`: each call makes another tree, named by the last part of the path, so
// "scenes/intro" gives "intro".
Object& ContentLibrary::Build(std::string_view path) {
    Ref<Object> root;
    return Build(fs::path(path).filename(), File(path), root);
}

Object& ContentLibrary::BuildFromText(const std::string& yaml) {
    Ref<Object> root;
    // A list never moves its elements, so nodes from earlier texts stay where they are as more are
    // added.
    return Build("Root", texts.emplace_back(ParseText(yaml, "text")), root);
}

Object& ContentLibrary::Template(std::string_view path, bool pin) {
    auto found = templates.find(path);
    if (found == templates.end()) found = templates.emplace(path, LoadedTemplate{}).first;
    LoadedTemplate& loaded = found->second;
    // A pin stays once set: a later call with `pin` false leaves it.
    loaded.pinned |= pin;
    // `loaded.root` goes in by reference and is set before the tree is filled, so a template that
    // leads back here meanwhile gets the same tree. The map keeps `loaded` in place while nested
    // calls add entries.
    return loaded.root ? *loaded.root : Build(fs::path(path).filename(), File(path), loaded.root);
}

void ContentLibrary::UnloadUnusedTemplates() {
    for (auto& [path, loaded] : templates) {
        if (!loaded.root || loaded.pinned) continue;
        // A reference from inside the tree counts too, so this errs towards keeping.
        const bool held =
            loaded.root->ReferenceCount() > 1 ||
            algo::AnyOf(loaded.root->Components(), [](const auto& each) { return each->ReferenceCount() > 0; });
        if (!held) loaded.root->Destroy();
    }
}

void ContentLibrary::ReadAsset(std::string_view path, Value sharedPointer, const ContentNode& place) {
    auto found = assets.find(path);
    if (found == assets.end()) {
        const ContentNode& node = File(path);
        const Type& type = SharedTypeFor(node, *sharedPointer.type);
        // Entered before it is read, so a request for the same path during the read shares this
        // object instead of making a second.
        found = assets.emplace(path, Asset{type.make(), &type}).first;
        try {
            node.Read({found->second.object.get(), &type});
        } catch (...) {
            // A half-read object must not be found by the next request, which starts afresh.
            assets.erase(found);
            throw;
        }
    }
    const Asset& asset = found->second;
    // The first request settled the asset's type. A later pointer to a class that this type cannot
    // be taken as fails at the node that asked, not in the asset's file.
    if (!sharedPointer.type->share(sharedPointer.address, asset.object, *asset.type))
        place.Fail(fmt::format("\"{}\" is a {}, not a {}", path, asset.type->name, sharedPointer.type->element().name));
}

const SpriteInfo* ContentLibrary::FindSprite(std::string_view name) {
    auto found = sprites.find(name);
    if (found == sprites.end()) {
        const std::string file = fmt::format("{}/art/{}.svg", folder, name);
        std::optional<SpriteInfo> info;
        // The lists first: a picture that comes later has no file yet, and looking for it costs a failed open.
        if (StaysInside(name)) info = ListedSprite(name, file);
        if (!info && StaysInside(name)) info = LaterSprite(name, file);
        if (!info && StaysInside(name)) info = ReadSpriteInfo(name, file);
        // A miss is kept too, as an empty optional, so a missing picture is looked for once. Map
        // entries do not move, so the returned pointer outlasts later additions.
        found = sprites.emplace(name, std::move(info)).first;
    }
    return found->second ? &*found->second : nullptr;
}

ContentLibrary::PictureList ContentLibrary::ReadPictureList(std::string_view listName) const {
    PictureList pictures;
    std::ifstream list(fmt::format("{}/art/{}", folder, listName));
    // Only the first tab splits a line; a line without one is skipped, and the first of two equal
    // names wins. A list that cannot be opened gives no pictures.
    for (std::string line; std::getline(list, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            pictures.emplace(line.substr(0, tab), line.substr(tab + 1));
    return pictures;
}

std::optional<SpriteInfo> ContentLibrary::ListedSprite(std::string_view name, const std::string& file) {
    // Set even when the list turns out empty, so the file is tried once.
    if (!firstPictures) firstPictures = ReadPictureList("first.txt");
    const auto found = firstPictures->find(name);
    if (found == firstPictures->end()) return std::nullopt;
    return SpriteInfoOf(name, file, found->second);
}

std::optional<SpriteInfo> ContentLibrary::LaterSprite(std::string_view name, const std::string& file) {
    if (!laterPictures) laterPictures = ReadPictureList("later.txt");
    const auto found = laterPictures->find(name);
    if (found == laterPictures->end()) return std::nullopt;
    SpriteInfo info = SpriteInfoOf(name, file, found->second);
    info.comesLater = true;
    return info;
}

void ContentLibrary::CollectBases(const ContentNode& node, std::set<std::string>& bases) const {
    // `extends` may hold one path, in its own text, or a list of them, in its children.
    if (node.key == "extends" || node.isInclude) bases.insert(node.text);
    for (const ContentNode& child : node.children) {
        if (node.key == "extends") bases.insert(child.text);
        CollectBases(child, bases);
    }
}

void ContentLibrary::LoadEverything() {
    checkingEverything = true;
    struct Done {
        bool& flag;
        // Clears the flag also when an error leaves this function, as it does when `onProblem` is
        // not set.
        ~Done() { flag = false; }
    } done{checkingEverything};
    Attempt([] { Localization::Get().CheckComplete(); });
    // Scenes go first, so that `files` holds what they read before the remaining files are sorted
    // out below.
    for (const std::string& scene : Engine::Current().Settings().scenes)
        Attempt([&] { Build("scenes/" + scene).Destroy(); });

    // A file that others start from may be incomplete on its own; it is checked through them.
    std::set<std::string> bases;
    std::vector<std::string> rest;
    for (std::string& path : List("")) {
        if (path.starts_with("sounds/") || path.starts_with("text/")) continue;
        const bool isRead = files.contains(path);
        Attempt([&] {
            // ParsedFile rather than File, since looking for bases must not count as a use. Files
            // already read are searched too, as their bases need the same exemption.
            CollectBases(ParsedFile(fmt::format("{}/{}.yaml", folder, path), "content/" + path + ".yaml"), bases);
        });
        if (!isRead) rest.push_back(std::move(path));
    }
    const auto isTree = [](const std::string& path) {
        return algo::AnyOf(std::array{"kit/", "screens/", "stages/", "templates/"},
                           [&](const char* prefix) { return path.starts_with(prefix); });
    };
    for (const std::string& path : rest)
        if (isTree(path) && !bases.contains(path)) Attempt([&] { Template(path, false); });
    // Goes over a copy, so names noted while these templates are built do not join the round.
    for (const std::string& path : std::set(named)) Attempt([&] { Template(path, false); });
    for (const std::string& path : rest)
        if (!files.contains(path) && !bases.contains(path)) Attempt([&] { File(path).Fail("nothing uses this file"); });
}

bool Content::Exists(std::string_view path) {
    return Library().Exists(path);
}

bool Content::ChecksEverything() {
    return Library().ChecksEverything();
}

Ref<Object> Content::LoadTemplate(std::string_view path) {
    // Not pinned, so UnloadUnusedTemplates may take the tree once nobody refers to it.
    return Exists(path) ? &Library().Template(path, false) : nullptr;
}

void Content::UnloadUnusedTemplates() {
    Library().UnloadUnusedTemplates();
}

void Content::ReadFile(std::string_view path, Value into) {
    Library().File(path).Read(into);
}

void Content::ReadAsset(std::string_view path, Value sharedPointer) {
    // The caller has no node to blame, so a type mismatch is reported at the asset's own root.
    Library().ReadAsset(path, sharedPointer, Library().File(path));
}

}  // namespace engine
