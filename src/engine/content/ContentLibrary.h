#pragma once

#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {

// One app's view of the content folder: the templates it has built, and its shared assets and sprites.
class ContentLibrary {
public:
    // Marks a file as being read through `extends` or `!include`, to catch one that leads back to itself.
    class Nesting {
    public:
        Nesting(ContentLibrary& library, const ContentNode& path);
        ~Nesting();
        Nesting(const Nesting&) = delete;

    private:
        ContentLibrary& library;
    };

    explicit ContentLibrary(std::string folder) : folder(std::move(folder)) {}

    bool Exists(std::string_view path) const;
    const ContentNode& File(std::string_view path);
    // Fails at the node when its text names no file.
    const ContentNode& FileNamedBy(const ContentNode& path);
    // The paths of the YAML files in a folder and below it, sorted.
    std::vector<std::string> List(std::string_view subfolder) const;

    // A new hidden tree among the templates.
    Object& Build(std::string_view path);
    // The same from YAML text.
    Object& BuildFromText(const std::string& yaml);
    // A pinned template is referred to by other content, and is never unloaded.
    Object& Template(std::string_view path, bool pin);
    // Notes a template that content names for later, so that LoadEverything checks it.
    void NoteTemplate(std::string path) { named.insert(std::move(path)); }
    void UnloadUnusedTemplates();
    void ReadAsset(std::string_view path, Value sharedPointer, const ContentNode& place);
    const SpriteInfo* FindSprite(std::string_view name);

    // Loads every scene, and every file that none of them reads as a template of its own.
    void LoadEverything();
    bool ChecksEverything() const { return checkingEverything; }

    // Runs one small piece of a load. With `onProblem` set, its error goes there and the load goes on.
    void Attempt(auto&& piece) {
        if (!onProblem) return piece();
        try {
            piece();
        } catch (const ContentError& error) {
            onProblem(error);
        }
    }

    std::function<void(const ContentError&)> onProblem;

private:
    struct LoadedTemplate {
        Ref<Object> root;
        bool pinned = false;
    };
    struct Asset {
        std::shared_ptr<void> object;
        const Type* type = nullptr;
    };

    // Asked for every `extends` and `!include`, so looked up by hash, without a copy of the path.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
    };
    // Pictures by name, each with its svg element, as a list under art/ gives them one a line.
    using PictureList = std::unordered_map<std::string, std::string, PathHash, std::equal_to<>>;

    Object& Build(std::string name, const ContentNode& node, Ref<Object>& root);
    PictureList ReadPictureList(std::string_view listName) const;
    // A picture of this folder as the list of its pictures gives it, without opening its file.
    std::optional<SpriteInfo> ListedSprite(std::string_view name, const std::string& file);
    // A picture whose file is not there yet, as the list of those that come later gives it.
    std::optional<SpriteInfo> LaterSprite(std::string_view name, const std::string& file);
    void CollectBases(const ContentNode& node, std::set<std::string>& bases) const;

    std::string folder;
    std::unordered_map<std::string, const ContentNode*, PathHash, std::equal_to<>> files;
    std::list<ContentNode> texts;
    std::map<std::string, LoadedTemplate, std::less<>> templates;
    std::map<std::string, Asset, std::less<>> assets;
    std::map<std::string, std::optional<SpriteInfo>, std::less<>> sprites;
    // A packed folder lists its own pictures in art/first.txt, read at the first picture asked for, so that naming
    // one opens no file; a folder without that list has each picture's file read.
    std::optional<PictureList> firstPictures;
    // The pictures whose files come later, with their svg elements, read from art/later.txt at the first picture
    // that the first list lacks. A listed picture is taken from the list even once its file has come, so that naming
    // one never opens a file; the atlas looks for the file when it draws the picture.
    std::optional<PictureList> laterPictures;
    std::set<std::string> named;
    int nesting = 0;
    bool checkingEverything = false;
};

}  // namespace engine
