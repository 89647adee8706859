#pragma once

#include "game/Prelude.h"
#include "game/base/values/TimeFormatter.h"
#include "game/hub/app/BaseAppController.h"

namespace game {

class IAdController;
class LocationFilter;
class RemoteController;
class SaveSlots;
class StageScript;
class UI_LoadingScreen;

NAMED_ENUM(SessionAction, Start, End);

// This game's application controller: it adds advertising, remote settings, the loading screen and the
// overlay canvas that stays across scenes.
class AppController : public BaseAppController {
public:
    // A start after a start, or an end after an end, is not reported again.
    void LogSessionAction(SessionAction action, StageScript* stage);
    void ShowLoadingScreen();
    void LoadingProgress(float progress);
    // How the time texts are written.
    const TimeFormatting& TimeFormats() const { return timeFormatting; }

    using BaseAppController::Register;
    void Register(RemoteController& service);
    void Register(SaveSlots& service);

    static constexpr void Describe(auto& d) {
        BaseAppController::Describe(d);
        REQUIRED_FIELDS(d, adController, overlayCanvas, location, loadingScreen);
        FIELDS(d, timeFormatting);
    }

private:
    // The hub, its developer menu and the tools' view of every service reach the services themselves.
    friend class BaseGameController;
    friend class GameController;
    friend class DebugMenu;
    friend struct EveryAppPart;

    TimeFormatting timeFormatting;
    Ref<IAdController> adController;
    Ref<Canvas> overlayCanvas;
    Ref<LocationFilter> location;
    Ref<UI_LoadingScreen> loadingScreen;
    Ref<RemoteController> remoteSettings;
    Ref<SaveSlots> saveSlots;

    void OnEnable() override;
    void OnGameControllerAttached() override;
    void CloseLoadingScreen();

    SessionAction previousAction = SessionAction::End;
};

}  // namespace game
