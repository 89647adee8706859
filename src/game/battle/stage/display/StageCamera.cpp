#include "game/battle/stage/display/StageCamera.h"

#include "engine/render/Camera.h"
#include "game/core/ArtSettings.h"
#include "game/core/GameController.h"
#include "game/ui/Theme.h"
#include "game/ui/widgets/aspect/IphoneXCameraFix.h"

namespace game {

REGISTER(StageCamera);

namespace {

constexpr float kAspectTolerance = 0.1f;

}  // namespace

void StageCamera::OnInitialize() {
    gameController->mainCamera->background = artSettings().darkTheme->background;
}

void StageCamera::OverrideOrthographicSize(float newSize, float AR) {
    for (const Ref<IphoneXCameraFix>& fix : screenFixes) {
        if (std::abs(fix->AR - AR) > kAspectTolerance) continue;
        fix->setSize = newSize;
        fix->resizeCheck = 0;
    }
}

}  // namespace game
