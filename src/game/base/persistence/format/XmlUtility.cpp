/*
 * Walks a value's type description to turn it into an XML tree and back. Write goes down through
 * WriteUnderTypeName, WriteContent and WriteFields, which unwrap optionals and pointers with Held.
 * Read finds the record's element and hands it to a Reader, whose ReadElement calls itself through
 * the functions for records, lists and dictionaries. Failures travel as std::runtime_error to the
 * nearest enclosing part, which falls back to its default or is left out, while its neighbours are
 * still read. The Reader's two flags gather what went wrong and decide between Complete and
 * Partial.
 */
#include "game/base/persistence/format/XmlUtility.h"

#include <pugixml.hpp>
#include <set>

#include "game/base/DevLog.h"
#include "game/base/persistence/format/XmlDocument.h"
#include "game/base/persistence/format/XmlValues.h"
#include "game/base/values/BigValue.h"

namespace game::XmlUtility {

namespace {

using Kind = Type::Kind;
using XmlValues::ElementName;

// Far beyond any real save; they keep a hostile one from exhausting the stack or the player's patience.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxDictionarySize = 4096;

// Marks an empty place in a list or dictionary, where leaving the element out would move the others.
constexpr const char* kNil = "nil";

bool MayBeAbsent(const Type& type) {
    return type.kind == Kind::Optional || type.kind == Kind::Shared;
}

// What an optional or a pointer holds; it has no address when there is nothing.
Value Held(Value value) {
    if (!MayBeAbsent(*value.type)) return value;
    Value held;
    // An empty holder is not visited, so `held` keeps no address. The recursion peels nested
    // holders, such as an optional pointer, down to the plain value.
    value.type->visit(value.address, [&](const void*, Value element) { held = Held(element); });
    return held;
}

void WriteContent(pugi::xml_node element, Value value);

// Items, keys and entries have no field name, so they go by their type: the number 5 in a list of
// ints becomes <int>5</int>, and an empty place becomes <int nil="true"/>.
void WriteUnderTypeName(pugi::xml_node parent, Value value) {
    pugi::xml_node element = parent.append_child(ElementName(*value.type).c_str());
    if (const Value held = Held(value); held.address)
        WriteContent(element, held);
    else
        element.append_attribute(kNil) = true;
}

void WriteFields(pugi::xml_node element, Value record) {
    for (const FieldInfo& field : record.type->fields) {
        const Value member = Held({field.In(record.address), &field.type()});
        // Fields need no nil mark, since they are found by name and not by position.
        if (!member.address) continue;
        const std::string name(field.name);
        if (field.role == FieldInfo::Role::Attribute)
            element.append_attribute(name.c_str()) = XmlValues::ToText(member).c_str();
        else
            WriteContent(element.append_child(name.c_str()), member);
    }
}

void WriteContent(pugi::xml_node element, Value value) {
    const Type& type = *value.type;
    if (type.kind == Kind::List) {
        type.visit(value.address, [&](const void*, Value item) { WriteUnderTypeName(element, item); });
    } else if (type.kind == Kind::Map) {
        type.visit(value.address, [&](const void* key, Value entry) {
            // A key 3 with the text "a" becomes
            // <item><key><int>3</int></key><value><string>a</string></value></item>. ReadEntry
            // relies on this nesting.
            pugi::xml_node item = element.append_child("item");
            WriteUnderTypeName(item.append_child("key"), {const_cast<void*>(key), &type.key()});
            WriteUnderTypeName(item.append_child("value"), entry);
        });
        // A dictionary's own fields must follow its items, in the order of the description,
        // because ReadDictionary reads them by position.
        WriteFields(element, value);
    } else if (type.kind == Kind::Record) {
        WriteFields(element, value);
    } else if (const std::string text = XmlValues::ToText(value); !text.empty()) {
        element.text() = text.c_str();
    }
}

bool IsElement(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && node.name() == name;
}

pugi::xml_node FirstElementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

pugi::xml_node Expect(pugi::xml_node element, std::string_view name) {
    // A missing node is no element either, so this also catches an absent or empty parent.
    if (!IsElement(element, name)) throw std::runtime_error(fmt::format("<{}> was expected", name));
    return element;
}

// Makes an optional or a pointer hold something, and gives that.
Value Filled(Value value) {
    const Type& type = *value.type;
    if (!MayBeAbsent(type)) return value;
    const Type& element = type.element();
    // An optional first gets a fresh element to fill, which may itself be a holder, hence the
    // recursion.
    if (type.kind == Kind::Optional) return Filled({type.add(value.address, nullptr), &element});
    if (!element.make || element.bases.empty()) throw std::runtime_error(fmt::format("cannot make a {}", element.name));
    const std::shared_ptr<void> made = element.make();
    // The pointer must own the object from here on, because `made` ends with this function while
    // the returned address is still to be filled.
    type.share(value.address, made, element);
    return {made.get(), &element};
}

// Reads a saved record field by field. A field that cannot be read, or whose value the checks refuse, takes its
// default and is noted; everything else is kept.
class Reader {
public:
    explicit Reader(const ReadOptions& options) : options(options) {}

