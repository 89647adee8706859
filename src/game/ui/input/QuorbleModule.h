#pragma once

#include "game/Prelude.h"

namespace game {

class BaseGameController;
class InteractionBlocker;

// The battle's pointer module. While the interaction blocker is blocked, no press or release reaches a control.
class QuorbleModule : public PointerModule {
public:
    void Initialize(BaseGameController& controller);

protected:
    bool IsGateClosed() const override;

private:
    Ref<InteractionBlocker> blocker;
};

}  // namespace game
