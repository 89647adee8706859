/*
 * Builds an object tree from a content node in two passes. The first walks the node, with the file
 * it extends applied before it, making and removing objects and components and noting for each
 * component the nodes that write it. Only then does `Build` read those nodes into the components,
 * settle sizes from the root down, and finish the components. The passes share `recipes`, `made`
 * and `sized`, which hold pointers into the content, so the nodes must stay in place until the
 * build ends.
 */
#include "engine/content/SceneBuilder.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

ContentLibrary& Library() {
    return Engine::Current().GetContent();
}

// Anchors are given as a list of numbers or by a preset's name. Y grows upwards: "fill-top" is (0,
// 1) to (1, 1), the whole width at the top edge.
Rect ReadAnchors(const ContentNode& node) {
    static constexpr std::pair<std::string_view, Rect> kPresets[] = {
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
        {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}}};
    if (node.IsList()) return node.As<Rect>();
    for (const auto& [name, anchors] : kPresets)
        if (name == node.Scalar()) return anchors;
    node.Fail(fmt::format("\"{}\" is not an anchor", node.text));
}

int ReadLayer(const ContentNode& node) {
    // Names are tried first, so a layer whose name looks like a number wins over that number.
    if (const int* named = Engine::Current().Settings().objectLayers.Find(node.Scalar())) return *named;
    const int layer = node.As<int>();
    if (layer < 0 || layer > 31) node.Fail("a layer is a name or 0 to 31");
    return layer;
}

// The nearest of the inherited objects whose path ends this way.
Object* FindInherited(const ContentNode& place, std::string_view pathEnd, std::span<Object* const> inherited) {
    // The search relies on `inherited` being ordered by depth. With Root/Icon and Root/Panel/Icon,
    // "Icon" gives the first, as it is less deep; with Root/A/Icon and Root/B/Icon the depths are
    // equal and the name is refused.
    Object* found = nullptr;
    const auto depth = [](const Object& object) { return algo::Count(object.Path(), '/'); };
    for (Object* object : inherited) {
        // The list was taken before the children were applied, so an earlier member may have
        // removed some of its objects.
        if (object->IsDestroyed() || !object->PathEndsWith(pathEnd)) continue;
        if (found && depth(*found) == depth(*object))
            place.Fail(fmt::format("\"{}\" could be {} or {}", pathEnd, found->Path(), object->Path()));
        if (!found) found = object;
    }
    return found;
}

// Nearest first.
std::vector<Object*> Descendants(const Object& object) {
    std::vector<Object*> all(object.Children().begin(), object.Children().end());
    // The vector grows while it is walked, which puts each level after the one above it. An index
    // is used because inserting can invalidate iterators.
    for (std::size_t i = 0; i < all.size(); ++i)
        all.insert(all.end(), all[i]->Children().begin(), all[i]->Children().end());
    return all;
}

}  // namespace

SceneBuilder::SceneBuilder(std::string name, Object& parent) : root(*new Object(std::move(name), &parent)) {}

void SceneBuilder::Build(const ContentNode& node) {
    Apply(node, root);
    // Only the outermost node can rename the root; a `name` in a file it extends has no effect.
    if (const ContentNode* name = node.Find("name")) root.name = name->Scalar();

    ValueReader reader;
    // This moves the recipes, so the indices kept in `made` no longer fit and FindRecipe must not
    // be called from here on.
    std::erase_if(recipes, [](const Recipe& recipe) { return !recipe.component; });
    for (const Recipe& recipe : recipes) {
        const Value value = ValueOf(*recipe.component);
        // Layers run from the base to the outermost file, all into the same component, so a later
        // one overwrites the fields it gives again.
        for (const ContentNode* layer : recipe.layers)
            Library().Attempt([&] { reader.Read(*layer, value, &recipe.component->GetObject()); });
    }

    // SettleSizes looks objects up by binary search. An object sized in several layers is listed
    // more than once, which does no harm.
    algo::Sort(sized);
    SettleSizes(root);
    for (const Recipe& recipe : recipes)
        reader.Finish(ValueOf(*recipe.component), *recipe.layers.back(), made[&recipe.component->GetObject()].givenAt);
}

void SceneBuilder::Apply(const ContentNode& node, Object& object) {
    // The base goes first so that everything below is applied on top of it.
    if (const ContentNode* base = node.Find("extends")) {
        Library().Attempt([&] {
            const ContentLibrary::Nesting nesting(Library(), *base);
            Apply(Library().FileNamedBy(*base), object);
        });
    }
    for (const ContentNode& member : node.Map())
        Library().Attempt([&] {
            if (!ApplyProperty(member, object)) ApplyComponent(member, object);
        });

    // After the other properties, since it sets the position from the pivot.
    if (const ContentNode* margin = node.Find("margin")) {
        // Stretches the object over its parent, replacing any `anchor`. Left 10, bottom 8, right
        // 20 and top 5 give the offsets (10, 8) and (-20, -5), as the far edges move inwards.
        const auto free = margin->As<Padding>();
        object.SetAnchors(Vec2(0), Vec2(1));
        object.SetOffsets({free.left, free.bottom}, {-free.right, -free.top});
    }
    if (const ContentNode* children = node.Find("children")) {
        // Listed once, before any child is applied, so a member's whole key is matched only
        // against objects that were there before this node's children.
        const std::vector<Object*> inherited = Descendants(object);
        for (const ContentNode& member : children->Map())
            Library().Attempt([&] { ApplyChild(member, object, inherited); });
    }
    // Set last, so the node that extends a file overwrites what the file's own Apply left here.
    made[&object].givenAt = &node;
}

