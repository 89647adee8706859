/*
 * Turns content nodes into C++ values, guided by the Type that describes each value. Read follows
 * an include, notes in the table of places which node wrote the value, then branches on the type's
 * kind; records and containers come back to Read for their members. Finish walks the value after
 * its last layer and uses those places to tell a written field from a default and to say where a
 * fault lies. The table holds bare pointers, so the nodes have to live until Finish is done.
 */
#include "engine/content/ValueReader.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Wiring.h"
#include "engine/text/NumberText.h"

namespace engine {
namespace {

using Kind = Type::Kind;

ContentLibrary& Library() {
    return Engine::Current().GetContent();
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: "12a" gives no error but ends early, while "300" for a uint8_t is
    // used up to its end and reports a range error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Number>
void ReadNumber(const ContentNode& node, void* address) {
    const std::string& text = node.Scalar();
    std::optional<Number> number;
    if constexpr (std::is_integral_v<Number>) {
        number = ParseWhole<Number>(text);
    } else if (!text.starts_with('+')) {
        // Content writes numbers as saves do, with no plus sign.
        if constexpr (std::is_same_v<Number, float>) number = ParseFloat(text);
        if constexpr (std::is_same_v<Number, double>) number = ParseDouble(text);
    }
    // Fail has to leave by an exception, since the number is dereferenced right after it.
    // Infinities and NaN are refused here too.
    if (!number || !std::isfinite(static_cast<double>(*number)))
        node.Fail(
            fmt::format("\"{}\" is not a {} in range", text, std::is_integral_v<Number> ? "whole number" : "number"));
    *static_cast<Number*>(address) = *number;
}

void ReadEnum(const ContentNode& node, Value value) {
    const EnumTable& table = *value.type->names;
    const std::optional<int> member = table.ValueOf(node.Scalar());
    if (!member) node.Fail(fmt::format("\"{}\" is not a {}", node.text, table.Name()));
    // Copies the bytes of an int, so an enum read this way has to be stored in the width of an
    // int.
    std::memcpy(value.address, &*member, sizeof(int));
}

void ReadPlain(const ContentNode& node, Value value) {
    switch (value.type->kind) {
        case Kind::Bool:
            if (node.Scalar() != "true" && node.text != "false") node.Fail("true or false is expected");
            *static_cast<bool*>(value.address) = node.text == "true";
            return;
        case Kind::Int16: return ReadNumber<std::int16_t>(node, value.address);
        case Kind::Int32: return ReadNumber<std::int32_t>(node, value.address);
        case Kind::Int64: return ReadNumber<std::int64_t>(node, value.address);
        case Kind::UInt8: return ReadNumber<std::uint8_t>(node, value.address);
        case Kind::UInt16: return ReadNumber<std::uint16_t>(node, value.address);
        case Kind::UInt32: return ReadNumber<std::uint32_t>(node, value.address);
        case Kind::UInt64: return ReadNumber<std::uint64_t>(node, value.address);
        case Kind::Float: return ReadNumber<float>(node, value.address);
        case Kind::Double: return ReadNumber<double>(node, value.address);
        case Kind::Enum: return ReadEnum(node, value);
        // Any kind without a case above is written as a std::string, so a new plain kind needs a
        // case of its own. Null empties the string.
        default: *static_cast<std::string*>(value.address) = node.IsNull() ? "" : node.Scalar();
    }
}

void ReadEvent(const ContentNode& node, Value value, Object* holder) {
    std::vector<Binding>& bindings = value.type->bound(value.address).bindings;
    // Cleared before anything else, so a later layer replaces the bindings of an earlier one. Null
    // leaves the event with none, and is accepted even without a holder.
    bindings.clear();
    if (node.IsNull()) return;
    if (!holder) node.Fail("only a component's event can be bound");
    // A lone binding is read as a list of one.
    for (const ContentNode& item : node.IsList() ? std::span(node.children) : std::span(&node, 1))
        bindings.push_back(ResolveBinding(item, *holder, value.type->arguments));
}

// A shared pointer is empty when visit finds nothing to call back for. Kinds other than these two
// never count as empty.
bool IsEmptyLink(Value value) {
    if (value.type->kind == Kind::Reference) return !value.type->Target(value.address);
    if (value.type->kind != Kind::Shared) return false;
    bool empty = true;
    value.type->visit(value.address, [&](const void*, Value) { empty = false; });
    return empty;
}

// Depends on the order of the enumerators: a kind declared after Enum is not plain to ReadAlone.
bool IsPlain(Kind kind) {
    return kind <= Kind::Enum;
}

}  // namespace

std::size_t ValueReader::Places::Home(const void* address, const Type* type) const {
    // In 64 bits whatever a pointer's width, and the top half taken, so that a table of any size that a build
    // reaches spreads its keys over all its slots, in a page as on the desktop.
    std::uint64_t key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)) ^
                        (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) >> 4);
    key *= 0x9E3779B97F4A7C15ull;
    // The mask works as a remainder only while the slot count is a power of two, which Grow keeps
    // by starting at 16 and doubling. The table can't be empty here: Set grows it first, and Find
    // and Erase return early.
    return static_cast<std::size_t>(key >> 32) & (slots.size() - 1);
}

