#pragma once

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>

#include "engine/content/ContentNode.h"
#include "engine/content/Type.h"
#include "engine/core/OrderedMap.h"
#include "engine/events/Event.h"
#include "engine/math/Curve.h"
#include "engine/time/DateTime.h"

// A class describes itself once, in `static constexpr void Describe(auto& d)`, starting with its base's:
//
//     static constexpr void Describe(auto& d) {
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
// One field or operation under a name of its own, or an overloaded operation picked by a cast:
// `ATTRIBUTE(d, "type", &TowerData::typeOld);`, `OPERATION(d, "Shake", static_cast<void (CameraShake::*)()>(...));`.
#define FIELD(d, name, ...) d.template Field<__VA_ARGS__>(name)
#define ATTRIBUTE(d, name, ...) d.template Attribute<__VA_ARGS__>(name)
#define REQUIRED(d, name, ...) d.template Required<__VA_ARGS__>(name)
#define OPERATION(d, name, ...) d.template Operation<__VA_ARGS__>(name)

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
#define ENGINE_EACH(d, verb, name, ...)                                            \
    d.template verb<&std::remove_reference_t<decltype(d)>::Described::name>(#name) \
        __VA_OPT__(, ENGINE_EACH_AGAIN ENGINE_PARENS(d, verb, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH
#define ENGINE_FOR_EACH_PART(d, verb, part, ...) ENGINE_RESCAN(ENGINE_EACH_PART(d, verb, part, __VA_ARGS__))
#define ENGINE_EACH_PART(d, verb, part, name, ...)                                                 \
    d.template verb<&std::remove_reference_t<decltype(d)>::Described::part,                        \
                    &decltype(std::remove_reference_t<decltype(d)>::Described::part)::name>(#name) \
        __VA_OPT__(, ENGINE_EACH_PART_AGAIN ENGINE_PARENS(d, verb, part, __VA_ARGS__))
#define ENGINE_EACH_PART_AGAIN() ENGINE_EACH_PART

namespace engine {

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

template <class T>
constexpr TypeGetter TypeGetterOf();

namespace describing {

template <class Pointer>
struct MemberPointer;
template <class Member, class Class>
struct MemberPointer<Member Class::*> {
    using Type = Member;
    using Of = Class;
};

// A data member's pointer as a member of `Whole`, kept as a constant object, whose bytes are the member's offset in
// `Whole` (a virtual base's members have no fixed one, and do not convert).
template <class Whole, auto member>
inline constexpr typename MemberPointer<decltype(member)>::Type Whole::*memberIn = member;

// An operation's pointer, kept as a constant object for its bytes.
template <auto method>
inline constexpr auto methodConstant = method;

template <class... Types>
inline constexpr std::array<const std::type_info*, sizeof...(Types)> typesOf{&typeid(Types)...};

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

template <class Method>
struct MethodOf;
template <class Class, class Result, class... Params>
struct MethodOf<Result (Class::*)(Params...)> {
    using Of = Class;
    using Parameters = std::tuple<std::remove_cvref_t<Params>...>;
};
template <class Class, class Result, class... Params>
struct MethodOf<Result (Class::*)(Params...) const> {
    using Of = Class;
    using Parameters = std::tuple<std::remove_cvref_t<Params>...>;
};

template <class T, class Class>
void* CastTo(void* record) {
    return static_cast<Class*>(static_cast<T*>(record));
}

// The type of an operation's one parameter when content can write it as a constant.
template <class... Params>
constexpr TypeGetter ConstantType() {
    if constexpr (sizeof...(Params) == 1 &&
                  ((std::is_arithmetic_v<Params> || NamedEnum<Params> || std::is_same_v<Params, std::string> ||
                    std::is_same_v<Params, Color>)&&...))
        return TypeGetterOf<Params...>();
    else
        return nullptr;
}

template <class Class, class Method, class... Params>
constexpr OperationRecipe OperationOf(const char* name, std::size_t length, const void* method,
                                      std::tuple<Params...>*) {
    static_assert(sizeof...(Params) < 256 && sizeof(Method) < 256);
    return {name,   typesOf<Params...>.data(),          ConstantType<Params...>(), &Call<Class, Method, Params...>,
            method, static_cast<std::uint16_t>(length), sizeof...(Params),         sizeof(Method)};
}

}  // namespace describing

// Collects what `T::Describe` says, while compiling: first to count, then into arrays of the counted sizes, which one
// function turns into T's Type when it is first asked for (Type::Build). A class that declares several fields is
// noted once, which takes a pass of its own to count.
template <class T, std::size_t Fields = 0, std::size_t Operations = 0, std::size_t Bases = 0>
class Describer {
public:
    using Described = T;

    constexpr Describer() { Declares<T>(); }

    template <auto member, std::size_t N>
    constexpr void Field(const char (&name)[N]) {
        Add<member>(name, N - 1, FieldInfo::Role::Plain);
    }
    template <auto member, std::size_t N>
    constexpr void Attribute(const char (&name)[N]) {
        Add<member>(name, N - 1, FieldInfo::Role::Attribute);
    }
    template <auto member, std::size_t N>
    constexpr void Required(const char (&name)[N]) {
        Add<member>(name, N - 1, FieldInfo::Role::Required);
    }
    // A field of a part that T holds by value.
    template <auto part, auto member, std::size_t N>
    constexpr void Field(const char (&name)[N]) {
        AddOfPart<part, member>(name, N - 1, FieldInfo::Role::Plain);
    }
    template <auto part, auto member, std::size_t N>
    constexpr void Required(const char (&name)[N]) {
        AddOfPart<part, member>(name, N - 1, FieldInfo::Role::Required);
    }

    // Several operations may share a name; a binding takes the first whose parameters fit.
    template <auto method, std::size_t N>
    constexpr void Operation(const char (&name)[N]) {
        using Method = decltype(method);
        using Class = typename describing::MethodOf<Method>::Of;
        static_assert(sizeof(Method) <= sizeof(MemberBytes));
        if constexpr (!std::is_same_v<Class, T>) Declares<Class>();
        constexpr typename describing::MethodOf<Method>::Parameters* pick = nullptr;
        Keep(operations, operationCount,
             describing::OperationOf<Class, Method>(name, N - 1, &describing::methodConstant<method>, pick));
    }

    // Notes a class that T may be taken as, for a shared pointer to it.
    template <class Class>
    constexpr void Declares() {
        for (std::size_t i = 0; i < baseCount && i < Bases; ++i)
            if (bases[i].id == &typeid(Class)) return;
        Keep(bases, baseCount, BaseRecipe{&typeid(Class), &describing::CastTo<T, Class>});
    }

    std::array<FieldRecipe, Fields> fields{};
    std::size_t fieldCount = 0;
    std::array<OperationRecipe, Operations> operations{};
    std::size_t operationCount = 0;
    std::array<BaseRecipe, Bases> bases{};
    std::size_t baseCount = 0;

private:
    template <auto member>
    constexpr void Add(const char* name, std::size_t length, FieldInfo::Role role) {
        using Pointer = describing::MemberPointer<decltype(member)>;
        if constexpr (!std::is_same_v<typename Pointer::Of, T>) Declares<typename Pointer::Of>();
        Keep(fields, fieldCount,
             FieldRecipe{name, TypeGetterOf<typename Pointer::Type>(), OffsetOf<T, member>(), nullptr,
                         static_cast<std::uint16_t>(length), role});
    }

    template <auto part, auto member>
    constexpr void AddOfPart(const char* name, std::size_t length, FieldInfo::Role role) {
        using PartPointer = describing::MemberPointer<decltype(part)>;
        using Pointer = describing::MemberPointer<decltype(member)>;
        if constexpr (!std::is_same_v<typename PartPointer::Of, T>) Declares<typename PartPointer::Of>();
        Keep(fields, fieldCount,
             FieldRecipe{name, TypeGetterOf<typename Pointer::Type>(), OffsetOf<T, part>(),
                         OffsetOf<typename PartPointer::Type, member>(), static_cast<std::uint16_t>(length), role});
    }

    template <class Whole, auto member>
    static constexpr const void* OffsetOf() {
        static_assert(sizeof describing::memberIn<Whole, member> == sizeof(std::ptrdiff_t));
        return &describing::memberIn<Whole, member>;
    }

    // The counting pass keeps nothing.
    template <class Each, std::size_t N>
    static constexpr void Keep(std::array<Each, N>& kept, std::size_t& count, const Each& each) {
        if constexpr (N > 0) kept[count] = each;
        ++count;
    }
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

// What each kind of container does, one plain function each.
template <class T>
void Clear(void* container) {
    static_cast<T*>(container)->clear();
}

template <class T>
void* AddToList(void* list, const void*) {
    return &static_cast<T*>(list)->emplace_back();
}

template <class T, class E>
void VisitList(void* list, const Visitor& each) {
    for (E& element : *static_cast<T*>(list)) each(nullptr, {&element, &TypeOf<E>()});
}

template <class T, class K>
void* AddToMap(void* map, const void* key) {
    return &(*static_cast<T*>(map))[*static_cast<const K*>(key)];
}

template <class T, class V>
void VisitMap(void* map, const Visitor& each) {
    for (auto& entry : *static_cast<T*>(map)) each(&entry.first, {&entry.second, &TypeOf<V>()});
}

template <class T>
void Reset(void* holder) {
    static_cast<T*>(holder)->reset();
}

template <class T, class E>
void* AddToOptional(void* optional, const void*) {
    T& value = *static_cast<T*>(optional);
    if (!value) value = E{};
    return &*value;
}

template <class T, class E>
void VisitOptional(void* optional, const Visitor& each) {
    if (T& value = *static_cast<T*>(optional)) each(nullptr, {&*value, &TypeOf<E>()});
}

template <class E>
Value Dynamic(E& object) {
    if constexpr (std::is_polymorphic_v<E>)
        if (const Type* exact = FindType(typeid(object))) return {dynamic_cast<void*>(&object), exact};
    return {&object, &TypeOf<E>()};
}

template <class T>
void VisitShared(void* pointer, const Visitor& each) {
    if (T& value = *static_cast<T*>(pointer)) each(nullptr, Dynamic(*value));
}

template <class T, class E>
bool ShareObject(void* pointer, const std::shared_ptr<void>& object, const Type& exact) {
    void* const base = exact.As(object.get(), typeid(E));
    if (base) *static_cast<T*>(pointer) = T(object, static_cast<E*>(base));
    return base != nullptr;
}

template <class T>
BoundEvent& Bound(void* event) {
    return *static_cast<T*>(event);
}

// Each Fill takes a null pointer that picks the overload; T is the described type itself.
template <class T, class E>
constexpr void Fill(ContainerRecipe& type, std::vector<E>*) {
    type.kind = Type::Kind::List;
    type.element = TypeGetterOf<E>();
    type.clear = &Clear<T>;
    type.add = &AddToList<T>;
    type.visit = &VisitList<T, E>;
}

template <class T, class K, class V>
constexpr void Fill(ContainerRecipe& type, OrderedMap<K, V>*) {
    type.kind = Type::Kind::Map;
    type.key = TypeGetterOf<K>();
    type.element = TypeGetterOf<V>();
    type.clear = &Clear<T>;
    type.add = &AddToMap<T, K>;
    type.visit = &VisitMap<T, V>;
}

template <class T, class E>
constexpr void Fill(ContainerRecipe& type, std::optional<E>*) {
    type.kind = Type::Kind::Optional;
    type.element = TypeGetterOf<E>();
    type.clear = &Reset<T>;
    type.add = &AddToOptional<T, E>;
    type.visit = &VisitOptional<T, E>;
}

template <class T, class E>
constexpr void Fill(ContainerRecipe& type, std::shared_ptr<E>*) {
    type.kind = Type::Kind::Shared;
    type.element = TypeGetterOf<E>();
    type.clear = &Reset<T>;
    type.visit = &VisitShared<T>;
    type.share = &ShareObject<T, E>;
}

// An "incomplete type" error here means that the registering source file must include the target's header.
template <class T, class Target>
constexpr void Fill(ContainerRecipe& type, Ref<Target>*) {
    // Every reference is pointed through the RefCore that it is.
    static_assert(std::is_standard_layout_v<T> && std::is_base_of_v<RefCore, T>);
    type.kind = Type::Kind::Reference;
    type.name = TypeName<Target>();
    type.targetClass = &typeid(Target);
}

template <class T, class... Args>
constexpr void Fill(ContainerRecipe& type, Event<Args...>*) {
    type.kind = Type::Kind::Event;
    type.arguments = typesOf<Args...>.data();
    type.argumentCount = sizeof...(Args);
    type.bound = &Bound<T>;
}

template <class T>
void CheckRecord(const void* record) {
    static_cast<const T*>(record)->Check();
}

template <class T>
void WhenLoaded(void* record) {
    static_cast<T*>(record)->OnLoaded();
}

template <class T>
Component* MakeComponent() {
    return new T;
}

// The three passes over T's Describe: the fields, operations and notes of classes; the classes, each once; the
// description itself.
template <class T>
constexpr auto Counted() {
    Describer<T> describer;
    T::Describe(describer);
    return std::array{describer.fieldCount, describer.operationCount, describer.baseCount};
}

template <class T>
inline constexpr std::array<std::size_t, 3> describedCounts = Counted<T>();

template <class T>
constexpr std::size_t CountedClasses() {
    Describer<T, 0, 0, describedCounts<T>[2]> describer;
    T::Describe(describer);
    return describer.baseCount;
}

template <class T>
constexpr auto DescriptionOf() {
    Describer<T, describedCounts<T>[0], describedCounts<T>[1], CountedClasses<T>()> describer;
    T::Describe(describer);
    return describer;
}

// What T's Describe says, as constants.
template <class T>
inline constexpr auto described = DescriptionOf<T>();

template <class T>
constexpr RecordRecipe RecordOf() {
    const auto& description = described<T>;
    static_assert(describedCounts<T>[0] < 65536 && describedCounts<T>[1] < 65536 && describedCounts<T>[2] < 65536);
    RecordRecipe type;
    type.fields = description.fields.data();
    type.fieldCount = static_cast<std::uint16_t>(description.fieldCount);
    type.operations = description.operations.data();
    type.operationCount = static_cast<std::uint16_t>(description.operationCount);
    type.bases = description.bases.data();
    type.baseCount = static_cast<std::uint16_t>(description.baseCount);
    if constexpr (requires(const T& record) { record.Check(); }) type.check = &CheckRecord<T>;
    if constexpr (requires(T & record) { record.OnLoaded(); }) type.loaded = &WhenLoaded<T>;
    if constexpr (std::is_base_of_v<Component, T>) {
        type.componentClass = &typeid(T);
        if constexpr (!std::is_abstract_v<T>) type.makeComponent = &MakeComponent<T>;
    }
    return type;
}

template <class T>
inline constexpr RecordRecipe recordOf = RecordOf<T>();

template <class T>
constexpr ContainerRecipe ContainerOf() {
    ContainerRecipe type;
    Fill<T>(type, static_cast<T*>(nullptr));
    return type;
}

template <class T>
inline constexpr ContainerRecipe containerOf = ContainerOf<T>();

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
void Copy(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
void ReadOwnForm(const ContentNode& node, void* value) {
    ReadContent(node, *static_cast<T*>(value));
}

template <class E>
const EnumTable& NamesOf() {
    return TableOf(E{});
}

template <class T>
constexpr TypeRecipe RecipeOf() {
    constexpr bool isRecord = requires(Describer<T> & d) {
        T::Describe(d);
    };
    constexpr bool isContainer = requires(ContainerRecipe & type, T * pick) {
        Fill<T>(type, pick);
    };
    constexpr bool hasOwnForm = requires(const ContentNode& node, T& value) {
        ReadContent(node, value);
    };
    static_assert(isRecord || isContainer || hasOwnForm || NamedEnum<T> || std::is_arithmetic_v<T> ||
                      std::is_same_v<T, std::string>,
                  "a described field needs a Describe, a ReadContent or NAMED_ENUM, and a complete type");

    TypeRecipe type;
    type.name = TypeName<T>();
    type.id = &typeid(T);
    if constexpr (!std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T>) type.make = &MakeObject<T>;
        if constexpr (std::is_copy_assignable_v<T>) type.copy = &Copy<T>;
    }
    if constexpr (std::is_arithmetic_v<T>) type.kind = NumberKind<T>();
    if constexpr (std::is_same_v<T, std::string>) type.kind = Type::Kind::String;
    if constexpr (NamedEnum<T>) {
        type.kind = Type::Kind::Enum;
        type.names = &NamesOf<T>;
    }
    if constexpr (hasOwnForm) type.read = &ReadOwnForm<T>;
    if constexpr (isContainer) {
        type.kind = containerOf<T>.kind;
        type.container = &containerOf<T>;
    }
    if constexpr (isRecord) {
        if (type.kind != Type::Kind::Map) type.kind = Type::Kind::Record;
        type.record = &recordOf<T>;
    }
    return type;
}

// Each type's description, made the first time it is asked for.
template <class T>
inline constexpr TypeRecipe recipeOf = RecipeOf<T>();
template <class T>
inline constinit TypeSlot slotOf{&recipeOf<T>};

}  // namespace describing

// Names T's description for a table, by the slot it is kept in.
template <class T>
constexpr TypeGetter TypeGetterOf() {
    return TypeGetter(&describing::slotOf<T>);
}

template <class T>
[[gnu::always_inline]] inline const Type& TypeOf() {
    return describing::slotOf<T>.Get();
}

// What REGISTER does: the name is a constant, so that registering a class is one call.
template <class T>
[[gnu::always_inline]] inline bool Register() {
    static constexpr std::string_view name = TypeName<T>();
    return RegisterType(name.data(), name.size(), typeid(T), TypeGetterOf<T>());
}

// The object under its run-time type when that is registered, else under T.
template <class T>
Value ValueOf(const T& object) {
    return describing::Dynamic(const_cast<T&>(object));
}

}  // namespace engine
