#pragma once

#include <cstring>
#include <optional>
#include <string>

#include "engine/content/ContentNode.h"
#include "engine/content/Type.h"
#include "engine/core/OrderedMap.h"
#include "engine/events/Event.h"
#include "engine/math/Curve.h"
#include "engine/time/DateTime.h"

// A class describes itself once, in `static void Describe(auto& d)`, starting with its base's:
//
//     static void Describe(auto& d) {
//         InfoPopup::Describe(d);
//         FIELDS(d, closeDelay, onClosed);
//         REQUIRED_FIELDS(d, title, acceptButton);
//         OPERATIONS(d, Accept, Decline);
//     }
#define FIELDS(d, ...) ENGINE_FOR_EACH(d, Field, __VA_ARGS__)
// Content has to give these; a reference among them has to name something.
#define REQUIRED_FIELDS(d, ...) ENGINE_FOR_EACH(d, Required, __VA_ARGS__)
#define OPERATIONS(d, ...) ENGINE_FOR_EACH(d, Operation, __VA_ARGS__)
// Fields that a part the class holds by value keeps, under the part's own names for them, as if the class held them:
// `PART_FIELDS(d, look, spriteTop, spriteBase);`.
#define PART_FIELDS(d, part, ...) ENGINE_FOR_EACH_PART(d, Field, part, __VA_ARGS__)
#define PART_REQUIRED_FIELDS(d, part, ...) ENGINE_FOR_EACH_PART(d, Required, part, __VA_ARGS__)

// Makes a component, or a subclass held through a shared pointer, known to content and saves by
// its name. Goes in the class's source file, inside its namespace. A shared pointer takes a subclass
// through the classes that declare what its description lists, so the class it points to has to
// declare a field or an operation of its own.
#define REGISTER(...) \
    [[maybe_unused]] static const bool ENGINE_JOIN(registered, __COUNTER__) = ::engine::Register<__VA_ARGS__>()

