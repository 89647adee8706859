#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/NamedEnum.h"
#include "engine/core/Ref.h"

namespace engine {

class BoundEvent;
class Component;
class ContentNode;
struct Type;
struct TypeRecipe;
struct RecordRecipe;

struct TypeSlot;

// Names a type by the slot that keeps its description, which is made the first time it is asked for, so that a record
// can hold others of its own kind. A slot rather than a function of each type's own: the content load names hundreds
// of types, and a browser compiles every function on its first call, one by one.
class TypeGetter {
public:
    constexpr TypeGetter() = default;
    constexpr TypeGetter(std::nullptr_t) {}
    constexpr explicit TypeGetter(TypeSlot* slot) : slot(slot) {}

    const Type& operator()() const;
    constexpr explicit operator bool() const { return slot != nullptr; }
    constexpr bool operator==(const TypeGetter&) const = default;

private:
    TypeSlot* slot = nullptr;
};
using MemberBytes = std::array<unsigned char, 2 * sizeof(void*)>;

struct FieldInfo {
    enum class Role : std::uint8_t { Plain, Attribute, Required };

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }

    std::string_view name;
    Role role;
    TypeGetter type;
    // Where the field lies in the record, which is the same for every record of the type.
    std::ptrdiff_t offset;
};

// An operation that content may bind to an event, a button or an animation clip.
struct OperationInfo {
    std::string_view name;
    std::vector<std::type_index> parameters;
    // Set when the operation has one parameter, of a type that content can write.
    TypeGetter constantType;
    void (*call)(Tracked* target, const MemberBytes& method, const void* const* arguments);
    MemberBytes method;
};

// A class that a record may be taken as, and how a pointer to the record becomes a pointer to it.
struct BaseClass {
    std::type_index id;
    void* (*cast)(void* record);
};

// A value together with its run-time type.
struct Value {
    void* address = nullptr;
    const Type* type = nullptr;
};

// What the content loader, template copies and the save format know about a C++ type. TypeOf<T>()
// makes one from T's description; each kind fills only the members listed under it.
struct Type {
    enum class Kind {
        Bool,
        Int16,
        Int32,
        Int64,
        UInt8,
        UInt16,
        UInt32,
        UInt64,
        Float,
        Double,
        String,
        Enum,
        Record,
        List,
        Map,
        Optional,
        Shared,
        Reference,
        Event,
        Custom,  // read by a ReadContent overload; `id` tells which type it is
    };

    Kind kind = Kind::Custom;
    std::string_view name;
    std::type_index id = typeid(void);
    std::shared_ptr<void> (*make)() = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;
    // Custom, and any record with a short form: a node that is not a map goes here.
    void (*read)(const ContentNode& node, void* value) = nullptr;

    // Enum (always stored as int)
    const EnumTable* names = nullptr;

    // Record
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    void (*check)(const void* record) = nullptr;
    void (*loaded)(void* record) = nullptr;
    // Itself, and the classes that declare its fields and operations.
    std::vector<BaseClass> bases;
    // The fields' places in `fields`, sorted by the length of the name and then by the name (the first declared
    // first among equals), for FindField.
    std::vector<std::pair<std::string_view, std::uint32_t>> fieldsByName;

    // List, Map, Optional and Shared. `visit` gives a null key except for a map, and gives a Shared's
    // target under its run-time type when that is registered.
    TypeGetter key = nullptr;
    TypeGetter element = nullptr;
    void (*clear)(void* container) = nullptr;
    void* (*add)(void* container, const void* key) = nullptr;
    void (*visit)(void* container, const std::function<void(const void* key, Value element)>& each) = nullptr;

    // Shared: stores an object of `exact` type, or answers false when that is no subclass of the element.
    bool (*share)(void* pointer, const std::shared_ptr<void>& object, const Type& exact) = nullptr;

    // Reference: the class it points to.
    const std::type_info* targetClass = nullptr;

    // Event
    std::vector<std::type_index> arguments;
    BoundEvent& (*bound)(void* event) = nullptr;

    // Registered classes; a component's own class, for Includes.
    Component* (*makeComponent)() = nullptr;
    const std::type_info* componentClass = nullptr;

    // A reference's target; null when it is empty.
    Tracked* Target(const void* reference) const;
    // Points a reference at `target`, or empties it and answers false when the target is of the wrong class.
    bool Point(void* reference, Tracked* target) const;
    // Whether `object` is of this component class; false for any type that is none.
    bool Includes(const Tracked* object) const;

