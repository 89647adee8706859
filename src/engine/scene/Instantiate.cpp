#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace engine {

// Copies one tree, then turns the copied references and bindings to the new objects.
class Copier {
public:
    Object& Copy(const Object& original, Object* parent) {
        Object& copy = CopyTree(original, nullptr);
        std::sort(copies.begin(), copies.end(),
                  [](const Copied& one, const Copied& other) { return std::less<>()(one.first, other.first); });
        copy.VisitComponents([this](Component& component) { Retarget(ValueOf(component)); });
        copy.parent = parent ? parent : &Engine::Current().GetWorld().SceneRoot();
        copy.parent->children.push_back(&copy);
        copy.Resized();
        copy.parent->ChildrenChanged();
        return copy;
    }

    static void Activate(Object& copy) { copy.RefreshActive(); }

    // Once the tree is copied.
    Tracked* CopyOf(Tracked* original) const {
        const auto found = std::lower_bound(
            copies.begin(), copies.end(), original,
            [](const Copied& each, const Tracked* wanted) { return std::less<>()(each.first, wanted); });
        return found == copies.end() || found->first != original ? original : found->second;
    }

private:
    Object& CopyTree(const Object& original, Object* parent) {
        Object& copy = *new Object(original.name, parent);
        copies.emplace_back(&original, &copy);
        copy.layer = original.layer;
        copy.active = original.active;
        copy.anchoredPosition = original.anchoredPosition;
        copy.rotation = original.rotation;
        copy.scale = original.scale;
        copy.anchorMin = original.anchorMin;
        copy.anchorMax = original.anchorMax;
        copy.pivot = original.pivot;
        copy.sizeDelta = original.sizeDelta;
        copy.size = original.size;
        for (const auto& component : original.components) CopyComponent(*component, copy);
        for (const Object* child : original.children) CopyTree(*child, &copy);
        return copy;
    }

    void CopyComponent(const Component& original, Object& owner) {
        const Value from = ValueOf(original);
        if (from.type->id != typeid(original))
            throw std::logic_error(fmt::format("{} has a component whose class is not registered", owner.Name()));
        Component& copy = owner.Add(std::unique_ptr<Component>(from.type->makeComponent()));
        copies.emplace_back(&original, &copy);
        copy.enabled = original.enabled;
        auto* const to = static_cast<char*>(dynamic_cast<void*>(&copy));
        const auto* const source = static_cast<const char*>(from.address);
        for (const auto& [offset, copyField] : FieldCopiers(*from.type)) copyField(to + offset, source + offset);
    }

    using FieldCopier = std::pair<std::ptrdiff_t, void (*)(void* to, const void* from)>;

    // Where each field of a record lies and how it is copied, found once for each class.
    static const std::vector<FieldCopier>& FieldCopiers(const Type& record) {
        // Filled on the game thread, as content loads and copies are made.
        static std::unordered_map<const Type*, std::vector<FieldCopier>> known;
        const auto [found, isNew] = known.try_emplace(&record);
        if (isNew)
            for (const FieldInfo& field : record.fields) found->second.emplace_back(field.offset, field.type().copy);
        return found->second;
    }

    void Retarget(Value value) const {
        const Type& type = *value.type;
        switch (type.kind) {
            case Type::Kind::Reference: type.Point(value.address, CopyOf(type.Target(value.address))); break;
            case Type::Kind::Event:
                for (Binding& binding : type.bound(value.address).bindings) binding.target = CopyOf(binding.target);
                break;
            case Type::Kind::Record:
                for (const FieldInfo& field : type.fields)
                    if (const Type& fieldType = field.type(); !IsPlain(fieldType))
                        Retarget({field.In(value.address), &fieldType});
                break;
            case Type::Kind::List:
            case Type::Kind::Map:
            case Type::Kind::Optional:
                if (!IsPlain(type.element()))
                    type.visit(value.address, [this](const void*, Value element) { Retarget(element); });
                break;
            default: break;
        }
    }

    // A value whose references and events a copy leaves as they came: numbers, texts and the like, and shared and
    // custom values, which the copy has never turned. Most of a component's fields are such values.
    static bool IsPlain(const Type& type) {
        switch (type.kind) {
            case Type::Kind::Reference:
            case Type::Kind::Event:
            case Type::Kind::Record:
            case Type::Kind::List:
            case Type::Kind::Map:
            case Type::Kind::Optional: return false;
            default: return true;
        }
    }

    // Each original beside its copy. Sorted by the originals' addresses once the whole tree is copied, and only
    // looked up after that.
    using Copied = std::pair<const Tracked*, Tracked*>;
    std::vector<Copied> copies;
};

Ref<Object> Instantiate(const Object& original, Object* parent) {
    Ref<Object> copy = &Copier().Copy(original, parent);
    Copier::Activate(*copy);
    return copy;
}

Ref<Component> InstantiateComponent(const Component& original, Object* parent) {
    Copier copier;
    Object& copy = copier.Copy(original.GetObject(), parent);
    Ref<Component> component = static_cast<Component*>(copier.CopyOf(const_cast<Component*>(&original)));
    Copier::Activate(copy);
    return component;
}

}  // namespace engine
