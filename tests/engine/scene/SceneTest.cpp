/*
 * Runs small scenes through a simulated engine and checks the order in which handlers, tasks,
 * events and scene loads take effect. The test components write what happens to them into one
 * Diary held by AppLocal, and Taken hands that diary over and empties it, so a comparison covers
 * just what was noted since the last take. Time moves when a test calls Frame, Wait or Step, which
 * is why a Taken often stands right before one of them. Scene loading is watched through the
 * world's template root, where a scene waits until it opens.
 */
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

using Diary = std::vector<std::string>;

class Diarist : public Component {
public:
    // The name is read as the note is made, so an object renamed in the middle of a test signs its
    // later notes with the new name.
    void Note(const std::string& what) { AppLocal<Diary>().push_back(Name() + " " + what); }
    void Ping() { Note("ping"); }
    int Order() const override { return order; }

    // The text is taken by value because the coroutine keeps its parameters across the wait, while
    // a reference to the caller's temporary would dangle by then.
    Task NoteAfter(float seconds, std::string what) {
        co_await Seconds{seconds};
        Note(what);
    }
    template <class Awaited>
    Task NoteWhen(Awaited awaited, std::string what) {
        co_await awaited;
        Note(what);
    }
    // Awaits another task of the same component, so the last note can follow only once the inner
    // one has run to its end.
    Task Nest() {
        Note("began");
        co_await NoteAfter(0.1f, "inner");
        Note("outer");
    }
    // The note right after the harm shows that a running task is not cut off in mid-step; the last
    // one would show that it was resumed although its owner was hidden, stopped or destroyed. The
    // function is held by value, so it lives as long as the coroutine does.
    Task Sabotage(std::function<void(Diarist&)> harm) {
        co_await NextFrame{};
        harm(*this);
        Note("went on");
        co_await NextFrame{};
        Note("outlived its owner");
    }
    // Waits a frame first, so that the error arises when the engine resumes the task and not
    // inside StartTask.
    Task UseEmptyReference() {
        co_await NextFrame{};
        other->Ping();
    }

    // The listed fields can be set by name in the scene text, and the listed operation can be the
    // target of an event there, as in "onPoke: Child.Ping".
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, order, hideOnCreate, other, onPoke);
        OPERATIONS(d, Ping);
    }

    int order = 0;
    bool hideOnCreate = false;
    Ref<Diarist> other;
    Event<> onPoke;

private:
    void OnCreate() override {
        Note("create");
        // Hiding here comes before the component is enabled, so it gets neither an enable nor a
        // start note.
        if (hideOnCreate) Hide();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER(Diarist);

// Holds references at every depth a copy has to reach: in a record, in a list of records, beside plain numbers.
struct Rope {
    static constexpr void Describe(auto& d) { FIELDS(d, length, end, onPull); }

    float length = 0;
    Ref<Object> end;
    Event<> onPull;
};

class Rigging : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, lengths, main, spares, far);
    }

    std::vector<float> lengths;
    Rope main;
    std::vector<Rope> spares;
    // Set by the test to an object outside the copied tree, the one reference here that a copy
    // must leave as it is.
    Ref<Object> far;
};
REGISTER(Rigging);

// Notes each update and animation step it takes; an update may carry out one errand.
class Stepper : public Component {
public:
    void Rest() { RestFromAnimating(); }
    void Wake() { WakeToAnimate(); }
    void Idle(bool value) { SetIdle(value); }

    std::function<void()> errand;

private:
    void Note(const std::string& what) { AppLocal<Diary>().push_back(Name() + " " + what); }
    void OnUpdate() override {
        // Noted before the errand runs, so an update that throws still shows that it had its turn.
        Note("update");
        // The errand is emptied before it is called, so it runs once even if it throws.
        if (const auto run = std::exchange(errand, {})) run();
    }
    void OnAnimate() override { Note("animate"); }
};
REGISTER(Stepper);

