#pragma once

#include "game/Prelude.h"
#include "game/base/AppBehaviour.h"

namespace game {

// Polls whether a network is reachable, for the screens that offer videos.
class InternetCheckScript : public AppBehaviour {
public:
    bool HasInternet() const { return hasInternet; }

    static constexpr void Describe(auto& d) {
        AppBehaviour::Describe(d);
        FIELDS(d, delayBetweenChecks, onHasInternet, onHasNoInternet);
    }

    // One of these is raised at every check, not only on a change.
    Event<> onHasInternet;
    Event<> onHasNoInternet;

protected:
    void OnInitialize() override { hasInternet = false; }
    void SelfAssign(AppController& app) override;
    void OnEnable() override;

private:
    Task Poll();

    float delayBetweenChecks = 5;
    bool hasInternet = false;
    TaskHandle poll;
};

}  // namespace game