#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)
#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_PARENS ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(__VA_ARGS__))))
#define ENGINE_RESCAN2(...) ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__))))
#define ENGINE_RESCAN1(...) ENGINE_RESCAN0(ENGINE_RESCAN0(ENGINE_RESCAN0(__VA_ARGS__)))
#define ENGINE_RESCAN0(...) __VA_ARGS__
#define ENGINE_FOR_EACH(d, verb, ...) ENGINE_RESCAN(ENGINE_EACH(d, verb, __VA_ARGS__))
#define ENGINE_EACH(d, verb, name, ...)                                   \
    d.verb(#name, &std::remove_reference_t<decltype(d)>::Described::name) \
        __VA_OPT__(, ENGINE_EACH_AGAIN ENGINE_PARENS(d, verb, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH
#define ENGINE_FOR_EACH_PART(d, verb, part, ...) ENGINE_RESCAN(ENGINE_EACH_PART(d, verb, part, __VA_ARGS__))
#define ENGINE_EACH_PART(d, verb, part, name, ...)                                 \
    d.verb(#name, &std::remove_reference_t<decltype(d)>::Described::part,          \
           &decltype(std::remove_reference_t<decltype(d)>::Described::part)::name) \
        __VA_OPT__(, ENGINE_EACH_PART_AGAIN ENGINE_PARENS(d, verb, part, __VA_ARGS__))
#define ENGINE_EACH_PART_AGAIN() ENGINE_EACH_PART

// The describers' verbs, folded into the description that uses them even where the code is compiled for size.
#define ENGINE_DESCRIBING [[gnu::always_inline]] inline
// A description runs once for each type, so it is compiled as small as it goes wherever the compiler can.
#ifdef __clang__
#define ENGINE_DESCRIBED_ONCE [[clang::minsize]]
#else
#define ENGINE_DESCRIBED_ONCE
#endif

namespace engine {

// Names T's description for a table, by the slot it is kept in (below); folded in where it is used, as it is a
// constant.
template <class T>
ENGINE_DESCRIBING constexpr TypeGetter TypeGetterOf();

// A type gets a content form of its own through an overload like these, in its own namespace.
void ReadContent(const ContentNode& node, Vec2& value);
void ReadContent(const ContentNode& node, Vec3& value);
void ReadContent(const ContentNode& node, Rect& value);
void ReadContent(const ContentNode& node, Color& value);
void ReadContent(const ContentNode& node, Curve& value);
void ReadContent(const ContentNode& node, Gradient& value);
void ReadContent(const ContentNode& node, DateTime& value);

// "#rrggbb", "#rrggbbaa" or a name from the palette.
std::optional<Color> ParseColor(std::string_view text);

namespace describing {

template <class Pointer>
Pointer Unpack(const MemberBytes& bytes) {
    Pointer pointer;
    std::memcpy(&pointer, bytes.data(), sizeof pointer);
    return pointer;
}

// Calls an operation on the class that declares it, so that the classes inheriting it share one caller.
template <class Class, class Method, class... Params>
void Call(Tracked* target, const MemberBytes& bytes, [[maybe_unused]] const void* const* arguments) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (static_cast<Class*>(target)->*Unpack<Method>(bytes))(*static_cast<const Params*>(arguments[I])...);
    }
    (std::index_sequence_for<Params...>());
}

}  // namespace describing

// Collects what `T::Describe` says into a Type. Each verb is a call into Type with constants only, so that a
// description is a short list of calls however many classes inherit it.
template <class T>
class Describer {
public:
    using Described = T;

    explicit Describer(Type& type) : type(type) {}

    // Replaces the class name in the saved form.
    void Name(std::string_view name) { type.name = name; }

    template <std::size_t N>
    ENGINE_DESCRIBING void Field(const char (&name)[N], auto member) {
        Add(name, N - 1, FieldInfo::Role::Plain, member);
    }
    template <std::size_t N>
    ENGINE_DESCRIBING void Attribute(const char (&name)[N], auto member) {
        Add(name, N - 1, FieldInfo::Role::Attribute, member);
    }
    template <std::size_t N>
    ENGINE_DESCRIBING void Required(const char (&name)[N], auto member) {
        Add(name, N - 1, FieldInfo::Role::Required, member);
    }
    // A field of a part that T holds by value.
    template <std::size_t N>
    ENGINE_DESCRIBING void Field(const char (&name)[N], auto part, auto member) {
        AddOfPart(name, N - 1, FieldInfo::Role::Plain, part, member);
    }
    template <std::size_t N>
    ENGINE_DESCRIBING void Required(const char (&name)[N], auto part, auto member) {
        AddOfPart(name, N - 1, FieldInfo::Role::Required, part, member);
    }

    // Several operations may share a name; a binding takes the first whose parameters fit.
    template <std::size_t N, class Class, class Result, class... Params>
    ENGINE_DESCRIBING void Operation(const char (&name)[N], Result (Class::*method)(Params...)) {
        AddOperation<Class, std::remove_cvref_t<Params>...>(name, N - 1, method);
    }
    template <std::size_t N, class Class, class Result, class... Params>
    ENGINE_DESCRIBING void Operation(const char (&name)[N], Result (Class::*method)(Params...) const) {
        AddOperation<Class, std::remove_cvref_t<Params>...>(name, N - 1, method);
    }

    // Notes a class that T may be taken as, for a shared pointer to it.
    template <class Class>
    ENGINE_DESCRIBED_ONCE void Declares() {
        type.AddBase(typeid(Class), [](void* record) -> void* { return static_cast<Class*>(static_cast<T*>(record)); });
    }

private:
    template <class Member, class Class>
    ENGINE_DESCRIBING void Add(const char* name, std::size_t length, FieldInfo::Role role, Member Class::*member) {
        if constexpr (!std::is_same_v<Class, T>) Declares<Class>();
        type.AddField(name, length, role, TypeGetterOf<Member>(), OffsetOf(member));
    }

    template <class Part, class Class, class Member, class PartClass>
    ENGINE_DESCRIBING void AddOfPart(const char* name, std::size_t length, FieldInfo::Role role, Part Class::*part,
                                     Member PartClass::*member) {
        if constexpr (!std::is_same_v<Class, T>) Declares<Class>();
        type.AddField(name, length, role, TypeGetterOf<Member>(), OffsetOf(part) + OffsetIn<Part>(member));
    }

    // A data member's place in T. A pointer to a member of one of T's classes points into T once converted, and
    // such a pointer is the member's offset (a virtual base's members have no fixed one, and do not convert).
    template <class Member, class Class>
    ENGINE_DESCRIBING static std::ptrdiff_t OffsetOf(Member Class::*member) {
        const Member T::*inT = member;
        static_assert(sizeof inT == sizeof(std::ptrdiff_t));
        std::ptrdiff_t offset;
        std::memcpy(&offset, &inT, sizeof offset);
        return offset;
    }
    template <class Whole, class Member, class Class>
    ENGINE_DESCRIBING static std::ptrdiff_t OffsetIn(Member Class::*member) {
        const Member Whole::*inWhole = member;
        std::ptrdiff_t offset;
        std::memcpy(&offset, &inWhole, sizeof offset);
        return offset;
    }

    template <class Class, class... Params, class Method>
    ENGINE_DESCRIBING void AddOperation(const char* name, std::size_t length, Method method) {
        if constexpr (!std::is_same_v<Class, T>) Declares<Class>();
        static constexpr std::array<const std::type_info*, sizeof...(Params)> parameters{&typeid(Params)...};
        static_assert(sizeof method <= sizeof(MemberBytes));
        std::uintptr_t words[sizeof(MemberBytes) / sizeof(std::uintptr_t)] = {};
        std::memcpy(words, &method, sizeof method);
        type.AddOperation(name, length, parameters.data(), parameters.size(), ConstantType<Params...>(),
                          &describing::Call<Class, Method, Params...>, words[0], words[1]);
    }

    template <class... Params>
    ENGINE_DESCRIBING static TypeGetter ConstantType() {
        if constexpr (sizeof...(Params) == 1 &&
                      ((std::is_arithmetic_v<Params> || NamedEnum<Params> || std::is_same_v<Params, std::string> ||
                        std::is_same_v<Params, Color>)&&...))
            return TypeGetterOf<Params...>();
        else
            return nullptr;
    }

    Type& type;
};

namespace describing {

using Visitor = std::function<void(const void*, Value)>;

template <class T>
constexpr Type::Kind NumberKind() {
    using enum Type::Kind;
    if (std::is_same_v<T, bool>) return Bool;
    if (std::is_floating_point_v<T>) return sizeof(T) == 4 ? Float : Double;
    if (std::is_signed_v<T>) return sizeof(T) == 2 ? Int16 : sizeof(T) == 4 ? Int32 : Int64;
    return sizeof(T) == 1 ? UInt8 : sizeof(T) == 2 ? UInt16 : sizeof(T) == 4 ? UInt32 : UInt64;
}

// Each Fill takes a null pointer that picks the overload; T is the described type itself.
template <class T, class E>
void Fill(Type& type, std::vector<E>*) {
    type.kind = Type::Kind::List;
    type.element = TypeGetterOf<E>();
    type.clear = [](void* list) { static_cast<T*>(list)->clear(); };
    type.add = [](void* list, const void*) -> void* { return &static_cast<T*>(list)->emplace_back(); };
    type.visit = [](void* list, const Visitor& each) {
        for (E& element : *static_cast<T*>(list)) each(nullptr, {&element, &TypeOf<E>()});
    };
}

template <class T, class K, class V>
void Fill(Type& type, OrderedMap<K, V>*) {
    type.kind = Type::Kind::Map;
    type.key = TypeGetterOf<K>();
    type.element = TypeGetterOf<V>();
    type.clear = [](void* map) { static_cast<T*>(map)->clear(); };
    type.add = [](void* map, const void* key) -> void* {
        return &(*static_cast<T*>(map))[*static_cast<const K*>(key)];
    };
    type.visit = [](void* map, const Visitor& each) {
        for (auto& entry : *static_cast<T*>(map)) each(&entry.first, {&entry.second, &TypeOf<V>()});
    };
}

template <class T, class E>
void Fill(Type& type, std::optional<E>*) {
    type.kind = Type::Kind::Optional;
    type.element = TypeGetterOf<E>();
    type.clear = [](void* optional) { static_cast<T*>(optional)->reset(); };
    type.add = [](void* optional, const void*) -> void* {
        T& value = *static_cast<T*>(optional);
        if (!value) value = E{};
        return &*value;
    };
    type.visit = [](void* optional, const Visitor& each) {
        if (T& value = *static_cast<T*>(optional)) each(nullptr, {&*value, &TypeOf<E>()});
    };
}

template <class E>
Value Dynamic(E& object) {
    if constexpr (std::is_polymorphic_v<E>)
        if (const Type* exact = FindType(typeid(object))) return {dynamic_cast<void*>(&object), exact};
    return {&object, &TypeOf<E>()};
}

template <class T, class E>
void Fill(Type& type, std::shared_ptr<E>*) {
    type.kind = Type::Kind::Shared;
    type.element = TypeGetterOf<E>();
    type.clear = [](void* pointer) { static_cast<T*>(pointer)->reset(); };
    type.visit = [](void* pointer, const Visitor& each) {
        if (T& value = *static_cast<T*>(pointer)) each(nullptr, Dynamic(*value));
    };
    type.share = [](void* pointer, const std::shared_ptr<void>& object, const Type& exact) {
        void* const base = exact.As(object.get(), typeid(E));
        if (base) *static_cast<T*>(pointer) = T(object, static_cast<E*>(base));
        return base != nullptr;
    };
}

template <class T, class Target>
void Fill(Type& type, Ref<Target>*) {
    type.kind = Type::Kind::Reference;
    type.name = TypeName<Target>();
    type.target = [](const void* reference) { return static_cast<const T*>(reference)->GetLife().Get(); };
    // An "incomplete type" error here means that the registering source file must include the target's header.
    type.point = [](void* reference, Tracked* target) {
        const auto isTarget = [](const Tracked& object) { return dynamic_cast<const Target*>(&object) != nullptr; };
        Target* typed =
            target && IsOfClass(*target, typeid(Target), isTarget) ? dynamic_cast<Target*>(target) : nullptr;
        *static_cast<T*>(reference) = typed;
        return typed || !target;
    };
}

template <class T, class... Args>
void Fill(Type& type, Event<Args...>*) {
    type.kind = Type::Kind::Event;
    type.arguments = {typeid(Args)...};
    type.bound = [](void* event) -> BoundEvent& { return *static_cast<T*>(event); };
}

template <class T>
void FillRecord(Type& type) {
    if (type.kind != Type::Kind::Map) type.kind = Type::Kind::Record;
    Describer<T> describer(type);
    describer.template Declares<T>();
    T::Describe(describer);
    void (*check)(const void*) = nullptr;
    void (*loaded)(void*) = nullptr;
    bool (*includes)(const Tracked*) = nullptr;
    Component* (*makeComponent)() = nullptr;
    if constexpr (requires(const T& record) { record.Check(); })
        check = [](const void* record) { static_cast<const T*>(record)->Check(); };
    if constexpr (requires(T & record) { record.OnLoaded(); })
        loaded = [](void* record) { static_cast<T*>(record)->OnLoaded(); };
    if constexpr (std::is_base_of_v<Component, T>) {
        includes = [](const Tracked* object) {
            const auto isT = [](const Tracked& each) { return dynamic_cast<const T*>(&each) != nullptr; };
            return object && IsOfClass(*object, typeid(T), isT);
        };
        if constexpr (!std::is_abstract_v<T>) makeComponent = []() -> Component* { return new T; };
    }
    type.FinishRecord(check, loaded, includes, makeComponent);
}

// An object made for content, whose holders share one kind of owner however many types there are.
template <class T>
void Delete(void* object) {
    delete static_cast<T*>(object);
}

template <class T>
std::shared_ptr<void> MakeObject() {
    return Share(new T{}, &Delete<T>);
}

template <class T>
ENGINE_DESCRIBED_ONCE void Make(Type& type) {
    constexpr bool isRecord = requires(Describer<T> & d) {
        T::Describe(d);
    };
    constexpr bool isContainer = requires(Type & type, T * pick) {
        Fill<T>(type, pick);
    };
    constexpr bool hasOwnForm = requires(const ContentNode& node, T& value) {
        ReadContent(node, value);
    };
    static_assert(isRecord || isContainer || hasOwnForm || NamedEnum<T> || std::is_arithmetic_v<T> ||
                      std::is_same_v<T, std::string>,
                  "a described field needs a Describe, a ReadContent or NAMED_ENUM, and a complete type");

    std::shared_ptr<void> (*make)() = nullptr;
    void (*copy)(void*, const void*) = nullptr;
    void (*read)(const ContentNode&, void*) = nullptr;
    Type::Kind kind = Type::Kind::Custom;
    if constexpr (!std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T>) make = &MakeObject<T>;
        if constexpr (std::is_copy_assignable_v<T>)
            copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    if constexpr (std::is_arithmetic_v<T>) kind = NumberKind<T>();
    if constexpr (std::is_same_v<T, std::string>) kind = Type::Kind::String;
    if constexpr (NamedEnum<T>) kind = Type::Kind::Enum;
    if constexpr (hasOwnForm)
        read = [](const ContentNode& node, void* value) { ReadContent(node, *static_cast<T*>(value)); };
    static constexpr std::string_view name = TypeName<T>();
    type.Start(name.data(), name.size(), typeid(T), kind, make, copy, read);
    if constexpr (NamedEnum<T>) type.names = &TableOf(T{});
    if constexpr (isContainer) Fill<T>(type, static_cast<T*>(nullptr));
    if constexpr (isRecord) FillRecord<T>(type);
}

// Each type's description, made the first time it is asked for.
template <class T>
inline constinit TypeSlot slotOf{&Make<T>};

}  // namespace describing

template <class T>
ENGINE_DESCRIBING constexpr TypeGetter TypeGetterOf() {
    return TypeGetter(&describing::slotOf<T>);
}

template <class T>
ENGINE_DESCRIBING const Type& TypeOf() {
    return describing::slotOf<T>.Get();
}

// What REGISTER does: the name is a constant, so that registering a class is one call.
template <class T>
ENGINE_DESCRIBING bool Register() {
    static constexpr std::string_view name = TypeName<T>();
    return RegisterType(name.data(), name.size(), typeid(T), TypeGetterOf<T>());
}

// The object under its run-time type when that is registered, else under T.
template <class T>
Value ValueOf(const T& object) {
    return describing::Dynamic(const_cast<T&>(object));
}

}  // namespace engine
