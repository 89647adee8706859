#pragma once

#include "game/Prelude.h"

namespace game::StringUnformat {

// The texts that stand in `input` where the format has {0}, {1} and so on; none when it does not match.
std::vector<std::string> Unformat(std::string_view input, std::string_view formatString);

}  // namespace game::StringUnformat
