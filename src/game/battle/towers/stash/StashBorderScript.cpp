/*
 * Recolours the stash frame on each update from the time since the last bump, and keeps the
 * merging badge in line with what autoMerging reports. Bump only stores a time, and the flash
 * follows from it. The hit test asks the segments in turn.
 */
#include "game/battle/towers/stash/StashBorderScript.h"

#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/stash/StashBorderArtData.h"
#include "game/hub/ArtSettings.h"

namespace game {

REGISTER(StashBorderScript);

void StashBorderScript::OnInitialize() {
    timeStart = kNeverBumped;
    SetColour(controllers->artSettings->stashBorder->startColour);
}

// The badge hangs on the buy button, which outlives the stage.
void StashBorderScript::OnDestroy() {
    if (autoMergeVisual) autoMergeVisual->Destroy();
}

void StashBorderScript::HandleUpdate() {
    const StashBorderArtData& artData = *controllers->artSettings->stashBorder;
    // Permanent merging is asked first, so it decides the badge even while timed merging also
    // runs.
    if (controllers->autoMerging->HasAutoMergePermanent())
        SpawnAutoMergeTimer(Badge::Permanent, artData.autoMergePermanent);
    else if (controllers->autoMerging->HasAutoMergeTime())
        SpawnAutoMergeTimer(Badge::Timed, artData.autoMergeTimed);
    else
        SpawnAutoMergeTimer(Badge::None, nullptr);

    // A parabola that peaks halfway through a third of a second.
    const float t = static_cast<float>(Time::Now() - timeStart) * 3;
    // The factor is 0 at the bump, 1 after a sixth of a second (t = 0.5) and 0 again after a third
    // (t = 1). Later it is negative, so the resting colour relies on Lerp stopping at 0.
    SetColour(Lerp(artData.startColour, artData.bumpColour, 1 - 4 * (t - 0.5f) * (t - 0.5f)));
}

void StashBorderScript::SpawnAutoMergeTimer(Badge kind, const Object* original) {
    // The old badge must be gone at once, because the check below spawns nothing while
    // autoMergeVisual is still set.
    if (kind != autoMergeSpawned && autoMergeVisual) autoMergeVisual->DestroyImmediate();
    autoMergeSpawned = kind;
    if (autoMergeVisual || !original) return;
    // SetBuyButton must have run before the first badge is due, since buyButton is dereferenced
    // here.
    autoMergeVisual = Instantiate(*original, &*buyButton);
}

bool StashBorderScript::IsInsideCollider(Vec2 point) const {
    return algo::AnyOf(segments, [point](const StashBorderSegmentScript* segment) { return segment->Contains(point); });
}

void StashBorderScript::SetColour(Color colour) {
    for (const Ref<StashBorderSegmentScript>& segment : segments)
        for (const Ref<SpriteRenderer>& renderer : segment->spriteRenderers) renderer->color = colour;
}

}  // namespace game
