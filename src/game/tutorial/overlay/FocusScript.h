#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

struct Theme;

// Darkened borders that fade in around one place. It works with or without a battle; in a battle it takes the
// battle's dark theme from the hub of the component that it lies in, once a hub has initialised that.
class FocusScript : public GameBehaviour {
public:
    void ShowFocus();
    void HideFocus();
    void ApplyTheme(const Theme& theme);
    bool IsVisible() const { return isVisible; }

    HUB_PARTS(artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, speedAnimation, maxAlpha, test, borderList);
        OPERATIONS(d, ShowFocus, HideFocus);
    }

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    const std::vector<Ref<Image>>& Borders();
    void ApplyBattleTheme();
    // The nearest other component at or above its object.
    Ref<GameBehaviour> Owner() const;
    void SetAlpha(float alpha);

    // Alpha a second.
    float speedAnimation = 1;
    float maxAlpha = 1;
    // Keeps the borders shown, for laying them out.
    bool test = false;
    // Every image below the object when left empty.
    std::vector<Ref<Image>> borderList;
    bool isVisible = false;
    bool isThemed = false;
    float visibilityCurrent = 0;
};

}  // namespace game
