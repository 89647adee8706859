#include "game/base/persistence/SaveChecks.h"

#include "platform/Services.h"

namespace game::SaveChecks {

DateTime LatestSoundDate() {
    // A day of grace for a device whose clock runs a little ahead of the trusted one.
    return platform::Get().clock.UtcNow().AddDays(1);
}

}  // namespace game::SaveChecks