void ValueReader::Places::Grow() {
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(slots.empty() ? 16 : 2 * slots.size()));
    // Every entry is put in again because its home depends on the slot count, and Set counts them
    // anew. Set can't come back to Grow from here: the 8 entries of a half-full table of 16 go
    // into 32 slots.
    used = 0;
    for (const Slot& slot : old)
        if (slot.address) Set(slot.address, slot.type, slot.node);
}

void ValueReader::Places::Set(const void* address, const Type* type, const ContentNode* node) {
    // At most half full, so that a probe ends soon.
    if (2 * (used + 1) > slots.size()) Grow();
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = Home(address, type);; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        // A null address marks a free slot, so no value can be kept under one.
        if (!slot.address) {
            slot = {address, type, node};
            ++used;
            return;
        }
        if (slot.address == address && slot.type == type) {
            slot.node = node;
            return;
        }
    }
}

const ContentNode* ValueReader::Places::Find(const void* address, const Type* type) const {
    if (slots.empty()) return nullptr;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = Home(address, type);; i = (i + 1) & mask) {
        const Slot& slot = slots[i];
        // Set uses the first free slot from the key's home on, so meeting a free slot proves that
        // the key is absent.
        if (!slot.address) return nullptr;
        if (slot.address == address && slot.type == type) return slot.node;
    }
}

void ValueReader::Places::Erase(const void* address, const Type* type) {
    if (slots.empty()) return;
    const std::size_t mask = slots.size() - 1;
    std::size_t hole = Home(address, type);
    while (slots[hole].address != address || slots[hole].type != type) {
        if (!slots[hole].address) return;
        hole = (hole + 1) & mask;
    }
    // Moves back every later entry of the run that may sit past its home, so that no probe stops short.
    for (std::size_t next = (hole + 1) & mask; slots[next].address; next = (next + 1) & mask) {
        const std::size_t home = Home(slots[next].address, slots[next].type);
        // Distances are taken round the end of the table. With 16 slots and a hole at 15, an entry
        // at 0 whose home is 15 has both distances 1, so it moves into the hole. An entry at 0
        // whose home is 0 has 0 < 1 and stays, as a probe for it never passes the hole.
        const bool homeAfterHole = ((next - home) & mask) < ((next - hole) & mask);
        if (homeAfterHole) continue;
        slots[hole] = slots[next];
        hole = next;
    }
    slots[hole] = {};
    --used;
}

bool ValueReader::ReadAlone(const ContentNode& node, Value value) {
    const Type& type = *value.type;
    // False is returned before anything is written, so the caller can still hand the untouched
    // value to a reader.
    if (node.isInclude) return false;
    if (type.read && type.kind == Kind::Custom) {
        type.read(node, value.address);
        return true;
    }
    if (!IsPlain(type.kind) || type.read) return false;
    ReadPlain(node, value);
    return true;
}

