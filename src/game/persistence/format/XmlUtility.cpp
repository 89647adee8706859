#include "game/persistence/format/XmlUtility.h"

#include <pugixml.hpp>
#include <set>

#include "game/core/DevLog.h"
#include "game/persistence/format/XmlDocument.h"
#include "game/persistence/format/XmlValues.h"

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
    value.type->visit(value.address, [&](const void*, Value element) { held = Held(element); });
    return held;
}

void WriteContent(pugi::xml_node element, Value value);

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
            pugi::xml_node item = element.append_child("item");
            WriteUnderTypeName(item.append_child("key"), {const_cast<void*>(key), &type.key()});
            WriteUnderTypeName(item.append_child("value"), entry);
        });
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
    if (!IsElement(element, name)) throw std::runtime_error(fmt::format("<{}> was expected", name));
    return element;
}

// Makes an optional or a pointer hold something, and gives that.
Value Filled(Value value) {
    const Type& type = *value.type;
    if (!MayBeAbsent(type)) return value;
    const Type& element = type.element();
    if (type.kind == Kind::Optional) return Filled({type.add(value.address, nullptr), &element});
    if (!element.make || !element.throwPointer) throw std::runtime_error(fmt::format("cannot make a {}", element.name));
    const std::shared_ptr<void> made = element.make();
    type.share(value.address, made, element);
    return {made.get(), &element};
}

class Reader {
public:
    void ReadElement(pugi::xml_node element, Value value, int depth) {
        if (depth > kMaxDepth) throw std::runtime_error("the XML is nested too deeply");
        if (MayBeAbsent(*value.type) && element.attribute(kNil).as_bool()) return value.type->clear(value.address);
        value = Filled(value);
        switch (value.type->kind) {
            case Kind::Record: return ReadFields(element, value, depth + 1);
            case Kind::List: return ReadList(element, value, depth + 1);
            case Kind::Map: return ReadDictionary(element, value, depth + 1);
            default: return XmlValues::FromText(element.text().get(), value);
        }
    }

    bool brokeOff = false;

private:
    void ReadFields(pugi::xml_node element, Value record, int depth) {
        for (const FieldInfo& field : record.type->fields) {
            const std::string name(field.name);
            const Value member{field.In(record.address), &field.type()};
            if (field.role != FieldInfo::Role::Attribute) {
                if (const pugi::xml_node child = element.child(name.c_str())) ReadElement(child, member, depth);
            } else if (const pugi::xml_attribute attribute = element.attribute(name.c_str())) {
                XmlValues::FromText(attribute.value(), Filled(member));
            }
        }
    }

    void ReadList(pugi::xml_node element, Value list, int depth) {
        const Type& type = *list.type;
        const std::string itemName = ElementName(type.element());
        type.clear(list.address);
        for (const pugi::xml_node item : element.children(itemName.c_str()))
            ReadElement(item, {type.add(list.address, nullptr), &type.element()}, depth);
    }

    void ReadDictionary(pugi::xml_node element, Value dictionary, int depth) {
        dictionary.type->clear(dictionary.address);
        try {
            std::set<std::string> keys;
            pugi::xml_node next = FirstElementFrom(element.first_child());
            for (; IsElement(next, "item"); next = FirstElementFrom(next.next_sibling()))
                ReadEntry(next, dictionary, keys, depth);
            for (const FieldInfo& field : dictionary.type->fields) {
                ReadElement(Expect(next, field.name), {field.In(dictionary.address), &field.type()}, depth);
                next = FirstElementFrom(next.next_sibling());
            }
            if (next) throw std::runtime_error(fmt::format("<{:.40}> was not expected", next.name()));
        } catch (const std::runtime_error& error) {
            DevLog::LogError(nullptr, "[SDIC] Read Exception {0}", error.what());
            brokeOff = true;
        }
    }

    void ReadEntry(pugi::xml_node item, Value dictionary, std::set<std::string>& keys, int depth) {
        const Type& type = *dictionary.type;
        const auto readPart = [&](const char* part, const Type& partType) {
            const pugi::xml_node inner = FirstElementFrom(item.child(part).first_child());
            std::shared_ptr<void> made = partType.make();
            ReadElement(Expect(inner, ElementName(partType)), {made.get(), &partType}, depth);
            return made;
        };
        const std::shared_ptr<void> key = readPart("key", type.key());
        const std::shared_ptr<void> value = readPart("value", type.element());
        if (!keys.insert(Write({key.get(), &type.key()})).second) throw std::runtime_error("a key occurs twice");
        if (keys.size() > kMaxDictionarySize) throw std::runtime_error("there are too many entries");
        type.element().copy(type.add(dictionary.address, key.get()), value.get());
    }
};

}  // namespace

std::string Write(Value record) {
    record = Held(record);
    if (!record.address) throw std::runtime_error("there is no object to write");
    const XmlDocument document;
    WriteUnderTypeName(document.Tree(), record);
    return document.ToText();
}

ReadResult Read(std::string_view xml, Value record) {
    const std::optional<XmlDocument> document = XmlDocument::Parse(xml);
    if (!document) return ReadResult::Unreadable;
    const std::string name = ElementName(*record.type);
    const pugi::xml_node root = document->Tree().find_node([&](pugi::xml_node node) { return IsElement(node, name); });
    if (!root) return ReadResult::Unreadable;
    try {
        Reader reader;
        reader.ReadElement(root, record, 0);
        return reader.brokeOff ? ReadResult::Partial : ReadResult::Complete;
    } catch (const std::runtime_error&) {
        return ReadResult::Unreadable;
    }
}

}  // namespace game::XmlUtility
