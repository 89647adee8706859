/*
 * Keeps the scene tree: the links between objects, which of them are active, and where each lies
 * and how large it is. Activity flows down through MarkActive, which gathers the components of
 * changed objects for RefreshActive to refresh in order. World matrices are worked out on demand
 * and marked stale downwards by Moved, while Resized carries size changes down and reports them to
 * parents. Reparenting passes through all three, so the order of steps in SetParent matters.
 */
#include "engine/scene/Object.h"

#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

World& TheWorld() {
    return Engine::Current().GetWorld();
}

// A stable sort that allocates nothing; the list is all but sorted already.
void SortByOrder(std::span<Ref<Component>> components) {
    const auto order = [](const Ref<Component>& component) { return component->Order(); };
    const auto before = [&](int value, const Ref<Component>& component) { return value < order(component); };
    for (auto next = components.begin(); next != components.end(); ++next) {
        if (next == components.begin() || order(next[-1]) <= order(*next)) continue;
        // Going in after equals keeps the sort stable: with orders 0, 5, 5, 0 the last one rotates
        // to index 1, giving 0, 0, 5, 5.
        std::rotate(std::upper_bound(components.begin(), next, order(*next), before), next, next + 1);
    }
}

}  // namespace

Object::Object(std::string name, Object* parent) : name(std::move(name)), parent(parent) {
    if (parent) parent->children.push_back(this);
}

// A deleted object does not leave its parent's list, so the walk over the children stays valid;
// taking the top one out of its parent is Unlink's work.
Object::~Object() {
    for (const Object* child : children) delete child;
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = *new Object(std::move(name), parent ? parent : &TheWorld().SceneRoot());
    // There are no components yet, so this only settles the active flag, which Add reads.
    object.RefreshActive();
    object.parent->ChildrenChanged();
    return object;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    // Through the table of known answers: a failed cast walks the component's whole class tree, and a scene's
    // build adds tens of thousands of components that are not groups.
    if (!firstGroup && IsOfClass(added, typeid(CanvasGroup))) firstGroup = static_cast<CanvasGroup*>(&added);
    // On an active object OnCreate, and OnEnable if the component is enabled, run before Add
    // returns; otherwise they wait for RefreshActive.
    if (activeInHierarchy) added.Refresh();
    return added;
}

std::string Object::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Object::SetActive(bool value) {
    if (std::exchange(active, value) == value) return;
    if (parent) parent->ChildrenChanged();
    RefreshActive();
}

void Object::MarkActive(std::vector<Ref<Component>>& affected) {
    const bool value = active && !dying && parent && parent->activeInHierarchy;
    // The children's flags depend on this one, so an unchanged flag ends the walk. Parents must be
    // settled before their children.
    if (std::exchange(activeInHierarchy, value) == value) return;
    for (const auto& component : components) affected.emplace_back(component.get());
    for (Object* child : children) child->MarkActive(affected);
}

void Object::RefreshActive() {
    Object* const self = this;
    RefreshActive({&self, 1});
}

// Every flag is settled before the first handler runs. Handlers may start activations of their own.
void Object::RefreshActive(std::span<Object* const> trees) {
    // One stack serves nested activations. A handler's own call works above this call's range and
    // shrinks the stack back to where it began, so the entries from first to last stay put. They
    // are reached by index because growth may move the storage.
    std::vector<Ref<Component>>& stack = TheWorld().activating;
    const std::size_t first = stack.size();
    for (Object* tree : trees) tree->MarkActive(stack);
    const std::size_t last = stack.size();
    SortByOrder(std::span(stack).subspan(first));
    for (std::size_t i = first; i < last; ++i)
        if (Component* component = stack[i]) component->Refresh();
    stack.resize(first);
}

// Runs only OnCreate, and only where it has not run yet; nothing becomes live here. The references
// are checked again since a handler may destroy a later component.
void Object::EnsureCreated() {
    for (const Ref<Component>& component : GetComponentsInChildren<Component>())
        if (component) component->Create();
}

void Object::Destroy() {
    TheWorld().doomed.emplace_back(this);
}

void Object::DestroyImmediate() {
    TheWorld().Destroy(*this);
}

