#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// A bag that a creep drops on the field. Tapping it opens a screen that offers its reward for a video.
// Each kind is a single object, so at most one of a kind lies about.
class BonusPickup : public GameBehaviour {
public:
    // Stays true until the hide animation has ended.
    bool Shown() const { return IsActiveSelf(); }
    void ShowAt(Vec2 position);
    void Close();
    void OnHideComplete() { Hide(); }
    void Interact();

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, animator);
        OPERATIONS(d, OnHideComplete);
    }

private:
    virtual void OnShown() = 0;
    virtual void OnTapped() = 0;

    Ref<Animator> animator;
};

}  // namespace game
