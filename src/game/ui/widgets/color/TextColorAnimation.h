#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextEvent.h"

namespace game {

// A text setter whose every new text runs through a gradient of colours, usually to fade away.
class TextColorAnimation : public SetTextEvent {
public:
    // Makes the text transparent.
    void HideNow();
    void Restart();

    static constexpr void Describe(auto& d) {
        SetTextEvent::Describe(d);
        FIELDS(d, colorOverTime, fadeTime, hideOnAwake, hideWhenDone, whenDone);
        OPERATIONS(d, HideNow, Restart);
    }

    Event<> whenDone;

protected:
    void Present(const std::string& text) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    Task Fade();

    Gradient colorOverTime;
    float fadeTime = 1;
    bool hideOnAwake = false;
    bool hideWhenDone = false;
    TaskHandle animation;
};

}  // namespace game
