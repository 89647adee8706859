#include "support/EngineTest.h"

namespace {

using namespace engine;

using TweenTest = EngineTest;

// A looping tween runs for as long as its object lives, so after hundreds of laps it must still stand exactly where
// the remainder of its laps puts it: drawn pictures and the saves that follow them repeat.
TEST_F(TweenTest, ALoopStaysOnItsLapsAfterHundredsOfThem) {
    const Ref<Object> object = Build(R"(
children:
  Spin: {Tween: {property: Rotation, from: 0, to: 360, duration: 0.37, ease: Linear, loop: Restart}}
  Bob: {Tween: {property: Rotation, from: -12, to: 12, duration: 0.13, ease: InOut, loop: PingPong}})");
    const Ref<Object> spin = object->Find("Spin");
    const Ref<Object> bob = object->Find("Bob");
    double elapsed = 0;
    for (int frame = 1; frame <= 6000; ++frame) {
        Frame();
        elapsed += Time::Delta();
        if (frame % 997 != 0 && frame != 6000) continue;
        const auto lap = [&](double duration, double length) {
            return static_cast<float>(std::fmod(elapsed / duration, length));
        };
        EXPECT_EQ(spin->LocalRotation(), glm::mix(0.0f, 360.0f, lap(0.37f, 1))) << "frame " << frame;
        EXPECT_EQ(bob->LocalRotation(), glm::mix(-12.0f, 12.0f, Eased(Ease::InOut, PingPong(lap(0.13f, 2), 1))))
            << "frame " << frame;
    }
}

}  // namespace
