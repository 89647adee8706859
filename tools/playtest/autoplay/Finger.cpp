/*
 * Turns wishes about objects and operations into taps and drags at screen points. Press takes only
 * what Glance finds ready in the current frame, while Reach and ReachAndPress may scroll a list
 * first and so let the simulation run on.
 */
#include "playtest/autoplay/Finger.h"

#include "playtest/Sight.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kMostSwipes = 20;
// Of the screen's height.
constexpr float kLongestSwipe = 0.3f;

}  // namespace

void Finger::Tap(const Object& object) {
    simulation.Tap(Sight::PointOf(object));
}

void Finger::Drag(const Object& from, const Object& to) {
    simulation.Drag(Sight::PointOf(from), Sight::PointOf(to));
}

bool Finger::Reach(const Ref<Object>& object) {
    // The object is tested on every pass, because it can vanish while the simulation plays the
    // swipe.
    for (int swipes = 0; object && swipes < kMostSwipes; ++swipes) {
        if (Sight::IsVisible(*object) && Sight::IsReachable(*object)) {
            Tap(*object);
            return true;
        }
        const Ref<ScrollView> list = object->GetComponentInParent<ScrollView>();
        if (!list) return false;
        const Vec2 middle = Sight::PointOf(list->GetObject());
        const float longest = kLongestSwipe * Screen::Size().y;
        // Drags by the object's distance from the list's middle. On a screen 1000 high, an object
        // at 100 with the middle at 500 asks for 400 and gets 300; the next swipe covers the rest.
        simulation.Drag(middle, middle + Vec2(0, std::clamp(middle.y - Sight::PointOf(*object).y, -longest, longest)));
        // A list still gliding would carry the object away from the point measured for the tap.
        simulation.WaitUntil([&] { return !list || list->velocity == Vec2(0); }, 3);
    }
    return false;
}

bool Finger::Press(std::string_view operation) {
    const auto buttons = glance.Buttons(operation);
    if (!buttons.empty()) Tap(*buttons.back());
    return !buttons.empty();
}

bool Finger::PressAny(std::initializer_list<std::string_view> operations) {
    return engine::algo::AnyOf(operations, [this](std::string_view operation) { return Press(operation); });
}

bool Finger::ReachAndPress(const Object& screen, std::string_view operation) {
    // Searches the screen's children directly, since Glance would leave out a button that is
    // scrolled out of sight.
    for (const Ref<Button>& button : screen.GetComponentsInChildren<Button>())
        if (Glance::IsBoundTo(button, operation)) return Reach(&button->GetObject());
    return false;
}

}  // namespace playtest
