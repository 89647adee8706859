#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// Offers another go at a boss that got through, for a video or for gems. It declines by itself after a while.
class RetryBossScript : public InfoPopup {
public:
    // The health is the percentage that the boss will have.
    void RequestPage(const std::string& bossHealth);
    // Throws: the screen has nothing to show without the boss's health.
    void RequestPage() override;
    void OpenPage() override;
    void HandleUpdate() override;
    void HandleBackButton() override { Decline(); }

    void Accept();
    void UseDiamond();
    void Decline();

    HUB_PARTS(ads, premium, run, audio, gameSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, buttonActive, buttonOffline);
        FIELDS(d, DiamondButton, onPushBossHealthRemaining);
        OPERATIONS(d, Accept, UseDiamond, Decline);
    }

protected:
    void OnInitialize() override;

private:
    bool IsUnanswered() const { return isRequested && !IsClosing(); }

    Event<std::string> onPushBossHealthRemaining;
    Ref<Object> buttonActive;
    Ref<Object> buttonOffline;
    Ref<Object> DiamondButton;
    // Off at 0 or below.
    float autoDeclineTimer = 0;
};

}  // namespace game
