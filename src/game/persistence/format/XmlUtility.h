#pragma once

#include "game/Prelude.h"

// The XML form of saved records, driven by their descriptions. A record is an element named after its class,
// with one child per field; an absent field is left out. Reading keeps the record's own value for whatever the
// text lacks and skips what the record does not know. Entities are never expanded.
namespace game::XmlUtility {

enum class ReadResult {
    Complete,
    // A dictionary broke off, which has been logged. It holds the entries before the fault.
    Partial,
    // The record may be half filled, and should be thrown away.
    Unreadable,
};

// UTF-8 with a byte-order mark. Throws for a record that has no XML form.
std::string Write(Value record);
ReadResult Read(std::string_view xml, Value record);

}  // namespace game::XmlUtility
