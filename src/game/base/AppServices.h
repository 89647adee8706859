#pragma once

#include "game/Prelude.h"

namespace game {

class AppController;
class AudioController;
class IAdController;
class ISaveController;
class Purchaser;
class RemoteController;

// The application's services as the game's parts: the clock, the two stores, sound, ads, purchases, the
// network, the remote settings and the app itself. Each reaches the app at the moment it is used, so it holds
// nothing and follows the app. Only a hub and the application scene make them: the battle's hub hands them to
// the components that declare them (HUB_PARTS), the world map's to its own, the application scene the stores and
// the app to its services (APP_PARTS), and each hands them on to the classes it owns.
class ServiceKey {
    ServiceKey() = default;
    friend class AppScene;
    friend class BaseGameController;
    friend class WorldMapController;
};

// The part `clock`.
class GameClock {
public:
    explicit GameClock(ServiceKey /*unused*/) {}
    // UTC, from the clock that the player cannot set.
    DateTime Now() const;
    // The device's own clock. Notifications go by it, as the device is what shows them.
    DateTime DeviceNow() const;
};

// The parts `prefs` (the device's preferences) and `save` (the save game).
class GameStore {
public:
    enum class Kind { Preferences, SaveGame };
    GameStore(ServiceKey /*unused*/, Kind kind) : kind(kind) {}

    ISaveController& operator*() const;
    ISaveController* operator->() const { return &**this; }

private:
    Kind kind;
};

// The part `audio`, which is missing while no app runs.
class SoundService {
public:
    explicit SoundService(ServiceKey /*unused*/) {}
    AudioController& operator*() const;
    AudioController* operator->() const { return &**this; }
    explicit operator bool() const;
};

// The part `adService`: the ad network's videos and interstitials.
class AdService {
public:
    explicit AdService(ServiceKey /*unused*/) {}
    IAdController& operator*() const;
    IAdController* operator->() const { return &**this; }
};

// The part `purchases`: the store of in-app purchases, which may be missing.
class PurchaseService {
public:
    explicit PurchaseService(ServiceKey /*unused*/) {}
    Purchaser& operator*() const;
    Purchaser* operator->() const { return &**this; }
    explicit operator bool() const;
};

// The part `network`.
class NetworkService {
public:
    explicit NetworkService(ServiceKey /*unused*/) {}
    // True while no app watches the connection.
    bool HasInternet() const;
};

// The part `remote`: the settings that the server may change, which may be missing.
class RemoteService {
public:
    explicit RemoteService(ServiceKey /*unused*/) {}
    RemoteController& operator*() const;
    RemoteController* operator->() const { return &**this; }
    explicit operator bool() const;
};

// The part `app`: the application controller, for what only it does (writing the whole save).
class AppService {
public:
    explicit AppService(ServiceKey /*unused*/) {}
    AppController& operator*() const;
    AppController* operator->() const { return &**this; }
    // False until the app has started.
    explicit operator bool() const;
};

}  // namespace game