// Reads the file and not the preferences in memory, so it tells what has reached the disk. A
// missing file counts as not stored.
bool Stored(std::string_view key) {
    const auto file = ReadFile(Engine::Current().GetPreferences().Folder() / "preferences.xml");
    return file && file->find(key) != std::string::npos;
}

// Notes the app's life, and whether what its quit handler stored had reached the disk by its destruction.
class Leaver : public Component {
    static Preferences& Kept() { return Engine::Current().GetPreferences(); }
    static void Note(const std::string& what) { AppLocal<Diary>().push_back(what); }

    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override {
        Note("quit");
        Kept().SetInt("KeptAtQuit", 1);
        // Flush only asks for a write. The engine has to carry it out between the quit handlers
        // and the destruction for OnDestroy to find the key in the file.
        Kept().Flush();
    }
    void OnDestroy() override {
        Note(Stored("KeptAtQuit") ? "destroy after the write" : "destroy before the write");
        // No flush follows, so this value reaches the disk only if quitting writes once more after
        // the components are destroyed.
        Kept().SetInt("KeptAtDestroy", 1);
    }
};
REGISTER(Leaver);

class SceneTest : public EngineTest {
protected:
    static Diary Taken() { return std::exchange(AppLocal<Diary>(), {}); }
    // The frame lets the component start, and the take drops its create, enable and start notes,
    // so a test begins with an empty diary. Each call builds another object, and all of them are
    // named A.
    Ref<Diarist> Settled() {
        Ref<Diarist> diarist = Build("{name: A, Diarist: {}}")->GetComponent<Diarist>();
        Frame();
        Taken();
        return diarist;
    }
};

TEST_F(SceneTest, HandlersRunInOrderAndOnlyForWhatIsActive) {
    const Ref<Object> root = Build(R"(
children:
  Late: {Diarist: {}}
  Shy: {Diarist: {hideOnCreate: true}}
  Hidden: {active: false, Diarist: {}}
  Early: {Diarist: {order: -1}})");
    // Early comes first by its order of -1 though it is written last; the others share order 0 and
    // keep the order of the text. Shy hid itself while being created, and Hidden is inactive, so
    // it is not even created.
    EXPECT_THAT(Taken(), ElementsAre("Early create", "Early enable", "Late create", "Late enable", "Shy create"));
    Frame();
    EXPECT_THAT(Taken(), ElementsAre("Early start", "Late start"));

    root->Destroy();
    // Destroy takes effect in the next frame, so the reference still holds here.
    EXPECT_TRUE(root);
    Frame();
    EXPECT_FALSE(root);
    // Disabling goes by the handlers' order, Early before Late, but destruction follows the order
    // of the children in the text. Shy was created but not enabled, so it has no disable note, and
    // Hidden has no notes at all.
    EXPECT_THAT(Taken(), ElementsAre("Early disable", "Late disable", "Late destroy", "Shy destroy", "Early destroy"));
}

