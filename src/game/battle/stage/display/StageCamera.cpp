/*
 * Keeps the camera on the stage's socket, shifted for tall views, and passes a stage's size on to
 * the matching screen fixes.
 */
#include "game/battle/stage/display/StageCamera.h"

#include "engine/render/Camera.h"
#include "game/hub/ArtSettings.h"
#include "game/ui/Theme.h"
#include "game/ui/widgets/aspect/IphoneXCameraFix.h"

namespace game {

REGISTER(StageCamera);

namespace {

constexpr float kAspectTolerance = 0.1f;

}  // namespace

void StageCamera::OnInitialize() {
    controllers->mainCamera->background = controllers->artSettings->darkTheme->background;
}

void StageCamera::LookAt(Vec2 newSocket) {
    socket = newSocket;
    Place();
}

// The window can change shape at any time.
void StageCamera::OnLateUpdate() {
    Place();
}

void StageCamera::Place() {
    if (!camera) camera = GetComponent<Camera>();
    // Half of the height beyond the set size: a safe view 14 high with a size of 6 gives 7 - 6 =
    // 1, and a share of 0.5 then adds 0.5 to y. A view that is no taller adds nothing.
    const float extra = std::max(0.0f, camera->SafeView().Size().y / 2 - camera->orthographicSize);
    const Vec2 place = socket + Vec2(0, extra * tallScreenLowering);
    if (GetObject().Position() != place) SetPosition(place);
}

void StageCamera::OverrideOrthographicSize(float newSize, float AR) {
    for (const Ref<IphoneXCameraFix>& fix : screenFixes) {
        // For an `AR` of 2, a fix at 2.05 takes the new size and one at 2.2 is skipped.
        if (std::abs(fix->AR - AR) > kAspectTolerance) continue;
        fix->setSize = newSize;
        fix->resizeCheck = 0;
    }
}

}  // namespace game
