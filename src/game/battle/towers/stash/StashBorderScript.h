#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/battle/towers/stash/StashBorderSegmentScript.h"

namespace game {

// The frame around the stash. It flashes when a purchase finds no room, knows whether a dragged tower is over the
// stash, and keeps the automatic-merging badge on the buy button.
class StashBorderScript : public GameBehaviour {
public:
    void HandleUpdate() override;
    void Bump() { timeStart = Time::Now(); }
    void VisualizeStashFull() { onStashFull.Invoke(); }
    bool IsInsideCollider(Vec2 point) const;
    void SetColour(Color colour);
    // The stage hands over its buy button, which the badge hangs on, when it sets the stash up.
    void SetBuyButton(Object& button) { buyButton = &button; }

    HUB_PARTS(autoMerging, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, segments);
        FIELDS(d, onStashFull);
        OPERATIONS(d, Bump);
    }

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    enum class Badge { None, Timed, Permanent };
    static constexpr double kNeverBumped = -100;

    void SpawnAutoMergeTimer(Badge kind, const Object* original);

    std::vector<Ref<StashBorderSegmentScript>> segments;
    Event<> onStashFull;
    double timeStart = kNeverBumped;
    Ref<Object> buyButton;
    Ref<Object> autoMergeVisual;
    Badge autoMergeSpawned = Badge::None;
};

}  // namespace game