// A component that leaves a step's list and comes back takes its turn after those already there, wherever it left
// from: between frames, in the middle of a step, or before it ever joined.
TEST_F(SceneTest, AComponentThatComesBackToAStepTakesItsTurnAfterTheOthers) {
    std::vector<Ref<Object>> built;
    const auto build = [&](const char* name) {
        // Doubled braces are fmt's escape for single ones: the name A gives "{name: A, Stepper:
        // {}}".
        built.push_back(Build(fmt::format("{{name: {}, Stepper: {{}}}}", name)));
        return built.back()->GetComponent<Stepper>();
    };
    struct Case {
        const char* what;
        // Ends with A having just returned, so that the next frame is the one whose turns are
        // compared.
        std::function<void(Stepper& a, Stepper& b, Stepper& c)> leaveAndReturn;
        const char* step;
        std::vector<std::string> turns;
    };
    const Case cases[] = {
        {"disabled between frames",
         [&](Stepper& a, Stepper&, Stepper&) {
             a.SetEnabled(false);
             Frame();
             a.SetEnabled(true);
         },
         "update",
         {"B", "C", "A"}},
        {"hidden by another's update",
         [&](Stepper& a, Stepper&, Stepper& c) {
             // C updates last, so A has already had its turn in this frame when it is hidden in
             // the middle of the step.
             c.errand = [&a] { a.Hide(); };
             Frame();
             a.Show();
         },
         "update",
         {"B", "C", "A"}},
        {"disabled in the step that enlisted it, before one enlisted later",
         [&](Stepper& a, Stepper& b, Stepper&) {
             a.SetEnabled(false);
             Frame();
             // A comes back and leaves again within one step, before it could take a turn. D is
             // built after that, so once A returns for good it has to stand behind D; a place kept
             // from this brief return would put it before D.
             b.errand = [&a] {
                 a.SetEnabled(true);
                 a.SetEnabled(false);
             };
             Frame();
             build("D");
             Frame();
             a.SetEnabled(true);
         },
         "update",
         {"B", "C", "D", "A"}},
        {"resting from animation",
         [&](Stepper& a, Stepper&, Stepper&) {
             a.Rest();
             Frame();
             a.Wake();
         },
         "animate",
         {"B", "C", "A"}},
    };
    for (const Case& each : cases) {
        const Ref<Stepper> a = build("A");
        const Ref<Stepper> b = build("B");
        const Ref<Stepper> c = build("C");
        // Lets all three join their steps in the order they were built, A, B, C, before one of
        // them leaves.
        Frame();
        each.leaveAndReturn(*a, *b, *c);
        Taken();
        Frame();
        std::vector<std::string> turns;
        // Keeps the notes of the step under test and cuts each down to its name: "B update"
        // becomes "B".
        for (const std::string& note : Taken())
            if (note.ends_with(each.step)) turns.push_back(note.substr(0, note.find(' ')));
        EXPECT_EQ(turns, each.turns) << each.what;
        // Clears away everything a case built, D included, so that no stepper of one case takes
        // turns in the next.
        for (const Ref<Object>& object : std::exchange(built, {})) object->DestroyImmediate();
        Frame();
    }
}

// An idle component is passed by in every step and takes its old turn again once it stirs.
TEST_F(SceneTest, AnIdleComponentIsPassedByAndKeepsItsPlace) {
    const Ref<Object> root = Build("children: {A: {Stepper: {}}, B: {Stepper: {}}, C: {Stepper: {}}}");
    Frame();
    Stepper& b = *root->Find("B")->GetComponent<Stepper>();
    b.Idle(true);
    Taken();
    Frame();
    // Idleness holds B back from both steps, and all updates come before the first animation.
    EXPECT_THAT(Taken(), ElementsAre("A update", "C update", "A animate", "C animate"));
    b.Idle(false);
    Frame();
    // B is back between A and C. Had it been disabled instead, it would now come after C.
    EXPECT_THAT(Taken(), ElementsAre("A update", "B update", "C update", "A animate", "B animate", "C animate"));
}

