/*
 * Checks the network in an endless loop, the first time on being enabled and then after each
 * delay.
 */
#include "game/services/device/InternetCheckScript.h"

#include "game/hub/app/AppController.h"
#include "platform/Services.h"

namespace game {

REGISTER(InternetCheckScript);

void InternetCheckScript::SelfAssign(AppController& app) {
    app.Register(*this);
}

void InternetCheckScript::OnEnable() {
    // Ends the earlier loop, so that enabling again does not leave two running.
    poll.Stop();
    poll = StartTask(Poll());
}

Task InternetCheckScript::Poll() {
    for (;;) {
        hasInternet = platform::Get().device.IsNetworkReachable();
        (hasInternet ? onHasInternet : onHasNoInternet).Invoke();
        co_await Seconds{delayBetweenChecks};
    }
}

}  // namespace game
