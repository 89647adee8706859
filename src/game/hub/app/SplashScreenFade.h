#pragma once

#include "game/Prelude.h"

namespace game {

struct AttributionTokens;

// The logo that covers the screen from the launch until the first battle has started, then fades.
// Being the first thing alive, it also starts the publisher's services.
class SplashScreenFade : public Component {
public:
    static bool HasInstance() { return instance; }
    static Ref<SplashScreenFade> Instance() { return instance; }
    static void FadeOutScreen();
    // Whether the logo still covers the screen whole: there, and not fading yet. After a web page's loading screen
    // the fade begins a frame after it is asked for, and the logo covers the battle's start whole.
    static bool Covers() { return instance && !instance->fading; }
    // How analytics events name this launch: "new" for the first on the device, else "regular".
    static std::string_view LaunchLabel();

    void FadeOut();
    void UpdateAlpha(float alpha);

    void Check() const { Require(fadeLength > 0, "fadeLength must be above 0"); }
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, logo, attribution);
        FIELDS(d, fadeLength, splashSegments, destroyWhenDone);
    }

private:
    void OnCreate() override;
    Task Fade();

    inline static Ref<SplashScreenFade> instance;

    float fadeLength = 1;
    Ref<Image> logo;
    // Whatever else fades with the logo.
    std::vector<Ref<Graphic>> splashSegments;
    bool destroyWhenDone = true;
    std::shared_ptr<AttributionTokens> attribution;
    TaskHandle fade;
    bool fading = false;
    bool didFadeOut = false;
};

}  // namespace game
