/*
 * Plays the game with random input until a given number of seconds has been played. Each turn
 * rolls one action, relaunches the game if it has asked to quit, and then checks for error lines.
 * Places to touch come from the controls on screen, from the colliders in view, or from anywhere
 * at all.
 */
#include "playtest/Monkey.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

using namespace engine;

class Monkey {
public:
    // The same seed at the same moment gives the same actions, while a later call in one run gets
    // others: seed 7 after 90.6 seconds played starts from 97.
    explicit Monkey(Simulation& simulation)
        : simulation(simulation),
          random(simulation.Options().seed + static_cast<std::uint32_t>(simulation.PlayedSeconds())) {}

    void Act() {
        // The limits are running totals in thousandths: 380 for a control, the next 100 for a
        // thing in the world, the next 280 for a drag. What is left from 838 up is a wait.
        const int roll = random.Range(0, 1000);
        if (roll < 380) return TapControl();
        if (roll < 480) return simulation.Tap(SomeThing());
        if (roll < 760) return Drag();
        if (roll < 810) return simulation.PressKey(Key::Back);
        if (roll < 820) return simulation.Type("Añ<b");
        // The range reaches below zero so that answer 0 comes up more often than the others.
        if (roll < 830)
            return simulation.SetVideoAnswer(static_cast<platform::VideoAnswer>(std::max(0, random.Range(-3, 4))));
        if (roll < 836) return simulation.Away(SomeAbsence());
        // Only 836 and 837 get here: the even roll quits, the odd one kills.
        if (roll < 838) return Restart(roll % 2 == 0);
        simulation.Wait(random.Range(0.0f, 1.0f) * random.Range(0.0f, 6.0f));
    }

    // The quit prompt's button does what it says.
    void RestartIfAsked() {
        if (simulation.GetApp().GetEngine().IsQuitRequested()) Restart(true);
    }

private:
    Vec2 Anywhere() { return Vec2{random.Value(), random.Value()} * Screen::Size(); }
    // The exponent is what is random, so short absences are as likely as long ones: 0 gives 1
    // second, 2 gives 100, and 5.5 about 316,000, or more than three and a half days.
    double SomeAbsence() { return std::pow(10.0, random.Range(0.0f, 5.5f)); }

    // Mostly a tower, a spot, a bag or an island.
    Vec2 SomeThing() {
        const Rect view = Camera::MainView();
        Physics::OverlapCircle(view.Center(), view.Size().y / 2, kAllLayers, things);
        if (things.empty() || random.Range(0, 4) == 0) return Anywhere();
        return WorldToScreen(things[random.Range(0, static_cast<int>(things.size()))]->Center());
    }

    void Drag() {
        const Vec2 from = SomeThing();
        simulation.Drag(from, SomeThing());
    }

    void TapControl() {
        // Hit tests are costly, so only as many are made as it takes to find a control that is not covered.
        auto controls = Sight::Visible([](Object& object) { return object.GetComponent<Control>() != nullptr; });
        // A covered control is struck from the list and another is drawn, so the loop ends after
        // at most one test for each control.
        while (!controls.empty()) {
            const auto control = controls.begin() + random.Range(0, static_cast<int>(controls.size()));
            if (Sight::IsReachable(**control)) return simulation.Tap(Sight::PointOf(**control));
            controls.erase(control);
        }
        simulation.Tap(Anywhere());
    }

    void Restart(bool politely) {
        politely ? simulation.Quit() : simulation.Kill();
        simulation.Skip(SomeAbsence());
        simulation.Launch();
    }

    Simulation& simulation;
    RandomSource random;
    std::vector<Ref<CircleCollider>> things;
};

}  // namespace

void PlayAtRandom(Simulation& simulation, double seconds) {
    Monkey monkey(simulation);
    // The time is looked at between actions only, so the last one may run past the end.
    for (const double end = simulation.PlayedSeconds() + seconds; simulation.PlayedSeconds() < end;) {
        monkey.Act();
        monkey.RestartIfAsked();
        if (!simulation.Options().keepGoing) RequireNoErrors(simulation);
    }
}

}  // namespace playtest
