#pragma once

#include "game/Prelude.h"

// How single values are named and spelled in saved XML: as in XML Schema, with enumerations by member name.
namespace game::XmlValues {

// The name of the element that holds a value of this type when no field names it.
std::string ElementName(const Type& type);

// Both throw std::runtime_error for what the type cannot express.
std::string ToText(Value value);
void FromText(std::string_view text, Value value);

std::string_view Trimmed(std::string_view text);

}  // namespace game::XmlValues
