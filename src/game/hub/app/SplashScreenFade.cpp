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
    // Every restart of the battle asks, and one may come while the logo fades: that fade goes on as it was.
    if (didFadeOut || fade) return;
    fade = StartTask(Fade());
}

void SplashScreenFade::UpdateAlpha(float alpha) {
    logo->SetAlpha(alpha);
    for (const Ref<Graphic>& segment : splashSegments) segment->SetAlpha(alpha);
}

Task SplashScreenFade::Fade() {
    // After a web page's loading screen the battle's start comes in one long frame on a slow phone, which the logo
    // covers whole: the fade begins in the frame after it, so that the first frame of play a player sees is a short
    // one. The slow frame's time still counts towards the fade, so that frame looks as it would have.
    if (Time::SplashSeenBefore() > 0) co_await NextFrame{};
    fading = true;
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