// A `class` key wins. Without one, a single `extends` is followed from file to file until a node
// names a class or has no single base. A list of bases does not settle the class, so the pointer's
// element type is taken then.
const Type& SharedTypeFor(const ContentNode& node, const Type& pointer) {
    const ContentNode* named = node.Find("class");
    if (const ContentNode* base = node.Find("extends"); base && base->IsScalar() && !named)
        return SharedTypeFor(Library().FileNamedBy(*base), pointer);
    const Type* type = named ? FindType(named->Scalar()) : &pointer.element();
    // The type can be null only when a `class` key was looked up, so `named` is not null here.
    if (!type) named->Fail(fmt::format("there is no class \"{}\"", named->text));
    if (!type->make) node.Fail(fmt::format("`class` has to name a subclass of {}", type->name));
    return *type;
}

void ValueReader::Read(const ContentNode& node, Value value, Object* holder) {
    if (node.isInclude) {
        const ContentLibrary::Nesting nesting(Library(), node);
        // The nested call notes the place, so a value read through an include is put down to the
        // included file's node.
        return Read(Library().FileNamedBy(node), value, holder);
    }
    const Type& type = *value.type;
    // Noted before the value is read, so the place stays known even if the reading throws.
    places.Set(value.address, &type, &node);
    // A Custom type reads a map by itself. Any other type with a read uses it for the short form
    // only, and its map form goes on to the switch.
    if (type.read && (type.kind == Kind::Custom || !node.IsMap())) return type.read(node, value.address);

    switch (type.kind) {
        case Kind::Record: return ReadRecord(node, value, holder);
        case Kind::List:
        case Kind::Map:
        case Kind::Optional: return ReadContainer(node, value, holder);
        case Kind::Shared: return ReadShared(node, value, holder);
        case Kind::Reference: return ResolveReference(node, value, holder);
        case Kind::Event: return ReadEvent(node, value, holder);
        default: return ReadPlain(node, value);
    }
}

void ValueReader::ReadRecord(const ContentNode& node, Value value, Object* holder) {
    // Bases are read first and in order, so a later base overrides an earlier one and the record's
    // own members override them all. ReadRecord is called rather than Read, so the record keeps
    // its outer node as its place while fields set by a base point into the base's file.
    if (const ContentNode* bases = node.Find("extends")) {
        for (const ContentNode& base : bases->IsList() ? std::span(bases->List()) : std::span(bases, 1)) {
            const ContentLibrary::Nesting nesting(Library(), base);
            ReadRecord(Library().FileNamedBy(base), value, holder);
        }
    }
    for (const ContentNode& member : node.Map()) {
        // Without this, these keys would fail below as unknown fields.
        if (const std::string_view key = member.key; key == "extends" || key == "class" || key == "replaces") continue;
        Library().Attempt([&] {
            const FieldInfo* field = value.type->FindField(member.key);
            if (!field) member.Fail(fmt::format("{} has no field \"{}\"", value.type->name, member.key));
            Read(member, {field->In(value.address), &field->type()}, holder);
        });
    }
}

void ValueReader::ReadContainer(const ContentNode& node, Value value, Object* holder) {
    const Type& type = *value.type;
    if (type.kind == Kind::Optional && !node.IsNull())
        return Read(node, {type.add(value.address, nullptr), &type.element()}, holder);

    // Has to come before clear, since it visits the old elements. Each layer replaces the contents
    // and does not add to them.
    Forget(value);
    type.clear(value.address);
    // Adding moves the elements, so all are added before the first is read.
    const auto& items = type.kind == Kind::Map ? node.Map() : node.List();
    for (const ContentNode& item : items) {
        // A map item carries its key apart from its value, so a copy of the node with the key as
        // its text is read into a fresh key. A list passes a null key.
        const std::shared_ptr<void> key = type.key ? type.key().make() : nullptr;
        if (key) item.WithText(item.key).Read({key.get(), &type.key()});
        type.add(value.address, key.get());
    }
    // Nodes and elements are paired by position alone, so visit has to yield the elements in the
    // order of the nodes. The step is taken before Read is entered, so an element that throws
    // doesn't shift the nodes of those after it.
    auto item = items.begin();
    type.visit(value.address,
               [&](const void*, Value element) { Library().Attempt([&] { Read(*item++, element, holder); }); });
}

