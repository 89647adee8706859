/*
 * Turns a star rating into a single answer for the callback given to Show. It opens at the best
 * rating, so confirming without a press counts as yes.
 */
#include "game/services/rating/UIRateUs.h"

#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(UIRateUs);

namespace {

constexpr int kBestRating = 5;
constexpr int kLowestGoodRating = 4;

}  // namespace

void UIRateUs::Show(Action<int> onAnswer) {
    callback = std::move(onAnswer);
    PressedStar(kBestRating);
    InfoUI()->PushRateUs();
}

void UIRateUs::PressedStar(int amount) {
    ratingGiven = amount;
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetState(i < amount);
}

void UIRateUs::HandleRating() {
    ratingGiven >= kLowestGoodRating ? Yes() : No();
}

void UIRateUs::Answer(std::string_view button, int answer) {
    Log::Info(Format("[RateUs] {0}", button));
    // Emptied before the call, so a callback that shows the dialog again does not lose its new
    // one.
    std::exchange(callback, nullptr)(answer);
}

}  // namespace game