bool SceneBuilder::ApplyProperty(const ContentNode& member, Object& object) {
    // As a view, so that each comparison below looks at the lengths first.
    const std::string_view key = member.key;
    // Components are named by their classes, which begin with a capital; properties never do.
    if (key.empty() || key[0] < 'a' || key[0] > 'z') return false;
    if (key == "active") {
        object.active = member.As<bool>();
    } else if (key == "layer") {
        object.layer = ReadLayer(member);
    } else if (key == "position") {
        object.SetAnchoredPosition(member.As<Vec2>());
    } else if (key == "rotation") {
        object.SetLocalRotation(member.As<float>());
    } else if (key == "scale") {
        object.SetLocalScale(member.As<Vec2>());
    } else if (key == "pivot") {
        object.SetPivot(member.As<Vec2>());
    } else if (key == "size") {
        object.SetSizeDelta(member.As<Vec2>());
        sized.push_back(&object);
    } else if (key == "anchor") {
        const Rect anchors = ReadAnchors(member);
        object.SetAnchors(anchors.min, anchors.max);
    } else if (key == "before") {
        const auto& siblings = object.parent->children;
        const auto sibling = algo::Find(siblings, member.Scalar(), &Object::name);
        if (sibling == siblings.end()) member.Fail(fmt::format("there is no sibling \"{}\"", member.text));
        const auto index = static_cast<int>(sibling - siblings.begin());
        // The index counts places with the object itself taken out. In A, B, C, D, putting A
        // before D gives 3 - 1 = 2, so B, C, A, D; putting D before B gives 1, so A, D, B, C.
        object.SetSiblingIndex(object.SiblingIndex() < index ? index - 1 : index);
    } else {
        // These keys are handled in Apply and Build, and count as known here so that they are not
        // taken for components.
        return key == "name" || key == "extends" || key == "children" || key == "margin";
    }
    return true;
}

// Skips recipes whose component is gone, so a removed key can be added afresh. The pointer holds
// only until `recipes` next grows.
SceneBuilder::Recipe* SceneBuilder::FindRecipe(const Object& object, std::string_view key) {
    for (const std::size_t index : made[&object].recipes)
        if (recipes[index].component && recipes[index].key == key) return &recipes[index];
    return nullptr;
}

void SceneBuilder::ApplyComponent(const ContentNode& member, Object& object) {
    // The part after '#' tells apart several components of one class: "Image#2" makes an Image but
    // is kept under its full key.
    const Type* type = FindType(std::string_view(member.key).substr(0, member.key.find('#')));
    if (!type || !type->makeComponent)
        member.Fail(fmt::format("\"{}\" is neither a property nor a registered component", member.key));
    const auto remove = [&](Recipe& recipe) {
        std::erase_if(object.components, [&](const auto& each) { return each.get() == recipe.component; });
    };

    Recipe* recipe = FindRecipe(object, member.key);
    if (recipe && member.IsNull()) return remove(*recipe);
    if (member.IsNull()) member.Fail(fmt::format("there is no {} to remove; write {{}} to add one", member.key));
    if (recipe) return recipe->layers.push_back(&member);

    std::vector<const ContentNode*> layers;
    // The new component inherits the old one's layers and adds its own last, so the values written
    // for the old one are read into it too.
    if (const ContentNode* replaced = member.Find("replaces")) {
        Recipe* old = FindRecipe(object, replaced->Scalar());
        if (!old) replaced->Fail(fmt::format("there is no {} to replace", replaced->text));
        layers = old->layers;
        remove(*old);
    }
    layers.push_back(&member);
    // The size before the push is the index that the new recipe is about to get.
    made[&object].recipes.push_back(recipes.size());
    recipes.push_back({&object.Add(std::unique_ptr<Component>(type->makeComponent())), member.key, std::move(layers)});
}

void SceneBuilder::ApplyChild(const ContentNode& member, Object& parent, std::span<Object* const> inherited) {
    Object* child = FindInherited(member, member.key, inherited);
    if (member.IsNull()) {
        if (!child) member.Fail(fmt::format("there is no \"{}\" to remove; write {{}} to add one", member.key));
        child->Unlink();
        World::EndLives(*child);
        removed.emplace_back(child);
        return;
    }
    if (!child) {
        const auto slash = member.key.rfind('/');
        Object* home = &parent;
        if (slash != std::string::npos) {
            // Searches the tree as it is now, unlike the lookup above, so the path may lead
            // through a child that this same node has just added.
            home = FindInherited(member, member.key.substr(0, slash), Descendants(parent));
            if (!home) member.Fail(fmt::format("there is no \"{}\"", member.key.substr(0, slash)));
        }
        // For "Panel/Icon" the name is "Icon". Without a slash, `npos + 1` wraps to 0 and the
        // whole key is the name.
        child = new Object(member.key.substr(slash + 1), home);
    }
    Apply(member, *child);
}

void SceneBuilder::SettleSizes(Object& object) {
    // The first image, found through the table of known answers rather than a cast of each component.
    const auto components = object.Components();
    const auto found = algo::FindIf(components, [&](const auto& each) { return IsOfClass(*each, typeid(Image)); });
    const Image* const image = found == components.end() ? nullptr : static_cast<const Image*>(found->get());
    // An image's own size is used only when no layer gave a `size` and the anchors meet in a
    // point; a stretched object keeps its size delta.
    if (image && object.anchorMin == object.anchorMax && !algo::BinarySearch(sized, &object))
        object.sizeDelta = image->sprite.Size();
    object.Resized();
    for (Object* child : object.children) SettleSizes(*child);
}

}  // namespace engine
