#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers that are not finite, in what the game shows and what it saves. A name is no number: a player or a
// contestant may type anything, "NaN" and "Infinity" too, so only the places that hold numbers are looked at.
namespace soak {

// Each gives the first number found that is not finite, or nothing.
//
// In a view that Sight describes, every label is read but one that shows a typed name, whole, in its own label.
std::optional<std::string> NotFiniteInView(std::string_view view, const std::vector<std::string>& names);
// In a saved record, every value that its kind holds as a number; in a record of no known kind, every text.
std::optional<std::string> NotFiniteInRecord(std::string_view xml);
// One number on its own, as a plain entry of the save holds it.
bool IsNotFinite(std::string_view number);

}  // namespace soak
