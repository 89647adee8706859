#pragma once

#include "game/Prelude.h"

namespace game {

// Answers the system's low-memory signal by dropping the templates that were loaded on demand. It keeps
// quiet for a while after a scene load and after each purge.
class LazyUnloader : public Component {
public:
    void StartPurging();
    void ResetPurgeTimer() { quietUntil = Time::Now() + memoryPurgeDelay; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, memoryPurgeDelay);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLowMemory();

    float memoryPurgeDelay = 5;
    double quietUntil = 0;
};

}  // namespace game
