/*
 * Turns arrow keys and swipes into onDirection events while the game is running. A swipe is
 * measured from where the pointer went down and fires as soon as it is long enough, without
 * waiting for the release.
 */
#include "game/core/components/DirectionController.h"

namespace game {

REGISTER(DirectionController);

void DirectionController::OnUpdate() {
    constexpr std::pair<Key, Direction> kKeys[] = {{Key::Left, Direction::Left},
                                                   {Key::Up, Direction::Up},
                                                   {Key::Right, Direction::Right},
                                                   {Key::Down, Direction::Down}};
    if (IsNotRunning()) return;
    for (const auto& [key, direction] : kKeys)
        if (Input::KeyPressed(key)) onDirection.Invoke(direction);
    HandleSwipe();
}

void DirectionController::HandleSwipe() {
    constexpr float kCentimetresPerInch = 2.54f;
    if (Input::PointerPressed()) swipeStart = Input::PointerPosition();
    if (!swipeStart || !(Input::PointerHeld() || Input::PointerReleased())) return;
    const Vec2 swipe = Input::PointerPosition() - *swipeStart;
    // The length is physical, so it scales with the screen: 1 cm at 254 dpi is 100 pixels, and a
    // swipe must exceed that.
    if (glm::length(swipe) <= dragWidthCM / kCentimetresPerInch * Screen::Dpi()) return;
    // Clearing the start limits a drag to one event until the next press.
    swipeStart.reset();
    onDirection.Invoke(Directional::Nearest(swipe));
}

}  // namespace game
