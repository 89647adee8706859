#pragma once

#include "game/Prelude.h"

namespace game {

// Tells the publisher's analytics of a tap on something that is for sale, or of its outcome.
void LogPublisherEvent(std::string_view name, std::optional<std::string_view> label = {});

}  // namespace game
