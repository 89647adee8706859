#include "engine/Engine.h"

#include "engine/EngineSettings.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Scheduler.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// A stall or a slow scene load must not throw the game a long way forward.
constexpr float kLongestFrame = 0.1f;

}  // namespace

Engine::Claim::Claim(Engine* engine) {
    if (current) throw std::logic_error("another engine is running");
    current = engine;
}

Engine::Claim::~Claim() {
    current = nullptr;
}

Engine::Engine(EngineSetup given)
    : screenSize(given.screenSize),
      claim(this),
      setup(std::move(given)),
      random(setup.seed),
      cosmeticRandom(~setup.seed),
      settings(std::make_unique<EngineSettings>()),
      input(std::make_unique<InputState>()),
      physics(std::make_unique<Physics>()),
      scheduler(std::make_unique<Scheduler>()),
      world(std::make_unique<World>()),
      content(std::make_unique<ContentLibrary>(setup.contentFolder)),
      localization(std::make_unique<Localization>()) {
    *settings = Content::Read<EngineSettings>("settings/engine");
    localization->Load();
    audio = std::make_unique<Audio>(
        Content::Read<SoundBank>("sounds/bank"),
        setup.soundFolder.empty() ? nullptr : OpenAudioDevice(setup.soundFolder, setup.effectsComeLater));
}

Engine::~Engine() {
    world->DestroyScenes();
}

void Engine::Step(float seconds) {
    if (paused) return;
    clock.unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.wallNow += std::max(seconds, 0.0f);
    clock.now += clock.delta;
    ++clock.frame;

    input->BeginFrame();
    world->AdvanceSceneLoads();
    Canvas::FitAll();
    RunFixedSteps();
    world->RunUpdates();
    scheduler->RunDueCalls();
    scheduler->Resume(Scheduler::Moment::AfterUpdate);
    world->RunAnimations();
    world->RunLateUpdates();
    Canvas::FitAll();
    Layout::RebuildStale();
    scheduler->Resume(Scheduler::Moment::EndOfFrame);
    world->FinishFrame();
    Layout::RebuildStale();
    audio->Step(clock.unscaledDelta);
    setup.preferences->WriteIfRequested();
}

void Engine::RunFixedSteps() {
    const float frameDelta = std::exchange(clock.delta, Time::kFixedStep);
    while (clock.fixedNow + Time::kFixedStep <= clock.now) {
        clock.fixedNow += Time::kFixedStep;
        world->RunFixedUpdates();
        physics->Step();
        scheduler->Resume(Scheduler::Moment::AfterPhysics);
    }
    clock.delta = frameDelta;
}

void Engine::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    if (paused) input->CancelAll();
    audio->Suspend(paused);
    world->SendPause(paused);
    setup.preferences->WriteIfRequested();
}

void Engine::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    if (!focused) input->CancelAll();
    world->SendFocus(focused);
}

void Engine::RequestClose() {
    quitHeld = false;
    onCloseRequested.Invoke();
    if (!std::exchange(quitHeld, false)) RequestQuit();
}

void Engine::Quit() {
    world->SendQuit();
    setup.preferences->WriteIfRequested();
    world->DestroyScenes();
    setup.preferences->WriteIfChanged();
    setup.preferences->WaitForWrites();
}

void* Engine::Lookup(std::type_index id, bool required) const {
    // Within one binary a type's name is a single string, so the first look compares only where the names lie.
    for (const auto& [key, object] : locals)
        if (key.name() == id.name()) return object.get();
    for (const auto& [key, object] : locals)
        if (key == id) return object.get();
    if (required) throw std::logic_error(fmt::format("no service {} was provided", id.name()));
    return nullptr;
}

void* Engine::Keep(std::type_index id, std::shared_ptr<void> object) {
    return locals.emplace_back(id, std::move(object)).second.get();
}

}  // namespace engine
