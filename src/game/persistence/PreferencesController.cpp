#include "game/persistence/PreferencesController.h"

namespace game {

REGISTER(PreferencesController);

bool PreferencesController::HasText(std::string_view key) const {
    const auto found = Stored().All().find(key);
    return found != Stored().All().end() && std::holds_alternative<std::string>(found->second);
}

}  // namespace game
