#pragma once

#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "game/Prelude.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

namespace testing_support {

// Shared by the fixtures: a simulated device, on which any error line fails the test unless allowed.
class SimulatedTest : public testing::Test {
protected:
    void TearDown() override;

    void Frame() { simulation.Frame(); }
    void Wait(double seconds) { simulation.Wait(seconds); }
    bool WaitUntil(const std::function<bool()>& condition, double seconds) {
        return simulation.WaitUntil(condition, seconds);
    }
    // Runs playtest commands; a failure ends the test.
    void Play(std::string_view script) { playtest::Script("script", script).Run(simulation); }
    void Allow(std::string text) { simulation.Allow(std::move(text)); }

    // Builds an object, written as in a content file, and puts it in the scene.
    static engine::Ref<engine::Object> Build(const std::string& yaml);

    // The components of a class in the loaded scenes, shown or not.
    template <class T>
    static std::vector<engine::Ref<T>> FindAll() {
        const engine::World& world = engine::Engine::Current().GetWorld();
        auto all = world.SceneRoot().GetComponentsInChildren<T>();
        for (auto& kept : world.KeptRoot().GetComponentsInChildren<T>()) all.push_back(kept);
        return all;
    }

    template <class T>
    static engine::Ref<T> Find() {
        const auto all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    playtest::Simulation simulation;
};

}  // namespace testing_support

// A running engine with the real content and services, and no scene.
class EngineTest : public testing_support::SimulatedTest {
protected:
    EngineTest() { simulation.Open(); }
};
