#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

// Tells when a link in the text on its object is tapped. The game links only to its privacy text, so content
// binds this to what opens it (the consent screen's OpenPrivacyPage).
class OpenHyperlinks : public Component, public PressHandler {
public:
    void OnPointerClick(const Pointer& pointer) override;

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onLinkTapped);
    }

    Event<> onLinkTapped;

protected:
    void OnCreate() override { GetComponent<Text>()->catchesTouches = true; }
};

}  // namespace game
