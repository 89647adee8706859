#pragma once

#include "platform/Services.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalPages.h"
#include "platform/local/LocalRemoteSettings.h"
#include "platform/local/LocalStore.h"
#include "platform/local/LocalTrustedClock.h"

namespace platform {

struct LocalOptions {
    std::string version;
    bool developer = false;
    std::string cohort;
};

// A full set of services that need nothing beyond this machine. The game sees them through GetServices();
// the rest is for the app, which steps them and draws the video card and the purchase sheet.
class LocalServices {
public:
    LocalServices(const std::filesystem::path& dataFolder, engine::Preferences& preferences,
                  const engine::WallClock& clock, const LocalOptions& options = {});
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    Services& GetServices() { return services; }

    // Call before every frame, held or not. All of the game's handlers run from here.
    void Step(float realSeconds);
    // While this is true the game gets neither frames nor input.
    bool HoldsFrames() const { return ads.IsCardShowing() || store.SheetProduct(); }

    LocalAds& GetAds() { return ads; }
    LocalStore& GetStore() { return store; }
    LocalDevice& GetDevice() { return device; }

    void SetVideoAnswer(VideoAnswer answer);
    // The listener hears every line of the service log as it is written.
    void SetTrace(ServiceLog::Trace listener) { log.SetTrace(std::move(listener)); }

private:
    AppInfo app;
    ServiceLog log;
    CallbackQueue queue;
    LocalDevice device;
    LocalTrustedClock trustedClock;
    LocalAds ads;
    LocalStore store;
    LocalAnalytics analytics;
    LocalRemoteSettings remoteSettings;
    LocalPages pages;
    LocalNotifications notifications;
    Services services;
};

}  // namespace platform
