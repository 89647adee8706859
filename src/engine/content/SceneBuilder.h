#pragma once

#include "engine/content/ValueReader.h"

namespace engine {

// Turns an object file into a tree. All objects and components are made first, through every layer of
// `extends`, and fields are read afterwards, so that a reference can name anything in the tree.
class SceneBuilder {
public:
    // The root is made at once under `parent`, which must not be active; `Build` then fills it.
    SceneBuilder(std::string name, Object& parent);

    Object& Root() const { return root; }
    void Build(const ContentNode& node);

private:
    // The layers given for one component, in order.
    struct Recipe {
        Ref<Component> component;
        std::string key;
        std::vector<const ContentNode*> layers;
    };

    void Apply(const ContentNode& node, Object& object);
    bool ApplyProperty(const ContentNode& member, Object& object);
    void ApplyComponent(const ContentNode& member, Object& object);
    void ApplyChild(const ContentNode& member, Object& parent, std::span<Object* const> inherited);
    Recipe* FindRecipe(const Object& object, std::string_view key);
    void SettleSizes(Object& object);

    Object& root;
    std::vector<Recipe> recipes;
    // What the build keeps of each object, in one table: its recipes, and the last node that wrote it (the place
    // of the file that used its template last).
    struct Made {
        std::vector<std::size_t> recipes;
        const ContentNode* givenAt = nullptr;
    };
    std::unordered_map<const Object*, Made> made;
    std::vector<const Object*> sized;
    // Removed objects are kept to the end, so that no address in the tables above is used twice.
    std::vector<std::unique_ptr<Object>> removed;
};

}  // namespace engine
