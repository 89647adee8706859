#include "game/hub/app/SplashScreenFade.h"

#include "engine/storage/Preferences.h"
#include "game/services/ads/VaskelAdManager.h"
#include "platform/Services.h"

namespace game {

REGISTER(SplashScreenFade);

void SplashScreenFade::OnCreate() {
    constexpr int kLaunchEventMask = 18;
    GetObject().KeepAcrossScenes();
    instance = this;

    platform::Services& services = platform::Get();
    services.publisherAnalytics.Init();
    VaskelAdManager::Instance().tokens = *attribution;
    VaskelAdManager::Instance().Init();
    services.publisherAnalytics.LogEvent(kLaunchEventMask, "pre_start", LaunchLabel());
    services.publisherAnalytics.LogEvent(kLaunchEventMask, "Initialization", LaunchLabel());
}

std::string_view SplashScreenFade::LaunchLabel() {
    const int launches =
        Engine::Current().GetPreferences().GetInt(platform::VaskelAnalyticsManager::SAVE_PublisherLaunchCount);
    return launches == 1 ? "new" : "regular";
}

void SplashScreenFade::FadeOutScreen() {
    if (instance) instance->FadeOut();
}

void SplashScreenFade::FadeOut() {
    if (didFadeOut) return;
    fading = true;
    StartTask(Fade());
}

void SplashScreenFade::UpdateAlpha(float alpha) {
    logo->SetAlpha(alpha);
    for (const Ref<Graphic>& segment : splashSegments) segment->SetAlpha(alpha);
}

Task SplashScreenFade::Fade() {
    for (float progress = 0; progress <= 1;) {
        progress += Time::Delta() / fadeLength;
        UpdateAlpha(Lerp(1.0f, 0.0f, progress));
        co_await NextFrame{};
    }
    didFadeOut = true;
    if (destroyWhenDone)
        GetObject().Destroy();
    else
        Hide();
}

}  // namespace game
