/*
 * Builds the local services around one shared log, callback queue and device, and bundles
 * references to them for the game. Each Step first ages the video card and then delivers the
 * queued callbacks.
 */
#include "platform/local/LocalServices.h"

namespace platform {

// Members are built in the order the class declares them, not the order written here: log, queue
// and device must stay declared ahead of the services that borrow them, and services after
// everything it refers to.
LocalServices::LocalServices(const std::filesystem::path& dataFolder, engine::Preferences& preferences,
                             const engine::WallClock& clock, const LocalOptions& options)
    : app{.version = options.version,
          .isDeveloperBuild = options.developer,
          .cohortOverride = options.cohort,
          .dataFolder = dataFolder},
      log(dataFolder, clock),
      device(clock),
      trustedClock(clock, preferences),
      ads(device, queue, log),
      store(queue, log),
      analytics(preferences, log),
      remoteSettings(dataFolder, queue, log),
      pages(log),
      notifications(log),
      services{.app = app,
               .device = device,
               .clock = trustedClock,
               .ads = ads,
               .store = store,
               .publisherAnalytics = analytics,
               .analytics = analytics,
               .remoteSettings = remoteSettings,
               .pages = pages,
               .notifications = &notifications} {}

void LocalServices::Step(float realSeconds) {
    // In this order, a card that opens now is not charged for time that passed before it.
    ads.Step(realSeconds);
    queue.Deliver();
}

void LocalServices::SetVideoAnswer(VideoAnswer answer) {
    ads.SetVideoAnswer(answer);
    // Choosing any answer but Offline brings the network back.
    device.SetNetworkReachable(answer != VideoAnswer::Offline);
}

}  // namespace platform