// Every move of an ancestor reaches what is read of an object's place in the world, exactly as its world matrix
// gives it then.
TEST_F(SceneTest, WhatIsReadOfAPlaceInTheWorldFollowsEveryMoveAbove) {
    const Ref<Object> top = Build(R"({name: Top, position: [3, -2], rotation: 30, scale: 2, children:
        {Middle: {position: [1, 4], rotation: -75, scale: [0.5, 3], children: {Leaf: {position: [2, 2]}}}}})");
    Object& middle = *top->Find("Middle");
    Object& leaf = *top->Find("Leaf");
    const Ref<Object> elsewhere = Build("{name: Elsewhere, position: [-7, 5], rotation: 200, scale: 0.25}");
    // The moves add up, each starting from where the last one left the tree. The first does
    // nothing, so the places are also checked as they were loaded.
    const std::function<void()> moves[] = {
        [] {},
        [&] { top->SetLocalRotation(-12); },
        [&] {
            top->SetAnchoredPosition({0.5f, 9});
        },
        [&] {
            // The negative factor mirrors the object, yet the expected world scale is made of axis
            // lengths and so stays positive.
            middle.SetLocalScale({4, -0.75f});
        },
        [&] { leaf.SetLocalRotation(140); },
        [&] { middle.SetParent(elsewhere); },
        [&] {
            // Middle hangs under Elsewhere by now, so this move must reach Middle and Leaf as
            // well.
            elsewhere->SetPosition({11, -3});
        },
        [&] {
            leaf.SetPosition({-1, 6});
        },
    };
    const Vec2 point{4.5f, -1.25f};
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        moves[i]();
        // All four are read after each move, so a value remembered from the round before and not
        // renewed shows up as a difference.
        for (const Object* each : {top.Get(), &middle, &leaf, elsewhere.Get()}) {
            const Affine& matrix = each->WorldMatrix();
            EXPECT_EQ(each->ToLocal(point), matrix.Inverse().Point(point))
                << "after move " << i << ", " << each->Name();
            EXPECT_EQ(each->WorldScale(), Vec2(glm::length(matrix.x), glm::length(matrix.y)))
                << "after move " << i << ", " << each->Name();
        }
    }
}

TEST_F(SceneTest, ACopyIsWiredToItself) {
    const Ref<Object> first = Build("{Diarist: {other: Child, onPoke: Child.Ping}, children: {Child: {Diarist: {}}}}");
    const Ref<Diarist> copy = Instantiate(first->GetComponent<Diarist>());
    // Both children are called Child after the copy; the new name tells in the diary which of them
    // was poked.
    copy->other->GetObject().SetName("Copied");
    // With the original gone, the ping can come only from the copy's own child.
    first->DestroyImmediate();
    Taken();
    copy->onPoke.Invoke();
    EXPECT_THAT(Taken(), ElementsAre("Copied ping"));
}

// Every reference into the copied tree turns to the copy, however deep in the component it lies; one that leads out
// of the tree stays, and the plain values come along. Two copies, as the second one finds what the first learned.
TEST_F(SceneTest, ACopyTurnsItsReferencesAtEveryDepth) {
    const Ref<Object> outside = Build("{name: Outside}");
    const Ref<Object> first = Build(R"({name: Ship, Rigging: {lengths: [1, 2.5], main: {length: 4, end: Mast},
        spares: [{end: Mast/Top, onPull: Mast/Top.Ping}, {length: 7}]},
        children: {Mast: {children: {Top: {Diarist: {}}}}}})");
    first->GetComponent<Rigging>()->far = outside;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Ref<Rigging> copy = Instantiate(*first->GetComponent<Rigging>());
        Object& mast = *copy->GetObject().Find("Mast");
        // Without a mast of its own, the copy could pass the checks below by pointing into the
        // original.
        ASSERT_NE(&mast, first->Find("Mast").Get());
        EXPECT_EQ(copy->main.end.Get(), &mast);
        EXPECT_EQ(copy->main.length, 4);
        ASSERT_EQ(copy->spares.size(), 2U);
        EXPECT_EQ(copy->spares[0].end.Get(), mast.Find("Top").Get());
        EXPECT_EQ(copy->spares[1].end.Get(), nullptr);
        EXPECT_EQ(copy->spares[1].length, 7);
        EXPECT_THAT(copy->lengths, ElementsAre(1, 2.5f));
        EXPECT_EQ(copy->far.Get(), outside.Get());
        // Renamed so that the note tells the copied Top from the original, which is still alive
        // and listens under its old name.
        mast.Find("Top")->SetName("Copied top");
        Taken();
        copy->spares[0].onPull.Invoke();
        EXPECT_THAT(Taken(), ElementsAre("Copied top ping"));
        copy->GetObject().DestroyImmediate();
    }
}

