#pragma once

#include "game/Prelude.h"

namespace game {

class InteractionBlocker;

// The battle's pointer module. While the interaction blocker is blocked, no press or release reaches a control.
class QuorbleModule : public PointerModule {
public:
    // The gate that the hub keeps for the battle.
    void Initialize(InteractionBlocker& gate);

protected:
    bool IsGateClosed() const override;

private:
    Ref<InteractionBlocker> blocker;
};

}  // namespace game