    const FieldInfo* FindField(std::string_view fieldName) const;
    // Sorts the fields by name for FindField, once they are all described.
    void IndexFields();
    // An object of this type taken as the class `base`, or null when that is not known to be one of its classes.
    void* As(void* object, std::type_index base) const;
    // Fills this type from its recipe. One function for every type, so that describing the content's hundreds of types
    // runs no code of each type's own.
    void Build(const TypeRecipe& recipe);

private:
    void BuildRecord(const RecordRecipe& record);
};

// A description as constants, worked out from the class's Describe while compiling (engine/content/Describe.h).
struct FieldRecipe {
    const char* name = nullptr;
    TypeGetter type;
    // Each a member pointer kept as a constant, whose bytes are an offset: the field's in the record, or the part's in
    // the record and the field's in the part.
    const void* member = nullptr;
    const void* partMember = nullptr;
    std::uint16_t length = 0;
    FieldInfo::Role role = FieldInfo::Role::Plain;
};

struct OperationRecipe {
    const char* name = nullptr;
    const std::type_info* const* parameters = nullptr;
    TypeGetter constantType;
    void (*call)(Tracked* target, const MemberBytes& method, const void* const* arguments) = nullptr;
    // The method's pointer kept as a constant, for OperationInfo::method.
    const void* method = nullptr;
    std::uint16_t length = 0;
    std::uint8_t parameterCount = 0;
    std::uint8_t methodSize = 0;
};

struct BaseRecipe {
    const std::type_info* id = nullptr;
    void* (*cast)(void* record) = nullptr;
};

// What a list, map, optional, shared pointer, reference or event adds, as in Type.
struct ContainerRecipe {
    Type::Kind kind = Type::Kind::Custom;
    // A reference's: the name of the class it points to.
    std::string_view name;
    TypeGetter key;
    TypeGetter element;
    void (*clear)(void* container) = nullptr;
    void* (*add)(void* container, const void* key) = nullptr;
    void (*visit)(void* container, const std::function<void(const void* key, Value element)>& each) = nullptr;
    bool (*share)(void* pointer, const std::shared_ptr<void>& object, const Type& exact) = nullptr;
    const std::type_info* targetClass = nullptr;
    const std::type_info* const* arguments = nullptr;
    std::size_t argumentCount = 0;
    BoundEvent& (*bound)(void* event) = nullptr;
};

// What a record adds, as in Type.
struct RecordRecipe {
    const FieldRecipe* fields = nullptr;
    const OperationRecipe* operations = nullptr;
    const BaseRecipe* bases = nullptr;
    std::uint16_t fieldCount = 0;
    std::uint16_t operationCount = 0;
    std::uint16_t baseCount = 0;
    void (*check)(const void* record) = nullptr;
    void (*loaded)(void* record) = nullptr;
    const std::type_info* componentClass = nullptr;
    Component* (*makeComponent)() = nullptr;
};

// All that a Type holds, as constants.
struct TypeRecipe {
    std::string_view name;
    const std::type_info* id = nullptr;
    Type::Kind kind = Type::Kind::Custom;
    std::shared_ptr<void> (*make)() = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;
    void (*read)(const ContentNode& node, void* value) = nullptr;
    const EnumTable& (*names)() = nullptr;
    const ContainerRecipe* container = nullptr;
    const RecordRecipe* record = nullptr;
};

// Where a type's description is kept once it is first asked for: a constant until then, so that a type costs no
// guarded static of its own.
struct TypeSlot {
    const TypeRecipe* recipe;
    std::atomic<const Type*> made = nullptr;

    const Type& Get();
};

[[gnu::always_inline]] inline const Type& TypeGetter::operator()() const {
    return slot->Get();
}

// An object for a Type's `make`, owned by a shared pointer that deletes it with `erase`.
std::shared_ptr<void> Share(void* object, void (*erase)(void* object));

// `object` as the class `wanted`, as a dynamic_cast to that class gives it; null when it is none. One function for
// every class, which the content's hundreds of classes share, and cast once for each pair of classes.
void* AsClass(Tracked& object, const std::type_info& wanted);
bool IsOfClass(const Tracked& object, const std::type_info& wanted);

// The classes that REGISTER has made known; null for any other.
const Type* FindType(std::string_view name);
const Type* FindType(std::type_index id);
bool RegisterType(const char* name, std::size_t length, const std::type_info& id, TypeGetter type);

}  // namespace engine
