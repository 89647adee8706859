/*
 * Turns each call about a level or its experience into an event and stores neither, so a listener
 * cannot ask it for the current value.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/values/BigValue.h"

namespace game {

// Relays a level and its experience to whatever content binds to it.
class LevelUIController : public GameBehaviour {
public:
    void UpdateLevel(int level) { onLevelChange.Invoke(level); }
    void UpdateExperience(const BigValue& experience) { onExperienceChange.Invoke(experience); }
    void PopExperienceBar() { onPopExperienceBar.Invoke(); }
    // Unlike its neighbours this raises no event and only writes a log line.
    void ReceivePremiumCurrency() { Log::Info("ReceivePremiumCurrency was called"); }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        // Described as fields beside the operations, so content can connect to both ends.
        FIELDS(d, onLevelChange, onExperienceChange, onPopExperienceBar);
        OPERATIONS(d, UpdateLevel, UpdateExperience, PopExperienceBar, ReceivePremiumCurrency);
    }

    Event<int> onLevelChange;
    Event<BigValue> onExperienceChange;
    Event<> onPopExperienceBar;
};

}  // namespace game
