/*
 * Starts and ends the simulated game for the fixtures, and turns error lines left at teardown into
 * test failures.
 */
#include "engine/content/ContentLibrary.h"
#include "support/GameTest.h"

using namespace engine;

void testing_support::SimulatedTest::TearDown() {
    // Quitting comes first, so that error lines from the shutdown are collected too.
    simulation.Quit();
    for (const std::string& line : simulation.TakeErrors()) ADD_FAILURE() << "error line: " << line;
}

Ref<Object> testing_support::SimulatedTest::Build(const std::string& yaml) {
    return Instantiate(Engine::Current().GetContent().BuildFromText(yaml));
}

void GameTest::Launch() {
    constexpr double kLongestLaunch = 10;
    constexpr double kLogoFade = 1.2;
    simulation.Launch();
    if (!WaitUntil([] { return Scenes::ActiveName() == "MainGame"; }, kLongestLaunch))
        throw playtest::Failure("the battle never loaded");
    Wait(kLogoFade);
}

void GameTest::Relaunch(double secondsAway) {
    simulation.Quit();
    KillAndRelaunch(secondsAway);
}

void GameTest::KillAndRelaunch(double secondsAway) {
    simulation.Kill();
    // The time away passes between Kill and Launch, so the new launch finds it already gone.
    simulation.Skip(secondsAway);
    Launch();
}
