#include <unordered_map>

#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace engine {

// Copies one tree, then turns the copied references and bindings to the new objects.
class Copier {
public:
    Object& Copy(const Object& original, Object* parent) {
        Object& copy = CopyTree(original, nullptr);
        copy.VisitComponents([this](Component& component) { Retarget(ValueOf(component)); });
        copy.parent = parent ? parent : &Engine::Current().GetWorld().SceneRoot();
        copy.parent->children.push_back(&copy);
        copy.Resized();
        copy.parent->ChildrenChanged();
        return copy;
    }

    static void Activate(Object& copy) { copy.RefreshActive(); }

    Tracked* CopyOf(Tracked* original) const {
        const auto found = copies.find(original);
        return found == copies.end() ? original : found->second;
    }

private:
    Object& CopyTree(const Object& original, Object* parent) {
        Object& copy = *new Object(original.name, parent);
        copies[&original] = &copy;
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
        copies[&original] = &copy;
        copy.enabled = original.enabled;
        void* const to = dynamic_cast<void*>(&copy);
        for (const FieldInfo& field : from.type->fields) field.type().copy(field.In(to), field.In(from.address));
    }

    void Retarget(Value value) const {
        const Type& type = *value.type;
        switch (type.kind) {
            case Type::Kind::Reference: type.point(value.address, CopyOf(type.target(value.address))); break;
            case Type::Kind::Event:
                for (Binding& binding : type.bound(value.address).bindings) binding.target = CopyOf(binding.target);
                break;
            case Type::Kind::Record:
                for (const FieldInfo& field : type.fields) Retarget({field.In(value.address), &field.type()});
                break;
            case Type::Kind::List:
            case Type::Kind::Map:
            case Type::Kind::Optional:
                type.visit(value.address, [this](const void*, Value element) { Retarget(element); });
                break;
            default: break;
        }
    }

    std::unordered_map<const Tracked*, Tracked*> copies;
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