TEST_F(SceneTest, TasksNestAndResumeInTheOrderTheyBeganToWait) {
    const Ref<Diarist> a = Settled();
    // StartTask runs the task at once up to its first wait, which is why "began" is noted before
    // any frame has passed.
    const TaskHandle nested = a->StartTask(a->Nest());
    a->StartTask(a->NoteAfter(0.1f, "second"));
    a->StartTask(a->NoteAfter(0.1f, "stopped")).Stop();
    // 5/60 is about 0.083 seconds, just short of the 0.1 the tasks wait for; the frame after it
    // brings them due.
    Wait(5.0 / 60);
    EXPECT_THAT(Taken(), ElementsAre("A began"));
    Frame();
    // The outer task goes on as soon as the inner one ends, ahead of "second", which began to wait
    // later. The stopped task leaves no note.
    EXPECT_THAT(Taken(), ElementsAre("A inner", "A outer", "A second"));
    EXPECT_FALSE(nested);
}

TEST_F(SceneTest, ATaskMayHideDestroyOrStopItsOwnOwner) {
    const std::function<void(Diarist&)> harms[] = {
        [](Diarist& d) { d.Hide(); },
        [](Diarist& d) { d.StopAllTasks(); },
        [](Diarist& d) { d.GetObject().Destroy(); },
        [](Diarist& d) { d.GetObject().DestroyImmediate(); },
    };
    for (const auto& harm : harms) {
        const Ref<Diarist> a = Settled();
        a->StartTask(a->Sabotage(harm));
        Wait(0.1);
        // The harms leave different notes of their own, such as disable or destroy, so only the
        // two that matter are looked for.
        EXPECT_THAT(Taken(), testing::AllOf(testing::Contains("A went on"),
                                            testing::Not(testing::Contains("A outlived its owner"))));
    }
}

TEST_F(SceneTest, DelayedCallsSurviveHidingKeepTheirOrderAndDieWithTheirOwner) {
    const Ref<Diarist> a = Settled();
    a->Hide();
    Taken();
    a->CallAfter(0, [a] { a->Note("first"); });
    a->CallAfter(0, &Diarist::Ping);
    a->CallAfter(0, [a] { a->GetObject().DestroyImmediate(); });
    // Not carried out, as the call before it destroys the owner that this one belongs to.
    a->CallAfter(0, &Diarist::Ping);
    // A hidden component starts no task: the handle is empty, and the diary below holds no
    // "began".
    EXPECT_FALSE(a->StartTask(a->Nest()));
    Frame();
    EXPECT_THAT(Taken(), ElementsAre("A first", "A ping", "A destroy"));
}

TEST_F(SceneTest, ListenersMayChangeTheEventOrDestroyItsOwner) {
    const Ref<Diarist> a = Settled();
    const Ref<Diarist> b = Settled();
    // Changes the list while it is being called and then destroys the object that holds the event,
    // so Invoke has to get through the rest without its owner.
    a->onPoke.AddListener(a, [&] {
        a->onPoke.RemoveListener(a, &Diarist::Ping);
        a->onPoke.AddListener(b, &Diarist::Ping);
        a->GetObject().DestroyImmediate();
    });
    a->onPoke.AddListener(a, &Diarist::Ping);
    a->onPoke.AddLazyListener(b, &Diarist::Hide);
    a->onPoke.Invoke();
    // The first two notes come from the destroyed a, the last from b, which is named A too and is
    // hidden by its lazy listener. Neither ping is there: one listener was removed before its
    // turn, and the other was added during the call.
    EXPECT_THAT(Taken(), ElementsAre("A disable", "A destroy", "A disable"));
}

