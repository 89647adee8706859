/*
 * Listens for low memory and scene loads while enabled, and unloads unused templates unless a
 * quiet period is running.
 */
#include "game/base/pools/LazyUnloader.h"

#include "game/base/developer/Timer.h"

namespace game {

REGISTER(LazyUnloader);

void LazyUnloader::OnEnable() {
    Engine::Current().onLowMemory.AddListener(this, &LazyUnloader::OnLowMemory);
    Scenes::Loaded().AddListener(this, &LazyUnloader::ResetPurgeTimer);
}

// Mirrors OnEnable, so each listener is removed again.
void LazyUnloader::OnDisable() {
    Engine::Current().onLowMemory.RemoveListener(this, &LazyUnloader::OnLowMemory);
    Scenes::Loaded().RemoveListener(this, &LazyUnloader::ResetPurgeTimer);
}

void LazyUnloader::OnLowMemory() {
    // Only the signal respects the quiet period; a direct StartPurging call purges at once.
    if (quietUntil < Time::Now()) StartPurging();
}

void LazyUnloader::StartPurging() {
    const APITest::Timer timer("Lazy Cleanup");
    Content::UnloadUnusedTemplates();
    ResetPurgeTimer();
}

}  // namespace game
