#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/values/BigValue.h"

namespace game {

// Sets the battle up for recording a trailer: it can move the first island to a given wave, frame the
// camera and keep objects out of the picture. Add it to the scene for the recording only.
class VideoSettingsScript : public GameBehaviour {
public:
    HUB_PARTS(save, gameSettings, run);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, camera, overrideCamera, overrideCameraPosition, cameraPosition, overrideCameraOrthographicSize,
               orthographicSize, disabledObjectsList, overrideStage, round, wave, money, skipTutorials);
    }

private:
    void OnCreate() override;
    void OnInitialize() override;
    void OnLateUpdate() override { DisableObjects(); }

    void HideDebug();
    void SetupRound();
    void SetupCamera();
    void DisableObjects();

    Ref<Camera> camera;
    bool overrideCamera = false;
    bool overrideCameraPosition = false;
    Vec2 cameraPosition{0, -1};
    bool overrideCameraOrthographicSize = false;
    float orthographicSize = 19.77f;
    std::vector<Ref<Object>> disabledObjectsList;
    bool overrideStage = false;
    // Both counted from 1.
    int round = 0;
    int wave = 0;
    BigValue money;
    bool skipTutorials = false;
};

}  // namespace game