    // Throws for a value that cannot be read; a record, list or dictionary catches that for each of its parts.
    void ReadElement(pugi::xml_node element, Value value, int depth) {
        // The root is at depth 0 and each record, list or dictionary adds one, so a value at depth
        // 32 is read and one at 33 throws. The nearest part catches that, and only that part takes
        // its default.
        if (depth > kMaxDepth) throw std::runtime_error("the XML is nested too deeply");
        // The mark has to be tested before Filled, which would put something into the holder. On a
        // type that cannot be absent it is ignored.
        if (MayBeAbsent(*value.type) && element.attribute(kNil).as_bool()) return value.type->clear(value.address);
        value = Filled(value);
        switch (value.type->kind) {
            case Kind::Record: ReadFields(element, value, depth + 1); break;
            case Kind::List: ReadList(element, value, depth + 1); break;
            case Kind::Map: ReadDictionary(element, value, depth + 1); break;
            default: XmlValues::FromText(element.text().get(), value);
        }
        // The check comes after the contents, as an amount can be judged only once all its fields
        // are in.
        Check(value);
    }

    // Puts the value back to what `defaults` holds, or to what its type makes, and notes why.
    void Reset(Value value, const void* defaults, std::string_view reason) {
        std::shared_ptr<void> made;
        // `made` keeps the fresh default alive until it has been copied. Where there is no default
        // or no way to copy, the value stays as it is and only the note is made.
        if (!defaults && value.type->make) defaults = (made = value.type->make()).get();
        if (defaults && value.type->copy) value.type->copy(value.address, defaults);
        Note(reason);
    }

    // Set when a dictionary does not have the expected layout; `damaged` is set by every note.
    // Either one makes the result Partial.
    bool brokeOff = false;
    bool damaged = false;

private:
    void Check(Value value) const {
        const Type& type = *value.type;
        if (type.id == typeid(BigValue)) {
            if (!static_cast<const BigValue*>(value.address)->IsSoundAmount())
                throw std::runtime_error("an amount must be a finite number, not below zero");
        } else if (type.kind == Kind::Float || type.kind == Kind::Double) {
            const double number = type.kind == Kind::Float ? *static_cast<const float*>(value.address)
                                                           : *static_cast<const double*>(value.address);
            if (!std::isfinite(number)) throw std::runtime_error("a number must be finite");
        }
    }

    void CheckMoment(const FieldInfo& field, Value member) const {
        if (!options.latestDate || member.type->id != typeid(DateTime)) return;
        if (algo::Find(options.pastMoments, field.name) == options.pastMoments.end()) return;
        // A moment equal to the latest date still passes.
        if (static_cast<const DateTime*>(member.address)->ToUtc() > *options.latestDate)
            throw std::runtime_error("the moment lies in the future");
    }

    void Note(std::string_view reason) {
        damaged = true;
        std::string path;
        // A step in brackets joins on without a dot: "towers", "[Spot3]" and "level" give
        // "towers[Spot3].level". A failure of the root itself has an empty path.
        for (const std::string& step : steps) path += (path.empty() || step.starts_with('[') ? "" : ".") + step;
        if (options.damaged)
            options.damaged->push_back({path, std::string(reason)});
        else
            DevLog::LogError(nullptr, "[Save] '{0}' could not be read and takes its default: {1}", path, reason);
    }

