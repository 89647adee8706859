#pragma once

#include "game/base/GameBehaviour.h"

namespace game {

// Keeps a lesson's hand or focus out of sight while a screen, the menu or a question lies over what it points at,
// and shows it again once that has closed. It fades the whole object, so it leaves the lesson's own showing and
// hiding alone. What it points at is its own object unless content names another. Its owner initializes it;
// until then nothing covers it.
class HideWhenCovered final : public GameBehaviour {
public:
    bool IsCovered() const { return isCovered; }

    HUB_PARTS(run);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, pointedAt);
    }

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    Ref<Object> pointedAt;
    Ref<CanvasGroup> fade;
    bool isCovered = false;
};

}  // namespace game