TEST_F(SceneTest, ResumeFollowsOnlyAPauseAndQuitWritesAfterEachKindOfHandler) {
    Build("{Leaver: {}}");
    Frame();
    Engine& engine = Engine::Current();
    // The engine is not paused yet, so this must not bring a resume; likewise the second pause
    // below must not be told again.
    engine.SetPaused(false);
    engine.SetPaused(true);
    engine.SetPaused(true);
    const std::int64_t frame = Time::FrameCount();
    engine.Step(1);
    // A step taken while paused does not count as a frame.
    EXPECT_EQ(Time::FrameCount(), frame);

    engine.SetPaused(false);
    const double before = Time::Now();
    // Whatever the stall behind it, a frame is short.
    engine.Step(30);
    EXPECT_NEAR(Time::Now() - before, 0.1, 1e-6);

    engine.Quit();
    EXPECT_THAT(Taken(), ElementsAre("pause", "resume", "quit", "destroy after the write"));
    // Shows the second write, the one after the destroy handlers, since the key was first set in
    // one of them.
    EXPECT_TRUE(Stored("KeptAtDestroy"));
}

TEST_F(SceneTest, AnUpdateThatFailsCostsOnlyItsOwnTurn) {
    const Ref<Object> root =
        Build("children: {A: {Stepper: {}}, B: {Stepper: {}}, C: {Stepper: {}}, D: {Stepper: {}}}");
    Frame();
    for (const char* name : {"B", "C"})
        root->Find(name)->GetComponent<Stepper>()->errand = [name] {
            throw std::runtime_error(name + std::string(" tripped"));
        };
    Taken();
    Frame();
    // Two failures in a row show that the step goes on after each of them and not just after the
    // first.
    EXPECT_THAT(simulation.TakeErrors(), ElementsAre("Unhandled error: B tripped", "Unhandled error: C tripped"));
    Diary updates = Taken();
    std::erase_if(updates, [](const std::string& line) { return !line.ends_with("update"); });
    EXPECT_THAT(updates, ElementsAre("A update", "B update", "C update", "D update"));
}

TEST_F(SceneTest, AnErrorCostsOnlyTheTaskThatMadeIt) {
    const Ref<Diarist> a = Settled();
    a->StartTask(a->UseEmptyReference());
    // Stands behind the failing task, so its note would be missing if the error ended the whole
    // round of resuming.
    a->StartTask(a->NoteAfter(0, "fine"));
    Frame();
    EXPECT_THAT(simulation.TakeErrors(), ElementsAre("Unhandled error: an empty reference to Diarist was used"));
    EXPECT_THAT(Taken(), ElementsAre("A fine"));
}

// A scene loaded in the background waits twelve frames for its loading screen to be seen, or a quarter second where
// frames are slow, and is built in the first of them, so that the frame that opens it has only to start it. A frame
// longer than the game lets a step be counts in full.
TEST_F(SceneTest, ABackgroundLoadIsBuiltInItsFirstFrameAndWaitsAtMostAQuarterSecond) {
    World& world = Engine::Current().GetWorld();
    const auto built = [&] { return world.TemplateRoot().Find("Launch") != nullptr; };
    // The load opens in the frame that brings the time to 0.25 seconds, or in the one after
    // twelve: 0.05 takes 5 frames and 0.1 takes 3. At 1/60 the thirteenth frame comes first, at
    // about 0.22 seconds. Were 0.2 cut to the 0.1 a step may last, it would take 3 frames and not
    // 2.
    for (const auto& [seconds, framesToOpen] : {std::pair{1.0f / 60, 13}, {0.1f, 3}, {0.05f, 5}, {0.2f, 2}}) {
        // The launch scene asks for the next one as it starts.
        world.DestroyScenes();
        const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync("Launch");
        int frames = 0;
        // The limit makes a load that does not finish fail the test and not hang it.
        while (!load->isDone && frames < 20) {
            Engine::Current().Step(seconds);
            ++frames;
            if (!load->isDone) {
                EXPECT_TRUE(built()) << "waiting with frames of " << seconds << " s";
            }
        }
        EXPECT_EQ(frames, framesToOpen) << "with frames of " << seconds << " s";
        // Opening takes the scene out of the template root, so nothing of it waits there any
        // longer.
        EXPECT_FALSE(built());
        EXPECT_TRUE(Scenes::IsLoaded("Launch"));
    }

    world.DestroyScenes();
    Scenes::LoadAsync("Launch");
    Engine::Current().Step(1.0f / 60);
    ASSERT_TRUE(built());
    world.DestroyScenes();
    EXPECT_FALSE(built()) << "a scene built for a load that never came is left behind";
}

