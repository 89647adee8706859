/*
 * Keeps each reward under its own id until its timer or DeliverAll hands it out, whichever comes
 * first.
 */
#include "game/economy/rewards/WaitingGrants.h"

namespace game {

void WaitingGrants::Add(Component& clock, float seconds, Action<> grant) {
    const int id = nextId++;
    entries.push_back({id, std::move(grant)});
    clock.CallAfter(seconds, [this, id] { Deliver(id); });
}

void WaitingGrants::DeliverAll() {
    while (!entries.empty()) Deliver(entries.front().id);
}

void WaitingGrants::Deliver(int id) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
    if (found == entries.end()) return;
    // The entry leaves the list before the grant runs, so a timer that fires after DeliverAll
    // finds no id and grants nothing.
    const Action<> grant = std::move(found->grant);
    entries.erase(found);
    Log::Guarded([&] { grant(); });
}

}  // namespace game