// New elements may land at the addresses of the old ones. A place left over from an old element
// would make a required field look written when the new element lacks it.
void ValueReader::Forget(Value value) {
    value.type->visit(value.address, [this](const void*, Value element) {
        if (element.type->kind == Kind::Record)
            for (const FieldInfo& field : element.type->fields) places.Erase(field.In(element.address), &field.type());
    });
}

void ValueReader::ReadShared(const ContentNode& node, Value value, Object* holder) {
    if (node.IsNull()) return value.type->clear(value.address);
    if (node.IsScalar()) {
        Library().FileNamedBy(node);
        return Library().ReadAsset(node.text, value, node);
    }
    const Type& exact = SharedTypeFor(node, *value.type);
    const std::shared_ptr<void> object = exact.make();
    if (!value.type->share(value.address, object, exact))
        node.Fail(fmt::format("{} is not a {}", exact.name, value.type->element().name));
    // The object gets a reader of its own and is finished here, because the outer Finish passes
    // over shared pointers. Its places go away with this reader, so none stay in the outer table
    // after the object is freed.
    ValueReader own;
    own.Read(node, {object.get(), &exact}, holder);
    own.Finish({object.get(), &exact}, node);
}

// Null means that no layer wrote the value.
const ContentNode* ValueReader::PlaceOf(Value value) const {
    return places.Find(value.address, value.type);
}

void ValueReader::Finish(Value value, const ContentNode& outerPlace, const ContentNode* givenAt) {
    const Type& type = *value.type;
    const bool container = type.kind == Kind::List || type.kind == Kind::Map || type.kind == Kind::Optional;
    // Most fields are plain values, links and events, which have nothing to finish: they are passed over before
    // the table of places is asked.
    if (!container && type.kind != Kind::Record) return;
    const ContentNode* const written = PlaceOf(value);
    const ContentNode& place = written ? *written : outerPlace;
    // A template's record is at fault as the file that uses the template fills it in, so that file is named.
    const auto fail = [&](std::string_view problem) {
        // Fail has to throw here as well, since givenAt may be null when the next line is reached.
        if (!givenAt || givenAt->file == place.file) place.Fail(problem);
        givenAt->Fail(fmt::format("{} (from {}:{})", problem, place.file, place.line));
    };
    if (container) return type.visit(value.address, [&](const void*, Value element) { Finish(element, place); });

    // A record left at its defaults, or given in its short form, has no fields to answer for.
    const bool spelledOut = written && (written->IsMap() || !type.read);
    for (const FieldInfo& field : type.fields) {
        const Value member{field.In(value.address), &field.type()};
        // A required field has to be written even if its default would do. A link written as null
        // is also missing, while a written value of another kind passes.
        if (spelledOut && field.role == FieldInfo::Role::Required && (!PlaceOf(member) || IsEmptyLink(member)))
            Library().Attempt([&] { fail(fmt::format("{} needs \"{}\"", type.name, field.name)); });
        // Members are finished before the record's own check and loaded run, so those see members
        // that are already complete.
        Finish(member, place);
    }
    Library().Attempt([&] {
        try {
            // The check is skipped for a record that was never written, but loaded runs for
            // defaults too. If the check throws, loaded does not run.
            if (type.check && written) type.check(value.address);
            if (type.loaded) type.loaded(value.address);
        } catch (const ContentError&) {
            // Passed on as it is, while other exceptions are given the type's name and a place.
            throw;
        } catch (const std::exception& problem) {
            fail(fmt::format("{}: {}", type.name, problem.what()));
        }
    });
}

}  // namespace engine
