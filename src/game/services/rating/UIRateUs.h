#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/services/rating/RateUsStar.h"

namespace game {

// The game's own rating dialog. Four or five stars count as a yes.
class UIRateUs : public InfoPopup {
public:
    using InfoPopup::Show;
    // The callback gets 1 for yes, 0 for no and -1 for later.
    void Show(Action<int> onAnswer);
    void PressedStar(int amount);
    void HandleRating();
    void Yes() { Answer("Yes", 1); }
    void No() { Answer("No", 0); }
    void Later() { Answer("Later", -1); }
    void HandleBackButton() override { Later(); }

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, stars);
        OPERATIONS(d, PressedStar, HandleRating, Yes, No, Later);
    }

private:
    void Answer(std::string_view button, int answer);

    Action<int> callback;
    std::vector<Ref<RateUsStar>> stars;
    int ratingGiven = 5;
};

}  // namespace game
