#pragma once

#include <span>

#include "game/Prelude.h"
#include "game/base/persistence/format/XmlUtility.h"

// The kinds of record that the game keeps in its save. Each is known by the element that its text begins with,
// so that a record can be judged at load without the part of the game that reads it.
namespace game::SavedRecords {

struct Reading {
    // Null for a text that holds no record of a known kind.
    const Type* kind = nullptr;
    XmlUtility::ReadResult result = XmlUtility::ReadResult::Unreadable;
};

// Every kind, in no particular order.
std::span<const TypeGetter> Kinds();

// The element that a record's text begins with, past its byte-order mark, any declaration and comments.
std::string_view FirstElementName(std::string_view xml);

// Reads the record in `xml` as the kind it names, silently, with the given checks. Where kinds share an element,
// the one that reads the most of it is taken.
Reading Read(std::string_view xml, const XmlUtility::ReadOptions& options);

}  // namespace game::SavedRecords
