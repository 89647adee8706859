/*
 * Resolves the names in content to live objects: references to an object or component, and event
 * bindings to an operation on one. Both go through Locate, which searches outward from the holder
 * and hands each object of a fitting name to a callable that tries to take it. Taking is part of
 * matching, so once a single match is found the result is already stored. A callable must
 * therefore leave the result as it was when it refuses an object.
 */
#include "engine/content/Wiring.h"

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"

namespace engine {
namespace {

// Answers whether an object is the one wanted, and if so takes it. It refers to the caller's callable, which
// outlives it: a reference is resolved for nearly every field that names an object, so this must not allocate.
class Taker {
public:
    // Keeps only the address of the callable, so a Taker made from a temporary lambda is good for
    // that one call and must not be stored. The callable is called as const, so a mutable lambda
    // won't do.
    template <class Callable>
    Taker(Callable&& callable)  // NOLINT(google-explicit-constructor, bugprone-forwarding-reference-overload)
        : callable(&callable), call([](const void* taken, Object& object) {
              return (*static_cast<const std::remove_reference_t<Callable>*>(taken))(object);
          }) {}

    bool operator()(Object& object) const { return call(callable, object); }

private:
    const void* callable;
    bool (*call)(const void* callable, Object& object);
};

// The matches on the first level of a tree that holds any, counted, and the first two of them.
struct Nearest {
    // Can go above two, though only two objects are kept, enough to name both in the fault.
    int count = 0;
    std::array<Object*, 2> first{};
};

// The first level of `root`'s tree, leaving out `searched`, that holds a match.
Nearest NearestIn(Object& root, const Object* searched, const Taker& matches) {
    // Kept from call to call; nothing called from here resolves another reference.
    static std::vector<Object*> level;
    static std::vector<Object*> next;
    level.assign(1, &root);
    Nearest found;
    // The whole level is tried even after a match, so that a second one at the same depth is
    // noticed.
    while (!level.empty() && found.count == 0) {
        next.clear();
        for (Object* object : level) {
            if (matches(*object) && found.count++ < 2) found.first[found.count - 1] = object;
            // Leaves out the subtree that the search came up from, which was already searched
            // without a match.
            for (Object* child : object->Children())
                if (child != searched) next.push_back(child);
        }
        std::swap(level, next);
    }
    return found;
}

// Gives `take` the object that `name` means. An object may go by its path or by a component's class, `named`,
// the class of that name if there is one.
void Locate(const ContentNode& node, std::string_view name, const Type* named, Object& holder, std::string_view wanted,
            const Taker& take) {
    // These two name one object outright, so there is no search and no second candidate.
    if (name == "." || name == "..") {
        Object* const object = name == "." ? &holder : holder.Parent().Get();
        if (!object || !take(*object)) node.Fail(fmt::format("\"{}\" has no {}", name, wanted));
        return;
    }
    const auto matches = [&](Object& object) {
        const auto isNamedClass = [&](const auto& component) { return named->Includes(component.get()); };
        // "auto" lets any object through, so what it can be taken as decides alone. An object with
        // the right name that can't be taken is no match, and the search goes on past it.
        const bool called = name == "auto" || object.PathEndsWith(name) ||
                            (named && named->componentClass && algo::AnyOf(object.Components(), isNamedClass));
        return called && take(object);
    };
    const Object* searched = nullptr;
    // Starting from a lamp in a room, the lamp's own tree comes first, then the room and the rest
    // of its tree, and so on up to the root. A door under the lamp thus wins over one beside it,
    // while two doors beside it are a fault.
    for (Object* scope = &holder; scope; searched = scope, scope = scope->Parent()) {
        const Nearest found = NearestIn(*scope, searched, matches);
        if (found.count == 1) return;
        if (found.count > 1)
            node.Fail(fmt::format("\"{}\" could be {} or {}", name, found.first[0]->Path(), found.first[1]->Path()));
    }
    node.Fail(fmt::format("found no \"{}\" with {} (looking from {})", name, wanted, holder.Path()));
}

// Tries components of the preferred class first, then the object itself, then its components in
// order, and stops at the first that the reference accepts.
bool PointAt(Value reference, Object& object, const Type* preferred) {
    const auto point = [&](Tracked* target) {
        // The old target is put back after a refusal. Otherwise an object tried later on the same
        // level could wipe out the match already taken.
        Tracked* const before = reference.type->Target(reference.address);
        if (reference.type->Point(reference.address, target)) return true;
        reference.type->Point(reference.address, before);
        return false;
    };
    if (preferred && preferred->componentClass)
        for (const auto& component : object.Components())
            if (preferred->Includes(component.get()) && point(component.get())) return true;
    return point(&object) ||
           algo::AnyOf(object.Components(), [&](const auto& component) { return point(component.get()); });
}

struct BindingText {
    std::string_view target = ".";
    std::string_view operation;
    std::optional<std::string_view> constant;
};

// "door.Open(3)" gives the target "door", the operation "Open" and the constant "3". "Open()" has
// no constant and keeps the target ".". The parts are views into the node's text, so the node has
// to outlive them.
BindingText Split(const ContentNode& node) {
    BindingText parts;
    std::string_view text = node.Scalar();
    if (const auto open = text.find('('); open != std::string_view::npos) {
        if (!text.ends_with(')')) node.Fail("the binding lacks its closing bracket");
        if (open + 2 < text.size()) parts.constant = text.substr(open + 1, text.size() - open - 2);
        // The bracket is cut off before the dot is looked for, so the dot in "Wait(0.5)" doesn't
        // split the name.
        text = text.substr(0, open);
    }
    const auto dot = text.rfind('.');
    // The last dot splits, so "...Open" has the target "..". A dot at the very start leaves the
    // target at ".".
    if (dot != std::string_view::npos && dot > 0) parts.target = text.substr(0, dot);
    parts.operation = dot == std::string_view::npos ? text : text.substr(dot + 1);
    return parts;
}

// Prefers an operation that takes the event's arguments to one that takes none.
const OperationInfo* FindOperation(const Type& type, const BindingText& parts,
                                   std::span<const std::type_index> arguments) {
    const OperationInfo* best = nullptr;
    for (const OperationInfo& operation : type.operations) {
        if (operation.name != parts.operation) continue;
        const auto& parameters = operation.parameters;
        // With a constant, only an operation that accepts one fits, and the event's arguments are
        // not compared. Otherwise the parameters have to equal the first of the arguments: for
        // (int, float), the lists (), (int) and (int, float) all fit and the last wins. Among
        // equally long ones the first listed stays.
        const bool fits = parts.constant ? operation.constantType != nullptr
                                         : parameters.size() <= arguments.size() &&
                                               std::equal(parameters.begin(), parameters.end(), arguments.begin());
        if (fits && (!best || parameters.size() > best->parameters.size())) best = &operation;
    }
    return best;
}

}  // namespace

void ResolveReference(const ContentNode& node, Value reference, Object* holder) {
    // Emptied first, so that null or a failed search leaves no target from an earlier layer.
    reference.type->Point(reference.address, nullptr);
    if (node.IsNull()) return;
    const std::string_view name = node.Scalar();
    const std::string_view wanted = reference.type->name;
    if (name.starts_with('@')) {
        ContentLibrary& library = Engine::Current().GetContent();
        const ContentNode path = node.WithText(name.substr(1));
        library.FileNamedBy(path);
        if (!PointAt(reference, library.Template(path.text, true), nullptr))
            node.Fail(fmt::format("the root of {} has no {}", path.text, wanted));
        return;
    }
    if (!holder) node.Fail("only a template (\"@path\") can be named here");
    // Null when the name is no class; then only paths can match.
    const Type* const preferred = FindType(name);
    Locate(node, name, preferred, *holder, wanted,
           [&](Object& object) { return PointAt(reference, object, preferred); });
}

Binding ResolveBinding(const ContentNode& node, Object& holder, std::span<const std::type_index> arguments) {
    BindingText parts = Split(node);
    const Type* preferred = FindType(parts.target);
    // The class that the target's name itself names, if any.
    const Type* targetClass = preferred;
    if (const auto dot = parts.target.rfind('.'); dot != std::string_view::npos && dot > 0) {
        // "door.Hinge.Open" has the target "door.Hinge". If Hinge is a class, the search is for
        // "door" and Hinge's operations are preferred. If not, "door.Hinge" is kept whole as a
        // path.
        if (const Type* named = FindType(parts.target.substr(dot + 1))) {
            preferred = named;
            parts.target = parts.target.substr(0, dot);
            targetClass = FindType(parts.target);
        }
    }
    Binding binding;
    const auto bindTo = [&](Tracked& target, const Type& type) {
        const OperationInfo* operation = FindOperation(type, parts, arguments);
        // Assigned only when an operation is found, so a refused object leaves an earlier match in
        // place.
        if (operation) binding = {&target, operation};
        return operation != nullptr;
    };
    const std::string wanted = fmt::format("an operation {} that fits these arguments", parts.operation);
    Locate(node, parts.target, targetClass, holder, wanted, [&](Object& object) {
        // The first pass tries the preferred class alone, the second every component. The object's
        // own operations come last.
        for (const bool onlyPreferred : {true, false}) {
            for (const auto& component : object.Components()) {
                const bool isPreferred = preferred && preferred->Includes(component.get());
                if ((isPreferred || !onlyPreferred) && bindTo(*component, *ValueOf(*component).type)) return true;
            }
        }
        return bindTo(object, TypeOf<Object>());
    });

    if (parts.constant) {
        // The operation can't be null, since Locate fails when nothing was bound, and
        // FindOperation accepted it only because it has a constant type.
        const Type& type = binding.operation->constantType();
        binding.constant = type.make();
        node.WithText(*parts.constant).Read({binding.constant.get(), &type});
    }
    return binding;
}

}  // namespace engine
