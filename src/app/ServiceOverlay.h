#pragma once

#include "engine/scene/Object.h"

namespace platform {
class LocalServices;
}

namespace app {

// Shows the placeholder video card and the test purchase sheet. The game's frames stand still behind
// them, so the overlay reads the input itself.
class ServiceOverlay {
public:
    explicit ServiceOverlay(platform::LocalServices& services) : services(services) {}

    void Step();

private:
    void StepVideoCard();
    void StepPurchaseSheet();
    // The name of the button that was tapped in this frame; the back key counts as "Cancel".
    std::string ReadTap();

    platform::LocalServices& services;
    engine::Ref<engine::Object> videoCard;
    engine::Ref<engine::Object> purchaseSheet;
    engine::Ref<engine::Object> pressed;
};

}  // namespace app
