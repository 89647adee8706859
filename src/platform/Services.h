#pragma once

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/AppInfo.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/Pages.h"
#include "platform/RemoteSettings.h"
#include "platform/Store.h"
#include "platform/TrustedClock.h"
#include "platform/VaskelAnalyticsManager.h"

namespace platform {

// Everything that the device and the publisher provide. The app fills it in and hands it to the engine.
// A handler given to a service can outlive the object that gave it, so pass an engine::Action.
struct Services {
    AppInfo& app;
    Device& device;
    TrustedClock& clock;
    Ads& ads;
    Store& store;
    VaskelAnalyticsManager& publisherAnalytics;
    Analytics& analytics;
    RemoteSettings& remoteSettings;
    Pages& pages;
    // Null on a device without the plugin.
    Notifications* notifications = nullptr;
};

// The services of the running engine.
Services& Get();

}  // namespace platform
