#include "engine/content/Type.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>

// The C++ ABI's run-time cast, which both the desktop's and the browser's C++ libraries provide (their headers
// declare it only in part).
namespace __cxxabiv1 {
class __class_type_info;
extern "C" void* __dynamic_cast(const void* object, const __class_type_info* from, const __class_type_info* to,
                                std::ptrdiff_t hint);
}  // namespace __cxxabiv1

namespace engine {
namespace {

// Filled before main() and never changed after.
struct Registry {
    std::unordered_map<std::string_view, TypeGetter> byName;
    std::unordered_map<std::type_index, TypeGetter> byId;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

const Type* Lookup(const auto& table, const auto& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second();
}

// Shorter names first, so that most steps of a search compare only lengths.
bool NameBefore(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

const FieldInfo* Type::FindField(std::string_view fieldName) const {
    if (fieldsByName.size() != fields.size()) {
        const auto found = algo::Find(fields, fieldName, &FieldInfo::name);
        return found == fields.end() ? nullptr : &*found;
    }
    const auto found =
        std::lower_bound(fieldsByName.begin(), fieldsByName.end(), fieldName,
                         [](const auto& entry, std::string_view name) { return NameBefore(entry.first, name); });
    return found == fieldsByName.end() || found->first != fieldName ? nullptr : &fields[found->second];
}

void Type::IndexFields() {
    fieldsByName.clear();
    for (std::uint32_t i = 0; i < fields.size(); ++i) fieldsByName.emplace_back(fields[i].name, i);
    std::stable_sort(fieldsByName.begin(), fieldsByName.end(),
                     [](const auto& a, const auto& b) { return NameBefore(a.first, b.first); });
}

void* Type::As(void* object, std::type_index base) const {
    if (base == id) return object;
    const auto found = algo::Find(bases, base, &BaseClass::id);
    return found == bases.end() ? nullptr : found->cast(object);
}

void Type::Build(const TypeRecipe& recipe) {
    name = recipe.name;
    id = *recipe.id;
    kind = recipe.kind;
    make = recipe.make;
    copy = recipe.copy;
    read = recipe.read;
    // An enum's table may ask for another type while this one is described (TypeSlot::Get).
    if (recipe.names) names = &recipe.names();
    if (const ContainerRecipe* container = recipe.container) {
        if (!container->name.empty()) name = container->name;
        key = container->key;
        element = container->element;
        clear = container->clear;
        add = container->add;
        visit = container->visit;
        share = container->share;
        targetClass = container->targetClass;
        for (std::size_t i = 0; i < container->argumentCount; ++i) arguments.emplace_back(*container->arguments[i]);
        bound = container->bound;
    }
    if (const RecordRecipe* record = recipe.record) BuildRecord(*record);
}

void Type::BuildRecord(const RecordRecipe& record) {
    for (std::size_t i = 0; i < record.baseCount; ++i) bases.push_back({*record.bases[i].id, record.bases[i].cast});
    fields.reserve(record.fieldCount);
    for (std::size_t i = 0; i < record.fieldCount; ++i) {
        const FieldRecipe& field = record.fields[i];
        std::ptrdiff_t offset = 0;
        std::memcpy(&offset, field.member, sizeof offset);
        if (field.partMember) {
            std::ptrdiff_t inPart = 0;
            std::memcpy(&inPart, field.partMember, sizeof inPart);
            offset += inPart;
        }
        fields.push_back({{field.name, field.length}, field.role, field.type, offset});
    }
    operations.reserve(record.operationCount);
    for (std::size_t i = 0; i < record.operationCount; ++i) {
        const OperationRecipe& each = record.operations[i];
        OperationInfo& operation = operations.emplace_back();
        operation.name = {each.name, each.length};
        operation.parameters.reserve(each.parameterCount);
        for (std::size_t p = 0; p < each.parameterCount; ++p) operation.parameters.emplace_back(*each.parameters[p]);
        operation.constantType = each.constantType;
        operation.call = each.call;
        operation.method = {};
        std::memcpy(operation.method.data(), each.method, each.methodSize);
    }
    IndexFields();
    check = record.check;
    loaded = record.loaded;
    componentClass = record.componentClass;
    makeComponent = record.makeComponent;
}

std::shared_ptr<void> Share(void* object, void (*erase)(void* object)) {
    return std::shared_ptr<void>(object, erase);
}

const Type& TypeSlot::Get() {
    if (const Type* type = made.load(std::memory_order_acquire)) return *type;
    // A description names the types of its fields without describing them, but a type's own form (an enum's
    // table, say) may ask for another type while it is described, so the lock lets the same thread in again.
    static std::recursive_mutex describing;
    const std::lock_guard lock(describing);
    if (const Type* type = made.load(std::memory_order_relaxed)) return *type;
    // Kept to the end of the program, as the types are named by pointer everywhere.
    auto* type = new Type;
    type->Build(*recipe);
    made.store(type, std::memory_order_release);
    return *type;
}

namespace describing {

// A reference of any class, as the RefCore that every Ref is.
struct ReferenceAccess {
    static Tracked* Target(const void* reference) { return static_cast<const RefCore*>(reference)->life.Get(); }
    static void Set(void* reference, void* target, Life life) {
        auto& core = *static_cast<RefCore*>(reference);
        core.pointer = target;
        core.life = std::move(life);
    }
};

}  // namespace describing

Tracked* Type::Target(const void* reference) const {
    return describing::ReferenceAccess::Target(reference);
}

bool Type::Point(void* reference, Tracked* target) const {
    void* const typed = target ? AsClass(*target, *targetClass) : nullptr;
    describing::ReferenceAccess::Set(reference, typed, typed ? target->GetLife() : Life());
    return typed || !target;
}

bool Type::Includes(const Tracked* object) const {
    return componentClass && object && IsOfClass(*object, *componentClass);
}

namespace {

constexpr std::ptrdiff_t kNotOfClass = PTRDIFF_MIN;

// Where `object` holds its part of the class `wanted`, in bytes from the object as a Tracked, or kNotOfClass. The
// answer depends on the object's own class alone, so each pair of classes is cast once: content resolves a reference
// by trying it on one object and component after another, most of which it does not fit, and a failed cast walks
// the object's whole class tree.
std::ptrdiff_t OffsetAsClass(const Tracked& object, const std::type_info& wanted) {
    using Pair = std::pair<const std::type_info*, const std::type_info*>;
    struct PairHash {
        std::size_t operator()(const Pair& pair) const {
            return std::hash<const void*>()(pair.first) * 31 + std::hash<const void*>()(pair.second);
        }
    };
    // Filled on the game thread as content loads, like the content library itself.
    static std::unordered_map<Pair, std::ptrdiff_t, PairHash> known;
    // The latest answers, each in a slot of its own pair's, before the table: a reference tried on one object
    // after another asks the same few pairs again and again.
    struct Recent {
        Pair pair{nullptr, nullptr};
        std::ptrdiff_t offset = kNotOfClass;
    };
    static std::array<Recent, 256> recent;
    const Pair pair{&typeid(object), &wanted};
    const std::uint64_t mixed = (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pair.first)) * 31 +
                                 static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pair.second))) *
                                0x9E3779B97F4A7C15ull;
    Recent& slot = recent[static_cast<std::size_t>(mixed >> 56)];
    if (slot.pair == pair) return slot.offset;
    const auto [found, isNew] = known.try_emplace(pair, kNotOfClass);
    if (isNew) {
        // What a dynamic_cast compiles to, with the class given at run time. Tracked is a polymorphic class, so
        // every class's type_info is a class type_info, which begins with its type_info.
        const void* const cast = __cxxabiv1::__dynamic_cast(
            &object, reinterpret_cast<const __cxxabiv1::__class_type_info*>(&typeid(Tracked)),
            reinterpret_cast<const __cxxabiv1::__class_type_info*>(&wanted), -1);
        if (cast) found->second = static_cast<const char*>(cast) - reinterpret_cast<const char*>(&object);
    }
    slot = {pair, found->second};
    return found->second;
}

}  // namespace