// A scene that is sure to follow is built while the one before it shows, in a frame in which no other scene opens,
// and its load then only opens what was built, after as many frames as ever; one that another scene replaces first
// is let go.
TEST_F(SceneTest, APreparedSceneIsBuiltAheadAndItsLoadOpensWhatWasBuilt) {
    World& world = Engine::Current().GetWorld();
    // Counts the roots of that name, as a mere search would not tell one built scene from two.
    const auto hidden = [&](std::string_view name) {
        int count = 0;
        for (const Object* root : world.TemplateRoot().Children()) count += root->Name() == name;
        return count;
    };
    // The launch scene prepares the battle and loads what lasts beside it, so a few frames pass before it is done.
    const auto framesUntilBuilt = [&](std::string_view name) {
        // Gives 0 for a scene that is already built and 10 for one that did not come in time.
        int frames = 0;
        while (hidden(name) == 0 && frames < 10) {
            Engine::Current().Step(1.0f / 60);
            ++frames;
        }
        return frames;
    };
    world.DestroyScenes();
    Scenes::LoadAdditive("Launch");
    Scenes::Prepare("WorldMap");
    EXPECT_GT(framesUntilBuilt("WorldMap"), 1) << "built in the frame that opened another scene";
    EXPECT_TRUE(Scenes::IsLoaded("Launch"));
    Scenes::Prepare("WorldMap");
    Engine::Current().Step(1.0f / 60);
    EXPECT_EQ(hidden("WorldMap"), 1) << "prepared twice";
    world.DestroyScenes();
    EXPECT_EQ(hidden("WorldMap"), 0) << "a scene prepared for a load that never came is left behind";

    Scenes::Prepare("Launch");
    EXPECT_EQ(framesUntilBuilt("Launch"), 1);
    // The address is kept to show later that the opened scene holds this very object and not one
    // built afresh.
    const Object* loader = world.TemplateRoot().Find("Launch/Loader").Get();
    ASSERT_TRUE(loader);
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync("Launch");
    int frames = 0;
    while (!load->isDone && frames < 20) {
        Engine::Current().Step(1.0f / 60);
        ++frames;
        EXPECT_LE(hidden("Launch"), 1) << "built again";
    }
    // As many frames as for a scene that was not prepared: building ahead does not shorten the
    // wait.
    EXPECT_EQ(frames, 13);
    EXPECT_EQ(world.SceneRoot().Find("Loader").Get(), loader);

    Scenes::Prepare("WorldMap");
    // Makes sure there is a built scene to let go, as the count of 0 below would otherwise prove
    // nothing.
    ASSERT_LT(framesUntilBuilt("WorldMap"), 10);
    Scenes::Load("Launch");
    Engine::Current().Step(1.0f / 60);
    EXPECT_EQ(hidden("WorldMap"), 0) << "kept after another scene replaced the loaded ones";
}

// A wait on the frames' own time counts a frame longer than a step may be in full; game time does not.
TEST_F(SceneTest, AWaitOnTheFramesOwnTimeCountsALongFrameInFull) {
    const Ref<Diarist> diarist = Settled();
    const auto waitFor = [&](auto awaited) {
        diarist->StartTask(diarist->NoteWhen(awaited, "done"));
        int frames = 0;
        // Taken empties the diary as it looks, so the note that ends one wait is gone before the
        // next begins.
        while (Taken().empty() && frames < 20) {
            Engine::Current().Step(0.4f);
            ++frames;
        }
        return frames;
    };
    EXPECT_EQ(waitFor(WallSeconds{0.8}), 2);
    // Each step of 0.4 seconds moves game time by 0.1 at most, so 0.8 takes 8 frames here and 2 by
    // the frames' own time.
    EXPECT_EQ(waitFor(Seconds{0.8}), 8);
}

}  // namespace
