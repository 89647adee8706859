#pragma once

#include "engine/time/DateTime.h"

namespace platform {

// The time that rewards and offers go by. Setting the device's clock does not move it.
class TrustedClock {
public:
    virtual ~TrustedClock() = default;

    virtual engine::DateTime UtcNow() = 0;
};

}  // namespace platform
