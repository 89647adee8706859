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
    enum class Role { Plain, Attribute, Required };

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

    // Reference. `point` answers false when the target is of the wrong class.
    Tracked* (*target)(const void* reference) = nullptr;
    bool (*point)(void* reference, Tracked* target) = nullptr;

    // Event
    std::vector<std::type_index> arguments;
    BoundEvent& (*bound)(void* event) = nullptr;

    // Registered classes.
    Component* (*makeComponent)() = nullptr;
    bool (*includes)(const Tracked* object) = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    // Sorts the fields by name for FindField, once they are all described.
    void IndexFields();
    // An object of this type taken as the class `base`, or null when that is not known to be one of its classes.
    void* As(void* object, std::type_index base) const;
    // Adds a class to `bases` unless it is there.
    void AddBase(std::type_index base, void* (*cast)(void* record));
    // What a description gives, kept out of the typed describers so that each type's description is a list of
    // calls rather than a copy of the code that builds the tables.
    void Start(const char* typeName, std::size_t length, const std::type_info& type, Kind typeKind,
               std::shared_ptr<void> (*maker)(), void (*copier)(void* to, const void* from),
               void (*reader)(const ContentNode& node, void* value));
    void FinishRecord(void (*checker)(const void* record), void (*whenLoaded)(void* record),
                      bool (*isOne)(const Tracked* object), Component* (*componentMaker)());
    void AddField(const char* fieldName, std::size_t length, FieldInfo::Role role, TypeGetter fieldType,
                  std::ptrdiff_t offset);
    void AddOperation(const char* operationName, std::size_t length, const std::type_info* const* parameters,
                      std::size_t count, TypeGetter constantType,
                      void (*call)(Tracked*, const MemberBytes&, const void* const*), std::uintptr_t method,
                      std::uintptr_t methodAdjustment);
};

// Where a type's description is kept once it is first asked for: a constant until then, so that a type costs no
// guarded static of its own. `fill` describes the type.
struct TypeSlot {
    void (*fill)(Type& type);
    std::atomic<const Type*> made = nullptr;

    const Type& Get();
};

[[gnu::always_inline]] inline const Type& TypeGetter::operator()() const {
    return slot->Get();
}

// An object for a Type's `make`, owned by a shared pointer that deletes it with `erase`.
std::shared_ptr<void> Share(void* object, void (*erase)(void* object));

// Whether `object` is of the class `wanted`, as `test` tells, which is asked once for each class of object: the
// answer depends on the object's own class alone, and content resolves a reference by trying it on one object and
// component after another, most of which it does not fit.
bool IsOfClass(const Tracked& object, const std::type_info& wanted, bool (*test)(const Tracked& object));

// The classes that REGISTER has made known; null for any other.
const Type* FindType(std::string_view name);
const Type* FindType(std::type_index id);
bool RegisterType(const char* name, std::size_t length, const std::type_info& id, TypeGetter type);

}  // namespace engine