    // Runs `read` for one part of a record, list or dictionary, named `step` in the path.
    void Part(std::string step, Value value, const void* defaults, const auto& read) {
        // The step stays in place until after the catch, because Reset notes the path. Nested
        // parts handle their own failures, so an error in one field does not reset the record
        // around it. Exceptions other than std::runtime_error pass through and end the whole read.
        steps.push_back(std::move(step));
        try {
            read();
        } catch (const std::runtime_error& error) {
            Reset(value, defaults, error.what());
        }
        steps.pop_back();
    }

    void ReadFields(pugi::xml_node element, Value record, int depth) {
        // An amount is sound or damaged as a whole; half of one would be a different amount.
        const bool isWhole = record.type->id == typeid(BigValue);
        // What a field that fails goes back to: the record's own default, which may differ from its type's.
        std::shared_ptr<void> defaults;
        for (const FieldInfo& field : record.type->fields) {
            const std::string name(field.name);
            const Value member{field.In(record.address), &field.type()};
            const pugi::xml_node child =
                field.role == FieldInfo::Role::Attribute ? pugi::xml_node{} : element.child(name.c_str());
            const pugi::xml_attribute attribute =
                field.role == FieldInfo::Role::Attribute ? element.attribute(name.c_str()) : pugi::xml_attribute{};
            // With neither a child nor an attribute of that name, the member keeps the value it
            // had before the read.
            if (!child && !attribute) continue;
            if (isWhole) {
                // Without a Part around it, a failure leaves this function and reaches whatever
                // holds the amount, which then resets all of it.
                ReadElement(child, member, depth);
                continue;
            }
            // Made once, at the first field that the text contains, and shared by the fields after
            // it.
            if (!defaults && record.type->make) defaults = record.type->make();
            Part(name, member, defaults ? field.In(defaults.get()) : nullptr, [&] {
                if (child) {
                    ReadElement(child, member, depth);
                } else {
                    // An attribute has only text, so it takes this short way past ReadElement and
                    // must be checked here.
                    const Value filled = Filled(member);
                    XmlValues::FromText(attribute.value(), filled);
                    Check(filled);
                }
                CheckMoment(field, member);
            });
        }
    }

    void ReadList(pugi::xml_node element, Value list, int depth) {
        const Type& type = *list.type;
        const std::string itemName = ElementName(type.element());
        // What the list held before is dropped, so the text replaces it and does not add to it.
        type.clear(list.address);
        int index = 0;
        // A damaged item keeps its place, so that the items after it do not move.
        for (const pugi::xml_node item : element.children(itemName.c_str())) {
            // The place is added before its item is read. If the second of three items is damaged,
            // it is noted as "[1]" and takes its default, and the third is still third. The
            // address is used only until the next item is added.
            const Value added{type.add(list.address, nullptr), &type.element()};
            Part(fmt::format("[{}]", index++), added, nullptr, [&] { ReadElement(item, added, depth); });
        }
    }

    void ReadDictionary(pugi::xml_node element, Value dictionary, int depth) {
        dictionary.type->clear(dictionary.address);
        std::set<std::string> keys;
        pugi::xml_node next = FirstElementFrom(element.first_child());
        for (int index = 0; IsElement(next, "item"); next = FirstElementFrom(next.next_sibling()), ++index) {
            // After 4096 accepted keys, a further item ends this dictionary; the entries read so
            // far stay.
            if (keys.size() >= kMaxDictionarySize) return BreakOff("there are too many entries");
            ReadEntry(next, dictionary, keys, index, depth);
        }
        std::shared_ptr<void> defaults;
        for (const FieldInfo& field : dictionary.type->fields) {
            // Unlike a record's fields, these are required and must come in order, so a missing
            // one ends the reading of this dictionary.
            if (!IsElement(next, field.name)) return BreakOff(fmt::format("<{}> was expected", field.name));
            if (!defaults && dictionary.type->make) defaults = dictionary.type->make();
            const Value member{field.In(dictionary.address), &field.type()};
            Part(std::string(field.name), member, defaults ? field.In(defaults.get()) : nullptr,
                 [&] { ReadElement(next, member, depth); });
            next = FirstElementFrom(next.next_sibling());
        }
        // Leftover elements count as a break too, though every entry and field before them has
        // been read.
        if (next) BreakOff(fmt::format("<{:.40}> was not expected", next.name()));
    }