void Object::KeepAcrossScenes() {
    Object* top = this;
    while (top->Parent()) top = top->parent;
    // The topmost ancestor moves, so the whole tree around this object goes with it.
    top->SetParent(&TheWorld().KeptRoot());
}

Ref<Object> Object::Parent() const {
    return HasParent() ? parent : nullptr;
}

// Needs a parent. The drawn count is taken off while the parent is still known, and the link is
// cleared before the parent's handlers run.
void Object::Unlink() {
    std::erase(parent->children, this);
    parent->CountDrawn(-drawnGraphics);
    std::exchange(parent, nullptr)->ChildrenChanged();
}

void Object::SetParent(Object* newParent, bool keepWorldPlace) {
    if (!newParent) newParent = &TheWorld().SceneRoot();
    if (newParent == parent || IsDestroyed()) return;
    // Checked before anything changes, so a throw leaves the tree as it was. An object counts as
    // inside itself.
    if (newParent->IsInside(*this)) throw std::logic_error(fmt::format("{} cannot be put inside itself", name));

    // Taken before Unlink, since it depends on the old parent.
    const Affine before = WorldMatrix();
    Unlink();
    parent = newParent;
    parent->children.push_back(this);
    parent->CountDrawn(drawnGraphics);
    // Resized stops early when the size comes out the same, yet the place has changed all the
    // same.
    Moved();
    Resized();
    if (keepWorldPlace) {
        const Affine local = parent->WorldMatrix().Inverse() * before;
        // A mirrored matrix has a negative determinant, and the flip goes to the x scale. With
        // axes (-2, 0) and (0, 3) the sign is -1, so the angle is that of (2, 0), which is 0, and
        // the scale is (-2, 3).
        const float handedness = local.x.x * local.y.y < local.x.y * local.y.x ? -1 : 1;
        SetLocalPosition(local.origin);
        // A collapsed axis says nothing about the turn or the scale.
        if (local.x != Vec2(0) && local.y != Vec2(0)) {
            SetLocalRotation(AngleOf(local.x * handedness));
            SetLocalScale({glm::length(local.x) * handedness, glm::length(local.y)});
        }
    }
    parent->ChildrenChanged();
    // The flag still holds its value from the old parent, so a move between two active parents
    // runs no OnEnable or OnDisable.
    RefreshActive();
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

// Matches whole names from the end upwards. For c inside b, "b/c" leaves "b/" and then asks the
// parent for "b"; "xb/c" fails because "x" is left where a slash must be. An empty name never
// matches.
bool Object::PathEndsWith(std::string_view pathEnd) const {
    if (name.empty() || !pathEnd.ends_with(name)) return false;
    pathEnd.remove_suffix(name.size());
    if (pathEnd.empty()) return true;
    return pathEnd.ends_with('/') && parent && parent->PathEndsWith(pathEnd.substr(0, pathEnd.size() - 1));
}

Ref<Object> Object::Find(std::string_view pathEnd) const {
    for (Object* child : children)
        if (child->PathEndsWith(pathEnd)) return child;
    // Breadth first, so the match nearest to this object wins. The object itself is not tried.
    std::vector<Object*> queue = children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->PathEndsWith(pathEnd)) return queue[i];
        queue.insert(queue.end(), queue[i]->children.begin(), queue[i]->children.end());
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    return parent ? static_cast<int>(algo::Find(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    std::vector<Object*>& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts among the other siblings, as this one is already out: moving a to 1 in a,
    // b, c gives b, a, c, and 9 is clamped to the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent->ChildrenChanged();
}

void Object::VisitComponents(const std::function<void(Component&)>& each) const {
    for (const auto& component : components) each(*component);
    for (const Object* child : children) child->VisitComponents(each);
}

const Affine& Object::RefreshWorldMatrix() const {
    world = Affine::From(LocalPosition(), rotation, scale);
    // The parent's matrix is brought up to date first, so a fresh object has no stale ancestor,
    // which is what lets Moved stop early.
    if (parent) world = parent->WorldMatrix() * world;
    worldIsStale = false;
    inverseIsStale = scaleIsStale = true;
    return world;
}

const Affine& Object::InverseWorldMatrix() const {
    // Must come before the flag is read, since refreshing the matrix marks the inverse stale.
    const Affine& matrix = WorldMatrix();
    if (std::exchange(inverseIsStale, false)) inverseWorld = matrix.Inverse();
    return inverseWorld;
}

void Object::Moved() {
    // Everything below a stale object is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (Object* child : children) child->Moved();
}

void Object::SetPosition(Vec2 value) {
    SetLocalPosition(HasParent() ? parent->ToLocal(value) : value);
}

void Object::SetRotation(float degrees) {
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vec2 Object::WorldScale() const {
    const Affine& matrix = WorldMatrix();
    // Lengths carry no sign, so a mirrored object reports a positive scale.
    if (std::exchange(scaleIsStale, false)) worldScale = {glm::length(matrix.x), glm::length(matrix.y)};
    return worldScale;
}

void Object::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Resized();
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    // Anchors can move without changing the size, as when both go from 0 to 1, and then Resized
    // alone would mark nothing stale.
    Moved();
    Resized();
}

void Object::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) == value) return;
    // The size stays, but the rectangle shifts around the object's origin, so its components are
    // told.
    Moved();
    for (const auto& component : components)
        if (component->created) component->OnRectChanged();
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Reads the size delta just set. Offsets of 10 and -10 with a pivot of 0.5 give a delta of -20
    // and a position of 0.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

