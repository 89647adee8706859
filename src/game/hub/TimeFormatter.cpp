#include "game/base/values/TimeFormatter.h"

#include "game/hub/app/AppController.h"

namespace game {

// The time texts follow the formats of the running app, which only the hub knows.
std::string TimeFormatter::Format(TimeSpan remaining, bool HHMMSS) {
    return AppController::HasInstance() ? Format(AppController::Instance()->TimeFormats(), remaining, HHMMSS) : "-";
}

}  // namespace game
