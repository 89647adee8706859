#pragma once

#include "game/Prelude.h"

namespace game {

struct AdSettings;

// Draws a boost's time left as a bar with one segment for each extension. The bar rises smoothly and
// falls at once.
class BoostComboScript : public Component {
public:
    void SetCombo(int counter);
    void SetComboValue(float seconds);
    // The boosts' lengths, handed over by the screen that the bar lies in.
    void SetSettings(const AdSettings& settings);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, barFill, curveTimeProgress);
        FIELDS(d, barWarning, barNormal, boostBar, minimumFill, warningFill, maximumFill, speedFill);
        OPERATIONS(d, SetCombo, SetComboValue);
    }

private:
    void OnUpdate() override;
    const AdSettings& Settings() const;

    Sprite barWarning;
    Sprite barNormal;
    Ref<Image> boostBar;
    Ref<Image> barFill;
    float minimumFill = 0;
    float warningFill = 0.2f;
    float maximumFill = 1;
    Curve curveTimeProgress;
    float speedFill = 1;

    int currentCombo = 0;
    float currentFill = 0;
    double timeStart = 0;
    float fillStart = 0;
    float fillEnd = 0;
    bool isFilling = false;
    const AdSettings* settings = nullptr;
};

}  // namespace game