void* AsClass(Tracked& object, const std::type_info& wanted) {
    const std::ptrdiff_t offset = OffsetAsClass(object, wanted);
    return offset == kNotOfClass ? nullptr : reinterpret_cast<char*>(&object) + offset;
}

bool IsOfClass(const Tracked& object, const std::type_info& wanted) {
    return OffsetAsClass(object, wanted) != kNotOfClass;
}

const Type* FindType(std::string_view name) {
    return Lookup(TheRegistry().byName, name);
}

const Type* FindType(std::type_index id) {
    // The latest answers found, each in a slot of its class's, before the table: a scene's build asks the class of
    // every component it reads and finishes, and hashing a class hashes its whole name. Only classes that the
    // table knows are kept, so a class registered later is never missed; each thread keeps its own.
    struct Recent {
        std::type_index id = typeid(void);
        const Type* type = nullptr;
    };
    thread_local std::array<Recent, 256> recent;
    const auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(id.name())) * 0x9E3779B97F4A7C15ull;
    Recent& slot = recent[static_cast<std::size_t>(mixed >> 56)];
    if (slot.type && slot.id == id) return slot.type;
    const Type* const found = Lookup(TheRegistry().byId, id);
    if (found) slot = {id, found};
    return found;
}

bool RegisterType(const char* name, std::size_t length, const std::type_info& id, TypeGetter type) {
    TheRegistry().byId.emplace(id, type);
    return TheRegistry().byName.emplace(std::string_view(name, length), type).second;
}

}  // namespace engine
