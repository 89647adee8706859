#pragma once

#include "game/Prelude.h"
#include "game/hub/app/AppController.h"

namespace game {

// Every store and service that the app holds, for the developer's tools and the tests, which look at the whole app
// rather than through one service's doors. The game's own classes declare what they use (APP_PARTS, HUB_PARTS)
// and never reach for this.
struct EveryAppPart {
    explicit EveryAppPart(AppController& app)
        : preferences(app.preferences),
          saveGame(app.saveGame),
          gameController(app.gameController),
          audioController(app.audioController),
          internetCheck(app.internetCheck),
          purchaser(app.purchaser),
          adController(app.adController),
          remoteSettings(app.remoteSettings),
          saveSlots(app.saveSlots) {}

    Ref<ISaveController>& preferences;
    Ref<ISaveController>& saveGame;
    Ref<GameController>& gameController;
    Ref<AudioController>& audioController;
    Ref<InternetCheckScript>& internetCheck;
    Ref<Purchaser>& purchaser;
    Ref<IAdController>& adController;
    Ref<RemoteController>& remoteSettings;
    Ref<SaveSlots>& saveSlots;
};

inline EveryAppPart PartsOf(AppController& app) {
    return EveryAppPart(app);
}

}  // namespace game
