#pragma once

#include "game/Prelude.h"

namespace game {

// Rewards that the player has earned or paid for, held back for a moment so that they arrive with
// their effect. The hub delivers them all before it saves and leaves, so that none is ever lost.
class WaitingGrants {
public:
    // The clock owns the wait and must also own this object.
    void Add(Component& clock, float seconds, Action<> grant);
    void DeliverAll();
    bool IsEmpty() const { return entries.empty(); }

private:
    struct Entry {
        int id;
        Action<> grant;
    };

    void Deliver(int id);

    std::vector<Entry> entries;
    int nextId = 0;
};

}  // namespace game