    void BreakOff(std::string_view reason) {
        // Nothing is thrown here: the caller returns normally, the dictionary keeps what it has,
        // and its surroundings are read on.
        DevLog::LogError(nullptr, "[SDIC] Read Exception {0}", reason);
        brokeOff = true;
    }

    // An entry whose key or value cannot be read is left out; one whose value is a record keeps every field
    // that reads.
    void ReadEntry(pugi::xml_node item, Value dictionary, std::set<std::string>& keys, int index, int depth) {
        const Type& type = *dictionary.type;
        // Each part is read into an object of its own, outside the dictionary, so a failure leaves
        // no half-made entry behind.
        const auto readPart = [&](const char* part, const Type& partType) {
            const pugi::xml_node inner = FirstElementFrom(item.child(part).first_child());
            std::shared_ptr<void> made = partType.make();
            ReadElement(Expect(inner, ElementName(partType)), {made.get(), &partType}, depth);
            return made;
        };
        steps.push_back(fmt::format("[{}]", index));
        try {
            const std::shared_ptr<void> key = readPart("key", type.key());
            // Keys are compared by the XML they would be written as, which works for any key that
            // can be written. The texts "7" and "07" both read as the int 7, so the second entry
            // is refused and the first stays.
            const std::string keyText = Write({key.get(), &type.key()});
            // Until the key has been read the path shows the index, such as "[0]"; from here on it
            // shows the key, cut to 40 characters.
            steps.back() = fmt::format("[{:.40}]", KeyText(key.get(), type.key(), index));
            const std::shared_ptr<void> value = readPart("value", type.element());
            if (!keys.insert(keyText).second) throw std::runtime_error("the key occurs twice");
            type.element().copy(type.add(dictionary.address, key.get()), value.get());
        } catch (const std::runtime_error& error) {
            Note(error.what());
        }
        steps.pop_back();
    }

    static std::string KeyText(const void* key, const Type& type, int index) {
        try {
            // A key without a plain text form, such as a record, throws here, and the index serves
            // in its place.
            return XmlValues::ToText({const_cast<void*>(key), &type});
        } catch (const std::runtime_error&) {
            return std::to_string(index);
        }
    }

    // Held by reference, so the options must outlive the reader.
    const ReadOptions& options;
    // The way from the root to the part being read; each push is paired with a pop, so that later
    // paths come out right.
    std::vector<std::string> steps;
};

}  // namespace

std::string Write(Value record) {
    record = Held(record);
    if (!record.address) throw std::runtime_error("there is no object to write");
    const XmlDocument document;
    WriteUnderTypeName(document.Tree(), record);
    return document.ToText();
}

ReadResult Read(std::string_view xml, Value record, const ReadOptions& options) {
    const std::optional<XmlDocument> document = XmlDocument::Parse(xml);
    if (!document) return ReadResult::Unreadable;
    const std::string name = ElementName(*record.type);
    // The element may sit at any depth, and the first of that name in document order is taken.
    const pugi::xml_node root = document->Tree().find_node([&](pugi::xml_node node) { return IsElement(node, name); });
    if (!root) return ReadResult::Unreadable;
    Reader reader(options);
    try {
        reader.ReadElement(root, record, 0);
    } catch (const std::runtime_error& error) {
        // Only a value without fields, such as a lone number, fails as a whole.
        if (!record.type->make || !record.type->copy) return ReadResult::Unreadable;
        // The parts deal with their own failures, so what arrives here concerns the root as a
        // whole, such as an unsound amount.
        reader.Reset(record, nullptr, error.what());
    }
    return reader.brokeOff || reader.damaged ? ReadResult::Partial : ReadResult::Complete;
}

}  // namespace game::XmlUtility
