#pragma once

#include "game/Prelude.h"

namespace game {

// What the player is told about the writing of their progress.
namespace SaveStatus {

// Empty while the latest write went well; else why it failed, in the current language.
std::optional<std::string> FailureReason();

}  // namespace SaveStatus

}  // namespace game
