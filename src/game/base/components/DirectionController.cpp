/*
 * Polls keys and the pointer on each update while running, and raises a direction for each key
 * match and each completed swipe. The swipe's start is kept between updates.
 */
#include "game/base/components/DirectionController.h"

namespace game {

REGISTER(DirectionController);

void DirectionController::OnUpdate() {
    constexpr std::tuple<Key, std::string_view, Direction> kKeys[] = {{Key::Left, "aA", Direction::Left},
                                                                      {Key::Up, "wW", Direction::Up},
                                                                      {Key::Right, "dD", Direction::Right},
                                                                      {Key::Down, "sS", Direction::Down}};
    if (IsNotRunning()) return;
    // Keys are tested separately, so two pressed in one frame raise two directions, in the table's
    // order.
    for (const auto& [key, letters, direction] : kKeys)
        if (Input::KeyPressed(key) || Input::TypedText().find_first_of(letters) != std::string_view::npos)
            onDirection.Invoke(direction);
    HandleSwipe();
}

void DirectionController::HandleSwipe() {
    constexpr float kCentimetresPerInch = 2.54f;
    if (Input::PointerPressed()) swipeStart = Input::PointerPosition();
    // The frame of the release is measured too, so a quick flick that ends there still counts.
    if (!swipeStart || !(Input::PointerHeld() || Input::PointerReleased())) return;
    const Vec2 swipe = Input::PointerPosition() - *swipeStart;
    // Centimetres become pixels through the screen's density: 0.2 cm at 254 dots per inch is 20
    // pixels, which the swipe must exceed.
    if (glm::length(swipe) <= dragWidthCM / kCentimetresPerInch * Screen::Dpi()) return;
    // Without a start the rest of the movement is ignored, so one press gives at most one swipe
    // direction.
    swipeStart.reset();
    onDirection.Invoke(Directional::Nearest(swipe));
}

}  // namespace game
