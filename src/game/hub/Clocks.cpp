// The base's clocks and time texts read the running game and the app, which only the hub knows.

#include "game/base/BaseGameController.h"
#include "game/base/values/TimeFormatter.h"
#include "game/base/values/Timer.h"
#include "game/hub/app/AppController.h"

namespace game {

double GameTimer::CurrentTime() const {
    return BaseGameController::Current()->GameTime();
}

std::string TimeFormatter::Format(TimeSpan remaining, bool HHMMSS) {
    return AppController::HasInstance() ? Format(AppController::Instance()->TimeFormats(), remaining, HHMMSS) : "-";
}

}  // namespace game