// Needs a parent. For a parent 200 high on a screen of 1000 pixels a unit is 5 pixels, so a top
// inset of 100 takes off 20; with the pivot at 0.5 and no bottom inset, y runs from -100 to 80.
// Insets larger than the parent give an empty rectangle, not an inverted one.
Rect Object::SafeRectOfParent() const {
    const Insets& insets = Screen::SafeInsets();
    // Every object of the chain from the canvas down fills the screen, so pixels turn to its units alike.
    const float units = Screen::Size().y > 0 ? parent->size.y / Screen::Size().y : 0;
    const Vec2 min = -parent->size * parent->pivot + Vec2(insets.left, insets.bottom) * units;
    const Vec2 max = parent->size * (1.0f - parent->pivot) - Vec2(insets.right, insets.top) * units;
    return {min, glm::max(max, min)};
}

Vec2 Object::SafeAnchorSpan() const {
    return SafeRectOfParent().Size() * (anchorMax - anchorMin);
}

Vec2 Object::SafeAnchorPoint() const {
    const Rect safe = SafeRectOfParent();
    return safe.min + safe.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void Object::SafeAreaChanged() {
    Moved();
    const std::function<void(Object&)> follow = [&](Object& object) {
        object.safeArea = object.safeAreaRoot || (object.parent && object.parent->safeArea && object.FillsParent());
        const Vec2 value = object.AnchorSpan() + object.sizeDelta;
        const bool resized = std::exchange(object.size, value) != value;
        // Children are visited even when this size is unchanged, and after it is settled, since
        // they read their parent's flag and size.
        for (Object* child : object.children) follow(*child);
        if (!resized) return;
        for (const auto& component : object.components)
            if (component->created) Log::Guarded([&] { component->OnRectChanged(); });
        if (object.parent) object.parent->ChildrenChanged();
    };
    follow(*this);
}

void Object::Resized() {
    const bool clear = safeAreaRoot || (parent && parent->safeArea && FillsParent());
    const bool changed = safeArea != clear;
    safeArea = clear;
    const Vec2 value = AnchorSpan() + sizeDelta;
    // A changed safe area flag is passed on even at the same size, because the children take
    // theirs from it.
    if (std::exchange(size, value) == value && !changed) return;
    Moved();
    for (Object* child : children) child->Resized();
    for (const auto& component : components)
        if (component->created) Log::Guarded([&] { component->OnRectChanged(); });
    if (parent) parent->ChildrenChanged();
}

void Object::CountDrawn(int change) {
    // Each ancestor holds the sum for its whole subtree, which lets Unlink and SetParent move a
    // tree's count in one call.
    for (Object* at = this; at; at = at->parent) at->drawnGraphics += change;
}

void Object::ChildrenChanged() {
    for (const auto& component : components)
        if (component->live) component->OnChildrenChanged();
}

}  // namespace engine
