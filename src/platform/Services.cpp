/*
 * Asks the current engine for the services afresh on each call.
 */
#include "platform/Services.h"

#include "engine/Engine.h"

namespace platform {

Services& Get() {
    return engine::Engine::Current().Service<Services>();
}

}  // namespace platform
