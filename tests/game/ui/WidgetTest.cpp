/*
 * Exercises the UI widgets in a simulated engine, mostly one at a time. The WidgetTest cases build
 * a small scene from YAML, call the component as its owner would, let simulated time pass with
 * Wait or Frame, and compare what it shows or reports. Make hands back the wanted component of a
 * fresh scene, and Record gathers what an event sends, so that order and repeats can be checked.
 * Screen size, density and language live in shared objects (Engine::Current, Localization::Get),
 * so a test changes them before the widget looks at them.
 */
#include "game/base/ui/AnimatedGradient.h"
#include "game/base/ui/AspectRatioFix.h"
#include "game/base/ui/CameraShakeArray.h"
#include "game/base/ui/ExclamationMarker.h"
#include "game/base/ui/SetColor.h"
#include "game/base/ui/SetTextLocalized.h"
#include "game/base/ui/SetTextStyled.h"
#include "game/base/ui/UIFillbar.h"
#include "game/base/ui/UI_TargetedParticles.h"
#include "game/base/ui/UI_Timer.h"
#include "game/persistence/PreferencesController.h"
#include "game/ui/hud/LevelUIController.h"
#include "game/ui/input/CursorHandScript.h"
#include "game/ui/input/DPIDragThreshold.h"
#include "game/ui/input/EventingButton.h"
#include "game/ui/meters/ExperienceParticleController.h"
#include "game/ui/meters/HighScore.h"
#include "game/ui/meters/MoneyVisualScript.h"
#include "game/ui/meters/RoundFill.h"
#include "game/ui/meters/ScoreBuffer.h"
#include "game/ui/meters/StatGaugeScript.h"
#include "game/ui/meters/TimerBarScript.h"
#include "game/ui/meters/UITimer.h"
#include "game/ui/text/NameAsLabel.h"
#include "game/ui/widgets/animation/AnimateMe.h"
#include "game/ui/widgets/animation/AnimateRandomly.h"
#include "game/ui/widgets/animation/AnimationEvent.h"
#include "game/ui/widgets/animation/HideMe.h"
#include "game/ui/widgets/animation/PulseEffect.h"
#include "game/ui/widgets/animation/ShowMe.h"
#include "game/ui/widgets/animation/TimedObjectsManager.h"
#include "game/ui/widgets/aspect/IPhoneXFix.h"
#include "game/ui/widgets/aspect/IphoneXCameraFix.h"
#include "game/ui/widgets/aspect/ScreenFix.h"
#include "game/ui/widgets/color/AnimatedFillScript.h"
#include "game/ui/widgets/color/AnimatedTextureOffset.h"
#include "game/ui/widgets/color/ColorAnimation.h"
#include "game/ui/widgets/color/SetMaterialColors.h"
#include "game/ui/widgets/color/TextColorAnimation.h"
#include "game/ui/widgets/color/VertexColorizer.h"
#include "game/ui/widgets/controls/SmartButton.h"
#include "game/ui/widgets/followers/Stalker.h"
#include "game/ui/widgets/followers/StalkerPopScript.h"
#include "game/ui/widgets/followers/StalkerScreen.h"
#include "game/ui/widgets/particles/BurstParticleController.h"
#include "game/ui/widgets/particles/Explode.h"
#include "game/ui/widgets/particles/ParticleScript.h"
#include "game/ui/widgets/particles/ParticleSeek.h"
#include "game/ui/widgets/particles/ParticleStarter.h"
#include "game/ui/widgets/particles/SetParticleShapeRadius.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// Supplies the two helpers below on top of the engine that EngineTest runs. They are static and
// keep nothing, so the only state the cases share through them is what the simulated engine holds.
class WidgetTest : public EngineTest {
protected:
    // T may be a base class: the text tests ask for SetTextCore while their YAML names
    // SetTextStyled or SetTextUI. The component may also sit on a child, as Pop does in the
    // StalkerPopScript test.
    template <class T>
    static Ref<T> Make(const std::string& yaml) {
        return Build(yaml)->GetComponentInChildren<T>();
    }

    // The listener keeps a reference to heard rather than a copy, so the vector has to exist
    // whenever the event fires. Values are appended in the order sent, repeats included, which the
    // comparisons with ElementsAre rely on.
    template <class T>
    static void Record(Event<T>& event, std::vector<T>& heard) {
        event.AddListener(Action<T>::Unowned([&heard](T value) { heard.push_back(value); }));
    }
};

// The object starts inactive, so one SetText has two results to show: the value put in place of
// [value], 7 giving "Wave 7", and the object made active.
TEST_F(WidgetTest, TextSetterFormatsAndShowsItsObject) {
    const auto setter =
        Make<SetTextCore>(R"({active: false, Text: {}, SetTextStyled: {stringFormat: "Wave [value]"}})");
    setter->SetText(7);
    EXPECT_EQ(setter->GetComponent<Text>()->GetText(), "Wave 7");
    EXPECT_TRUE(setter->IsActiveSelf());
}

// A language switch formats the remembered number again: 14000 under {0:N0} becomes "14.000" with
// the Spanish separator. This must happen for the hidden label too, but without the activation
// that an ordinary SetText brings with it.
TEST_F(WidgetTest, LanguageSwitchRewritesNumbersButShowsNoHiddenOne) {
    const auto hidden = Make<SetTextCore>(R"({Text: {}, SetTextStyled: {stringFormat: "{0:N0}"}})");
    const auto shown = Make<SetTextCore>(R"({Text: {}, SetTextStyled: {stringFormat: "{0:N0}"}})");
    hidden->SetText(14000);
    shown->SetText(14000);
    // Hiding comes after SetText because SetText activates its object; the other way round the
    // label would be visible again before the language changes.
    hidden->Hide();
    Localization::Get().SetLanguage("Spanish");
    EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_TRUE(shown->IsActiveSelf());
    EXPECT_EQ(shown->GetComponent<Text>()->GetText(), "14.000");
    EXPECT_EQ(hidden->GetComponent<Text>()->GetText(), "14.000");
}

// The format asks for argument {1} while SetText supplies a single value, number 0. One error is
// expected, and the setter must stop before it touches anything: the old text stays and the
// inactive object is not shown.
TEST_F(WidgetTest, FaultyFormatIsReportedAndChangesNothing) {
    const auto setter = Make<SetTextCore>(R"({active: false, Text: {text: old}, SetTextUI: {stringFormat: "%s {1}"}})");
    setter->SetText("new");
    EXPECT_EQ(simulation.TakeErrors().size(), 1u);
    EXPECT_EQ(setter->GetComponent<Text>()->GetText(), "old");
    EXPECT_FALSE(setter->IsActiveSelf());
}

// The unknown term must not displace menuSound, the one the Text began with. The language switch
// proves it, since the label can turn into "Sonido" only if the old term is still in use.
TEST_F(WidgetTest, LocalizedSetterFollowsTheLanguageAndIgnoresUnknownTerms) {
    const auto setter = Make<SetTextLocalized>("{Text: {term: menuSound}, SetTextLocalized: {}}");
    setter->SetTerm("noSuchTerm");
    Localization::Get().SetLanguage("Spanish");
    EXPECT_EQ(setter->GetComponent<Text>()->GetText(), "Sonido");
}

// The bar covers 10 to 20 and moves at 10 units a second. Redirecting it after 0.2 s keeps its
// speed and raises no second start event, so 0.4 s of movement leads from 10 to 14, a fill of (14
// - 10) / 10 = 0.4.
TEST_F(WidgetTest, FillBarMovesRedirectsAndMovesAgainAfterBeingHidden) {
    const auto bar = Make<UIFillbar>("{Image: {}, UIFillbar: {fill: ., range: [10, 20]}}");
    std::vector<float> starts;
    Record(bar->onFillAnimationStart, starts);
    bar->SetFill(10);
    bar->SetFill(15, 10);
    Wait(0.2);
    bar->SetFill(25, 10);
    Wait(0.2);
    EXPECT_EQ(starts.size(), 1u);

    // Hiding ends the move under way, and showing the bar does not resume it: after a whole second
    // the fill is still about 0.4. Had the move gone on, the bar would be full by now.
    bar->Hide();
    bar->Show();
    Wait(1);
    EXPECT_NEAR(bar->fill->fillAmount, 0.4f, 0.05f);
    // A move to the value the bar already has must not leave it believing that it is busy, or the
    // next call would be lost. That one aims at 25, beyond the range, and ends at a fill of
    // exactly 1.
    bar->SetFill(bar->fillCurrent, 10);
    bar->SetFill(25, 10);
    Wait(2);
    EXPECT_EQ(bar->fill->fillAmount, 1);
    EXPECT_FALSE(bar->IsAnimating());
}

// SetState reports only a change, so the second true is silent, while ResetToFalse reports even
// when nothing changes. The first reset therefore sends one false, and the last, coming from true,
// sends two: one for the change and one for the reset.
TEST_F(WidgetTest, MarkerReportsChangesAndEveryReset) {
    const auto marker = Make<ExclamationMarker>("ExclamationMarker: {}");
    std::vector<bool> heard;
    Record(marker->onStateChange, heard);
    marker->ResetToFalse();
    marker->SetState(true);
    marker->SetState(true);
    marker->ResetToFalse();
    EXPECT_THAT(heard, ElementsAre(false, true, false, false));
}

// The values arrive 2 s apart, too close together for the buffer to come to rest, so 3 and 5 are
// never reported. Only the latest value, 9, is sent, once, at some point in the 5 s of quiet that
// follow.
TEST_F(WidgetTest, ScoreBufferReportsABurstOnce) {
    const auto buffer = Make<ScoreBuffer>("ScoreBuffer: {}");
    std::vector<int> heard;
    Record(buffer->onRest, heard);
    for (int value : {3, 5, 9}) {
        buffer->SetValue(value);
        Wait(2);
    }
    EXPECT_TRUE(heard.empty());
    Wait(5);
    EXPECT_THAT(heard, ElementsAre(9));
}

// The presses fall at 0, 0.4 and 0.6 s. With a window of, say, 0.5 s the second is dropped and the
// third counts. If a dropped press restarted the window, the third would come only 0.2 s into it
// and the count would be 1.
TEST_F(WidgetTest, SmartButtonDropsClicksInsideItsWindowWithoutExtendingIt) {
    const auto button = Make<SmartButton>("{Image: {}, SmartButton: {}}");
    int clicks = 0;
    button->onClick.AddListener(button, [&] { ++clicks; });
    for (double pause : {0.4, 0.2, 0.0}) {
        button->Press();
        Wait(pause);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, NamesTheNearestAspectRatio) {
    using enum ScreenInfo::AspectRatioType;
    const std::pair<Vec2, ScreenInfo::AspectRatioType> cases[] = {{{1080, 1920}, Port_9x16},
                                                                  {{1536, 2048}, Port_3x4},
                                                                  {{1080, 2340}, Port_9x19_5},
                                                                  {{1920, 1080}, Port_4x5},
                                                                  {{1080, 0}, None}};
    for (const auto& [size, type] : cases) {
        Engine::Current().screenSize = size;
        EXPECT_EQ(ScreenInfo::AspectRatio(), type) << size.x << "x" << size.y;
    }
}

// Two fixes name the same ratio, and the expected scale of 2 shows that the first one wins; they
// are neither multiplied to 6 nor overwritten with 3. The test counts on the simulated screen
// starting out as 9x16.
TEST_F(WidgetTest, AspectFixIsUndoneOnAnotherShape) {
    const auto fix = Make<AspectRatioFix>(
        "AspectRatioFix: {scrollFixes: [{aspectRatio: Port_9x16, type: Scale, scale: 2},"
        " {aspectRatio: Port_9x16, type: Scale, scale: 3}]}");
    EXPECT_EQ(fix->Target().LocalScale(), Vec2(2));
    // 768 / 1024 is 3x4, for which the list has no fix. Hiding and showing makes the component
    // look at the screen again, and it must then return to scale 1 rather than keep the earlier 2.
    Engine::Current().screenSize = {768, 1024};
    fix->Hide();
    fix->Show();
    EXPECT_EQ(fix->Target().LocalScale(), Vec2(1));
}

// The curve is added to the resting scale, so a finished pulse ends at 1 + 1 = 2. The second pulse
// has to start although the first never finished, and from the resting scale: starting from the
// roughly 1.2 reached when it was hidden would end above 2.
TEST_F(WidgetTest, PulseRunsAgainAfterBeingHiddenHalfWay) {
    const auto pulse = Make<PulseEffect>("PulseEffect: {animationSpeed: 1, pulseCurve: [[0, 0], [1, 1]]}");
    pulse->Pulse();
    Wait(0.2);
    pulse->Hide();
    pulse->Show();
    pulse->Pulse();
    Wait(1.2);
    EXPECT_EQ(pulse->GetObject().LocalScale(), Vec2(2));
}

TEST_F(WidgetTest, ShakeOffsetsTheViewAndAlwaysComesBack) {
    const auto shakes = Make<CameraShakeArray>(
        "{Camera: {}, CameraShake: {}, CameraShakeArray: {cameraShake: .,"
        " array: [{name: Rare, shakeSpeed: 30, shakeAmount: 2, shakeDuration: 1}]}}");
    const Camera& camera = *shakes->GetComponent<Camera>();
    // The interrupted shake comes first, so the second pass also proves that cutting one short
    // does not block the next. In that pass 0.5 + 0.6 s outlasts the duration of 1 s, and the
    // offset returns to zero by itself.
    for (const bool interrupt : {true, false}) {
        shakes->Shake(0);
        Wait(0.5);
        EXPECT_NE(camera.viewOffset, Vec2(0));
        if (interrupt) shakes->Hide();
        shakes->Show();
        Wait(0.6);
        EXPECT_EQ(camera.viewOffset, Vec2(0));
    }
    // The array holds one entry, so index 1 lies past its end. That must be reported as one error.
    shakes->Shake(1);
    EXPECT_EQ(simulation.TakeErrors().size(), 1u);
}

TEST_F(WidgetTest, CurrencyFliesToItsCounterEvenAfterTheTargetIsFrozen) {
    const auto emitter = Make<UI_TargetedParticles>("extends: templates/hud/currency_particles");
    const Ref<Object> counter = Build("position: [8, 15]");
    emitter->PlayOverTime({0, -10}, counter, 20000);
    EXPECT_EQ(emitter->particles->rate, 50);
    Wait(0.3);
    EXPECT_FALSE(emitter->particles->Particles().empty());
    // The order matters: once the target is frozen, the particles need only its place, so the
    // counter can be destroyed while they are still in flight.
    emitter->FreezeTarget();
    counter->Destroy();
    // Well short of their lifetime, so they can only have died by arriving.
    Wait(1.8);
    EXPECT_FALSE(emitter->particles->IsPlaying());
}

// The list of bursts decides the numbers, not the 40 passed to Burst: 2 particles at once and 3
// more after 0.5 s make 5. The lifetime of 9 s keeps any of them from expiring before they are
// counted.
TEST_F(WidgetTest, BurstFollowsItsTimetable) {
    const auto starter = Make<ParticleStarter>(
        "{ParticleSystem: {lifetime: 9}, ParticleStarter: {particleSystem: .,"
        " emitBursts: [{emit: 2}, {delay: 0.5, emit: 3}]}}");
    starter->Burst(40);
    EXPECT_EQ(starter->GetComponent<ParticleSystem>()->Particles().size(), 2u);
    Wait(0.6);
    EXPECT_EQ(starter->GetComponent<ParticleSystem>()->Particles().size(), 5u);
}

// The target is at (5, -2). X is ignored, so the follower keeps its own 1, and Y may not go below
// 0, so it heads for 0 instead of -2. The distance left is one unit down, from 1 to 0.
TEST_F(WidgetTest, FollowerKeepsIgnoredAxesAndReportsArrival) {
    const auto stalker = Make<Stalker>("{position: [1, 1], Stalker: {ignore: [X, BelowY0]}}");
    stalker->Once();
    int arrivals = 0;
    stalker->onDone.AddListener(stalker, [&] { ++arrivals; });
    stalker->Stalk(Build("position: [5, -2]"));
    Wait(0.2);
    EXPECT_EQ(arrivals, 0);
    Wait(0.3);
    // Arrival is reported more than once while the follower stays at its goal, so a listener must
    // tolerate repeats. The position is compared with a margin because the follower stops near the
    // goal, not exactly on it.
    EXPECT_GT(arrivals, 1);
    EXPECT_EQ(stalker->Position().x, 1);
    EXPECT_NEAR(stalker->Position().y, 0, 0.11);
}

// A value inside [0.2, 0.8] is shown as it is, 0.5 staying 0.5, while 1.5 is held at the upper
// end, 0.8. Without a picture to show, Set hides the whole object.
TEST_F(WidgetTest, HealthBarIsCutWithinItsRangeAndHidesWithoutAPicture) {
    const auto bar =
        Make<AnimatedFillScript>("{SpriteRenderer: {}, AnimatedFillScript: {sprite: ., ySize: [0.2, 0.8]}}");
    bar->UpdateHealth(0.5f);
    EXPECT_FLOAT_EQ(bar->sprite->fill, 0.5f);
    bar->UpdateHealth(1.5f);
    EXPECT_FLOAT_EQ(bar->sprite->fill, 0.8f);
    bar->Set({}, {});
    EXPECT_FALSE(bar->IsActiveSelf());
}

TEST_F(WidgetTest, HighScoreKeepsItsBestAndHidesWithoutOne) {
    PreferencesController store;
    const auto best = Make<HighScore>("HighScore: {storedValue: Best}");
    std::vector<int> changes, downs;
    Record(best->onValueChanged, changes);
    Record(best->onValueDown, downs);
    // Nothing is stored under Best yet, so loading must hide the label and stay silent; a listener
    // would otherwise be told of a record that does not exist.
    best->SetSaveController(store);
    EXPECT_FALSE(best->IsActiveSelf());
    EXPECT_TRUE(changes.empty());

    // The 5 becomes the best and is stored. The 3 does not beat it, so it goes only to onValueDown
    // and the store keeps 5. Loading again sends the stored 5 to both events, which gives {5, 5}
    // and {3, 5}.
    best->SetValue(5);
    best->SetValue(3);
    EXPECT_EQ(store.GetInt("Best", 0), 5);
    best->SetSaveController(store);
    EXPECT_THAT(changes, ElementsAre(5, 5));
    EXPECT_THAT(downs, ElementsAre(3, 5));
    // The reset writes a 0 instead of removing the entry; reading with a default of -1 tells the
    // two apart.
    best->ResetStoredValue();
    EXPECT_EQ(store.GetInt("Best", -1), 0);
}

TEST_F(WidgetTest, GaugesKeepTheirFractionsInRange) {
    const auto round = Make<RoundFill>("{Image: {}, RoundFill: {fillImage: ., fillSpeed: 2}}");
    const Image& image = *round->GetComponent<Image>();
    // With true the ring runs towards its goal at fillSpeed: 2 a second for 0.25 s gives 0.5. It
    // must then stop at exactly 1. With false, as further down, the new value is there by the next
    // frame.
    round->SetProgress(1, true);
    Wait(0.25);
    EXPECT_NEAR(image.fillAmount, 0.5f, 0.05f);
    Wait(0.5);
    EXPECT_EQ(image.fillAmount, 1);
    round->SetProgress(0.2f, false);
    Frame();
    EXPECT_FLOAT_EQ(image.fillAmount, 0.2f);

    // Until a maximum is set the fraction is 0 instead of the result of a division by nothing.
    // After that 5 / 10 gives 0.5, and 15 / 10 is held at 1.
    const auto timer = Make<UITimer>("UITimer: {}");
    std::vector<float> fractions;
    Record(timer->onLerpChange, fractions);
    timer->SetCurrent(5);
    timer->SetMax(10);
    timer->SetCurrent(15);
    EXPECT_THAT(fractions, ElementsAre(0, 0.5f, 1));

    // The three layers squeeze their values into the visible part of the picture, from 0.2 to 0.6:
    // fill = 0.2 + value * 0.4. So 0 gives 0.2, 0.5 gives 0.4 and 1 gives 0.6.
    const auto gauge = Make<StatGaugeScript>(R"(
StatGaugeScript: {currentFill: Now, addedFill: Added, maxFill: Most, minimumFill: 0.2, maximumFill: 0.6}
children: {Now: {Image: {}}, Added: {Image: {}}, Most: {Image: {}}})");
    gauge->SetValues(0, 0.5f, 1);
    for (const auto& [layer, amount] : {std::pair{"Now", 0.2f}, {"Added", 0.4f}, {"Most", 0.6f}})
        EXPECT_FLOAT_EQ(gauge->GetObject().Find(layer)->GetComponent<Image>()->fillAmount, amount) << layer;

    const auto clock = Make<UI_Timer>("{Text: {}, SetTextStyled: {}, UI_Timer: {txtTimer: .}}");
    const Text& shown = *clock->GetComponent<Text>();
    // A time that has run out and one already past read the same. The 90 minutes afterwards check
    // that the clock leaves that state again when new time arrives.
    for (const TimeSpan left : {TimeSpan::Zero(), TimeSpan::FromMinutes(-1)}) {
        clock->HandleUpdate(left);
        EXPECT_EQ(shown.GetText(), "Ended");
    }
    clock->HandleUpdate(TimeSpan::FromMinutes(90));
    EXPECT_NE(shown.GetText(), "Ended");
}

// While the button shows, the displacement replaces the label's position, giving 30 and not 5 +
// 30. The original 5 has to be remembered for the way back. The widget watches the button by
// itself, so one frame must pass after the change.
TEST_F(WidgetTest, MoneyLabelMakesRoomWhileTheUpgradeButtonShows) {
    const Ref<Object> bar = Build(R"(
children:
  Upgrade: {active: false}
  Money: {position: [5, 0], MoneyVisualScript: {upgradeButton: Upgrade, displacement: [30, 0]}})");
    const Ref<Object> money = bar->Find("Money");
    for (const bool shown : {true, false}) {
        bar->Find("Upgrade")->SetActive(shown);
        Frame();
        EXPECT_EQ(money->AnchoredPosition(), Vec2(shown ? 30 : 5, 0));
    }
}

TEST_F(WidgetTest, TallScreenFixesReactOnlyToTheirShapes) {
    struct Case {
        Vec2 size;
        bool nearTrigger, aboveTrigger;
    };
    // Height over width is 2.17, 1.78 and 2.33. ScreenFix answers only to the first, being bound
    // to screens near one shape, while IPhoneXFix answers to the first and the third, so anything
    // taller counts as well. Its trigger hands setPosition to Mark.ShowAt, which is why the mark
    // appears at (3, 4).
    for (const auto& [size, nearTrigger, aboveTrigger] :
         {Case{{1125, 2436}, true, true}, Case{{1080, 1920}, false, false}, Case{{1080, 2520}, false, true}}) {
        Engine::Current().screenSize = size;
        const Ref<Object> fixes = Build(R"(
children:
  Mark: {active: false, ShowMe: {}}
  Fix: {ScreenFix: {}}
  PhoneFix: {IPhoneXFix: {setPosition: [3, 4], onARTrigger: Mark.ShowAt}})");
        Frame();
        EXPECT_EQ(fixes->Find("Fix")->GetComponent<ScreenFix>()->IsInUse(), nearTrigger) << size.y;
        EXPECT_EQ(fixes->Find("Mark")->IsActiveSelf(), aboveTrigger) << size.y;
        EXPECT_EQ(fixes->Find("Mark")->Position(), aboveTrigger ? Vec2(3, 4) : Vec2(0)) << size.y;
        fixes->Destroy();
    }

    // The camera looks again only when the window's size changes, or when told to.
    Engine::Current().screenSize = {1125, 2436};
    const auto fix = Make<IphoneXCameraFix>("{Camera: {orthographicSize: 10}, IphoneXCameraFix: {setSize: 20}}");
    Camera& camera = *fix->camera;
    Frame();
    EXPECT_EQ(camera.orthographicSize, 20);
    camera.orthographicSize = 10;
    Frame();
    EXPECT_EQ(camera.orthographicSize, 10);
    // Clearing resizeCheck is how the camera is told to look again. The size of 10 set by hand
    // survived the previous frame, and now gives way to setSize, 20.
    fix->resizeCheck = 0;
    Frame();
    EXPECT_EQ(camera.orthographicSize, 20);
}

TEST_F(WidgetTest, TextureOffsetWrapsAtTenKeepingItsSign) {
    const auto scroll = Make<AnimatedTextureOffset>("AnimatedTextureOffset: {value: [9.99, -9.99], speed: [1, -1]}");
    Wait(0.1);
    EXPECT_NEAR(scroll->value.x, 0.09f, 0.02f);
    EXPECT_NEAR(scroll->value.y, -0.09f, 0.02f);
}

// Both systems emit at the origin with speed 0 and radius 0, so any velocity seen later comes from
// the seeking. A distance is never below -1, so a dieDistance of -1 keeps a particle alive even on
// its target.
TEST_F(WidgetTest, SeekingParticlesDieOnTheTargetUnlessSpared) {
    const Ref<Object> scene = Build(R"(
children:
  Goal: {position: [10, 0]}
  Dying: {ParticleSystem: &system {lifetime: 9, speed: 0, radius: 0, space: World}, ParticleSeek: {particleSystem: ., target: Goal}}
  Spared: {ParticleSystem: *system, ParticleSeek: {particleSystem: ., target: Goal, dieDistance: -1}})");
    for (const char* name : {"Dying", "Spared"}) scene->Find(name)->GetComponent<ParticleSystem>()->Emit(1);
    Wait(0.5);
    // This is a reference to the system's own list, so the size read at the end is the current
    // one. The assertion has to come before spared[0], which would be invalid on an empty list.
    const auto& spared = scene->Find("Spared")->GetComponent<ParticleSystem>()->Particles();
    ASSERT_EQ(spared.size(), 1u);
    EXPECT_GT(spared[0].velocity.x, 4);
    Wait(2.5);
    EXPECT_TRUE(scene->Find("Dying")->GetComponent<ParticleSystem>()->Particles().empty());
    EXPECT_EQ(spared.size(), 1u);
}

// The objects are found and labelled under capitalised names after the first frame. A later rename
// reaches the label only with update: Always, and then as given, "renamed" without a capital.
TEST_F(WidgetTest, NameLabelIsCopiedOnceOrAlways) {
    const Ref<Object> labels = Build(R"(
children:
  big tower: {Text: {}, NameAsLabel: {}}
  small tower: {Text: {}, NameAsLabel: {update: Always}})");
    Frame();
    for (const auto& [name, always] : {std::pair{"Big Tower", false}, {"Small Tower", true}}) {
        const Ref<Object> label = labels->Find(name);
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->GetComponent<Text>()->GetText(), name);
        label->SetName("renamed");
        Frame();
        EXPECT_EQ(label->GetComponent<Text>()->GetText(), always ? "renamed" : name);
    }
}

// The goal and the camera both stand at the origin, so the goal is in the middle of the view,
// which is the middle of the canvas: (540, 960). The offset of 10 makes it (550, 960).
TEST_F(WidgetTest, ScreenFollowerAimsAtTheTargetsPlaceOnTheCanvas) {
    const Ref<Object> scene = Build(R"(
children:
  View: {Camera: {}}
  Goal: {}
  Canvas: {size: [1080, 1920]}
  Follower: {StalkerScreen: {target: Goal, rootCanvasRect: Canvas, offset: [10, 0]}})");
    EXPECT_EQ(scene->Find("Follower")->GetComponent<StalkerScreen>()->TargetPosition(), Vec2(550, 960));
}

TEST_F(WidgetTest, HidersWaitForTheEndOfTheFrame) {
    const Ref<Object> scene = Build(R"(
children:
  Hidden: {HideMe: {}}
  Kept: {HideMe: {onAwake: false}}
  Animated: {Animator: {}, AnimateMe: {animation: .}}
  Clip: {AnimationEvent: {}})");
    // HideMe acts while the scene is being built, so no frame is needed before this check. The
    // second object shows that onAwake: false turns that off.
    EXPECT_FALSE(scene->Find("Hidden")->IsActiveSelf());
    EXPECT_TRUE(scene->Find("Kept")->IsActiveSelf());

    const Ref<Object> animated = scene->Find("Animated");
    // Hide only asks for it: the object is still active directly after the call and goes by the
    // next frame. Code that hides a widget this way must not count on it being inactive at once.
    animated->GetComponent<AnimateMe>()->Hide();
    EXPECT_TRUE(animated->IsActiveSelf());
    Frame();
    EXPECT_FALSE(animated->IsActiveSelf());

    AnimationEvent& clip = *scene->Find("Clip")->GetComponent<AnimationEvent>();
    int closes = 0;
    clip.onClose.AddListener(scene, [&] { ++closes; });
    clip.Close();
    Frame();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(clip.IsActiveSelf());
}

// Star is the inactive prefab that Spawn takes its stars from. A spawned star is active and knows
// its controller, which it needs to get back to the pool on Deactivate.
TEST_F(WidgetTest, ExperienceStarsFlyAndGoBackToTheirPool) {
    const auto pool = Make<ExperienceParticleController>(R"(
ExperienceParticleController: {prefab: Star}
children:
  Star: {active: false, Stalker: {}, ExperienceStarScript: {stalker: .}}
  Goal: {position: [0, 1]})");
    const Ref<ExperienceStarScript> star = pool->Spawn({3, 1});
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->IsActiveSelf());
    EXPECT_EQ(star->controller, pool);
    star->SetTarget(pool->GetObject().Find("Goal"));
    Wait(1.2);
    // It stops within the follower's precision.
    EXPECT_NEAR(star->GetObject().Position().x, 0, 0.1f);
    star->Deactivate();
    EXPECT_FALSE(star->IsActiveSelf());
    EXPECT_EQ(pool->ActiveCount(), 0);
    // Getting the very same star again proves that it was returned to the pool and not replaced by
    // a new one.
    EXPECT_EQ(pool->Spawn({0, 0}), star);
}

TEST_F(WidgetTest, ColourSettersHandTheirColoursOn) {
    const Ref<Object> scene = Build(R"(
children:
  Road: {SetColor: {colorActive: "#ff0000", colorInactive: "#0000ff"}}
  Mesh: {Image: {}, VertexColorizer: {meshFilter: .}}
  Shader: {SetMaterialColors: {}})");
    std::vector<Color> heard;
    Record(scene->Find("Road")->GetComponent<SetColor>()->onSetColor, heard);
    // Making the road available sends colorActive, red, and unavailable sends colorInactive, blue.
    // The component paints nothing itself here; it passes the colour to its listeners.
    for (const bool available : {true, false}) scene->Find("Road")->GetComponent<SetColor>()->SetActive(available);
    EXPECT_THAT(heard, ElementsAre(Color::Hex(0xff0000), Color::Hex(0x0000ff)));

    VertexColorizer& mesh = *scene->Find("Mesh")->GetComponent<VertexColorizer>();
    mesh.SetColor(Color::Black());
    EXPECT_EQ(scene->Find("Mesh")->GetComponent<Image>()->tint, Color::Black());
    EXPECT_EQ(mesh.PrevColor(), Color::Black());

    SetMaterialColors& shader = *scene->Find("Shader")->GetComponent<SetMaterialColors>();
    shader.SetColor("_Color", Color::Black());
    EXPECT_EQ(shader.setColors.GetMaterial().colors.At("_Color"), Color::Black());
}

TEST_F(WidgetTest, EffectStartersPlayWhereTheyAreToldAndOneShotsGo) {
    const Ref<Object> scene = Build(R"(
children:
  Effect: {ParticleSystem: {lifetime: 9, burst: 3}}
  Starter: {BurstParticleController: {control: Effect}}
  Emitter: {ParticleSystem: {}, SetParticleShapeRadius: {system: .}}
  Spark: {ParticleScript: {}})");
    const Ref<Object> effect = scene->Find("Effect");
    // The effect has a burst of its own but must not play before the starter says so. Queue keeps
    // the place, and by the next frame the effect has been moved there and started, in that order
    // as far as a viewer can tell.
    EXPECT_FALSE(effect->GetComponent<ParticleSystem>()->IsPlaying());
    scene->Find("Starter")->GetComponent<BurstParticleController>()->Queue(Vec2(4, 2));
    Frame();
    EXPECT_EQ(effect->Position(), Vec2(4, 2));
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->IsPlaying());

    SetParticleShapeRadius& shape = *scene->Find("Emitter")->GetComponent<SetParticleShapeRadius>();
    shape.SetRadius(3);
    shape.SetRadiusThickness(0.5f);
    EXPECT_EQ(scene->Find("Emitter")->GetComponent<ParticleSystem>()->radius, 3);
    EXPECT_EQ(scene->Find("Emitter")->GetComponent<ParticleSystem>()->radiusThickness, 0.5f);

    // The spark removes its own object: it is still there after 0.1 s and gone 0.2 s later. It is
    // looked up by name both times, since a reference taken earlier would say less about the
    // scene.
    Wait(0.1);
    EXPECT_TRUE(scene->Find("Spark"));
    Wait(0.2);
    EXPECT_FALSE(scene->Find("Spark"));
}

// These widgets lack something they would normally have, such as a curve, a target, a picture or a
// list, or have a speed or duration of 0. The calls must return and leave sensible states: the
// label keeps its term, the pulse its scale of 1, and the spring with speed 0 stays where it is.
TEST_F(WidgetTest, FaultyContentIsSurvived) {
    const Ref<Object> scene = Build(R"(
children:
  Label: {Text: {term: menuSound}, SetTextLocalized: {}}
  Drifters: {TimedObjectsManager: {spawnPos: .}}
  Pulse: {PulseEffect: {animationSpeed: 1, pulseCurve: []}}
  Tint: {Image: {}, ColorAnimation: {renderer: ., animationCurve: []}}
  Swarm: {ParticleSystem: {lifetime: 9, speed: 0, radius: 0, space: World}, ParticleSeek: {particleSystem: ., dieDistance: -1}}
  Goal: {position: [4, 0]}
  Spring: {Stalker: {movementType: SmoothDamp, speed: 0}}
  Pop: {StalkerPopScript: {target: Goal, timeLife: 0}}
  View: {Camera: {}, CameraShake: {}}
  Bar: {SpriteRenderer: {}, AnimatedFillScript: {sprite: .}})");
    scene->Find("Label")->GetComponent<SetTextLocalized>()->SetText(nullptr);
    scene->Find("Drifters")->GetComponent<TimedObjectsManager>()->NewTimedObject();
    scene->Find("Pulse")->GetComponent<PulseEffect>()->Pulse();
    scene->Find("Tint")->GetComponent<ColorAnimation>()->StartAnim();
    scene->Find("Swarm")->GetComponent<ParticleSystem>()->Emit(1);
    Stalker& spring = *scene->Find("Spring")->GetComponent<Stalker>();
    spring.Once();
    spring.Stalk(scene->Find("Goal"));
    scene->Find("View")->GetComponent<CameraShake>()->StopShake();
    scene->Find("Bar")->GetComponent<AnimatedFillScript>()->Setup();
    Wait(0.2);

    EXPECT_EQ(scene->Find("Label")->GetComponent<Text>()->GetText(), "Sound");
    EXPECT_EQ(scene->Find("Pulse")->LocalScale(), Vec2(1));
    EXPECT_EQ(spring.Position(), Vec2(0));
    // A life of 0 means no time to travel, so the follower is on its target straight away instead
    // of dividing by its duration.
    EXPECT_EQ(scene->Find("Pop")->Position(), Vec2(4, 0));
    EXPECT_EQ(scene->Find("View")->GetComponent<Camera>()->viewOffset, Vec2(0));
    // A particle that sits on its target has no way to go, and goes nowhere.
    scene->Find("Swarm")->GetComponent<ParticleSeek>()->target = scene->Find("Swarm");
    Wait(0.2);
    const auto particles = scene->Find("Swarm")->GetComponent<ParticleSystem>()->Particles();
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_EQ(particles[0].velocity, Vec2(0));
}

TEST_F(WidgetTest, WarningAndLevelRelaysPassTheirValuesOn) {
    const auto bar = Make<TimerBarScript>(
        "{active: false, Animator: {controller: {parameters: {Warning: false}, states: {Calm: {}}}}, TimerBarScript: "
        "{}}");
    const Animator& animator = *bar->GetComponent<Animator>();
    // A hidden bar ignores the warning, so its animator keeps the old value. The caller has to
    // send it again once the bar is shown.
    bar->SetBool(true);
    EXPECT_FALSE(animator.GetBool("Warning"));
    bar->Show();
    bar->SetBool(true);
    EXPECT_TRUE(animator.GetBool("Warning"));

    const auto level = Make<LevelUIController>("LevelUIController: {}");
    std::vector<int> levels;
    Record(level->onLevelChange, levels);
    level->UpdateLevel(4);
    EXPECT_THAT(levels, ElementsAre(4));
    level->ReceivePremiumCurrency();
    EXPECT_TRUE(simulation.LogHolds("ReceivePremiumCurrency was called"));
}

// The pointer stays hidden after the script's object is destroyed, since the script does not bring
// it back when it goes.
TEST_F(WidgetTest, CursorHandHidesTheDesktopPointerForGood) {
    EXPECT_TRUE(Engine::Current().showSystemCursor);
    Make<CursorHandScript>("{CursorHandScript: {}}")->GetObject().Destroy();
    Wait(0.1);
    EXPECT_FALSE(Engine::Current().showSystemCursor);
}

// A density of 0 still gives a usable threshold of 5 pixels. Above that it grows in step: 720 is
// 3.6 times 200, and the threshold goes from 6 to 22.
TEST_F(WidgetTest, DragThresholdGrowsWithTheDensity) {
    const auto scaler = Make<DPIDragThreshold>("{PointerModule: {}, DPIDragThreshold: {eventSystem: .}}");
    for (const auto& [dpi, pixels] : {std::pair{0.0f, 5}, {200.0f, 6}, {720.0f, 22}}) {
        Engine::Current().dpi = dpi;
        scaler->UpdateNow();
        EXPECT_EQ(PointerModule::Current()->dragThreshold, pixels);
    }
}

// Only changes are reported: the second false is silent, so the calls false, false, true are heard
// as "dn".
TEST_F(WidgetTest, EventingButtonTellsWhenItIsDisabledAndAtRest) {
    const auto button = Make<EventingButton>("{Image: {}, EventingButton: {}}");
    std::string heard;
    button->onNormal.AddListener(button, [&] { heard += 'n'; });
    button->onDisabled.AddListener(button, [&] { heard += 'd'; });
    for (const bool interactable : {false, false, true}) button->SetInteractable(interactable);
    EXPECT_EQ(heard, "dn");
}

// The second text comes 0.8 s into the first fade and starts it afresh, so the label is still
// visible at 1.6 s. Only the second fade finishes, by 2.0 s, which is why whenDone counts 1 and
// not 2.
TEST_F(WidgetTest, NewTextRestartsItsFadeWhichHidesItInTheEnd) {
    const auto text = Make<TextColorAnimation>("{active: false, TextColorAnimation: {hideWhenDone: true}}");
    int fades = 0;
    text->whenDone.AddListener(text, [&] { ++fades; });
    for (int value : {1, 2}) {
        text->SetText(value);
        Wait(0.8);
        EXPECT_TRUE(text->IsActiveSelf());
    }
    Wait(0.4);
    EXPECT_FALSE(text->IsActiveSelf());
    EXPECT_EQ(fades, 1);
}

// The second StartAnim takes over from the first without new colours, and half a second later the
// picture is half way from black to white. Stop has to end both: a tween left running would lift
// the colour off black during the last second.
TEST_F(WidgetTest, ColourEasesAndStopEndsEveryTween) {
    const auto tween = Make<ColorAnimation>("{Image: {}, ColorAnimation: {renderer: .}}");
    const Color& shown = tween->GetComponent<Image>()->color;
    tween->StartAnim(Color::Black(), Color::White());
    tween->StartAnim();
    Wait(0.5);
    EXPECT_NEAR(shown.r, 0.5f, 0.05f);
    tween->Stop(Color::Black());
    Wait(1);
    EXPECT_EQ(shown.r, 0);
}

// Equal ends in the ranges, [2, 2] and [0.5, 0.5], take the chance out of the movement, so the end
// position and scale can be compared exactly. The first call uses Second and the next one First,
// so the list does not start with its first entry.
TEST_F(WidgetTest, TimedObjectsDriftOffInTurn) {
    const auto manager = Make<TimedObjectsManager>(R"(
TimedObjectsManager: {spawnPos: ., animatedObjects: [First, Second]}
children:
  First: &drifter {AnimateRandomly: {distanceX: [2, 2], scaling: [0.5, 0.5]}}
  Second: *drifter)");
    for (const char* name : {"Second", "First"}) {
        const Ref<Object> drifter = manager->GetObject().Find(name);
        manager->NewTimedObject();
        EXPECT_TRUE(drifter->IsActiveSelf());
        Wait(1.2);
        EXPECT_FALSE(drifter->IsActiveSelf());
        EXPECT_EQ(drifter->Position(), Vec2(2, 0));
        EXPECT_EQ(drifter->LocalScale(), Vec2(0.5f));
    }
}

// The way is 8 units long and takes 0.5 s, so after 0.25 s the object must be at 4. Once the time
// is up it has to stay at exactly 8 instead of running past.
TEST_F(WidgetTest, PopIsHalfWayAtHalfTimeAndThenStaysOnItsTarget) {
    const auto pop = Make<StalkerPopScript>(
        "children: {Goal: {position: [8, 0]}, Pop: {StalkerPopScript: {target: Goal, timeLife: 0.5}}}");
    Wait(0.25);
    EXPECT_NEAR(pop->GetObject().Position().x, 4, 0.01);
    Wait(1);
    EXPECT_EQ(pop->GetObject().Position(), Vec2(8, 0));
}

TEST_F(WidgetTest, QueuedBurstsGoOffAtTheirOwnPlaces) {
    const auto starter = Make<ParticleStarter>(
        "{ParticleSystem: {lifetime: 9, speed: 0, radius: 0, space: World},"
        " ParticleStarter: {particleSystem: ., justPlay: false, burstAmount: 1}}");
    // Both bursts are asked for before a frame passes, so their places must be queued separately;
    // one remembered place would put both particles at -5. World space and speed 0 keep them where
    // they were emitted.
    for (const float x : {3.0f, -5.0f}) starter->Burst(Vec2(x, 0));
    Wait(0.1);
    std::vector<float> places;
    for (const Particle& each : starter->GetComponent<ParticleSystem>()->Particles()) places.push_back(each.position.x);
    EXPECT_THAT(places, ElementsAre(3, -5));
}

// Near is 1 away, inside the radius of 2, and is thrown outwards from 1 to 2. Far is 3 away and
// must not move at all. The inactive flash has to be switched on by the explosion.
TEST_F(WidgetTest, ExplosionThrowsOnlyWhatIsWithinItsRadius) {
    const Ref<Object> blast = Build(R"(
Explode: {autoStart: true, explosionForce: 2, explosionRadius: 2, rigidBodies: [Near, Far], particles: [Flash]}
children: {Near: {position: [1, 0]}, Far: {position: [0, 3]}, Flash: {active: false}})");
    Wait(1.2);
    EXPECT_TRUE(blast->Find("Flash")->IsActiveSelf());
    EXPECT_EQ(blast->Find("Near")->Position(), Vec2(2, 0));
    EXPECT_EQ(blast->Find("Far")->Position(), Vec2(0, 3));
}

TEST(AnimatedGradientTest, DropsTheLastKeyWhenTheOneBeforeItArrives) {
    AnimatedGradient flow;
    for (float time : {1.0f, 0.98f, 0.95f, 0.2f}) flow.Add({}, time);
    // The keys move to 1.1, 1.08, 1.05 and 0.3. The last one goes while the one before it has
    // reached 1: 1.1 goes because of 1.08, and 1.08 because of 1.05. Then 1.05 stays, since 0.3 is
    // still on its way and the colours between need both.
    flow.Move(0.1f);
    ASSERT_EQ(flow.gradient.keys.size(), 2u);
    EXPECT_FLOAT_EQ(flow.gradient.keys[0].time, 0.3f);
    EXPECT_FLOAT_EQ(flow.gradient.keys[1].time, 1.05f);
    // Far beyond the end one key is left, held at 1, so the gradient never runs empty.
    flow.Move(5);
    flow.Move(5);
    ASSERT_EQ(flow.gradient.keys.size(), 1u);
    EXPECT_EQ(flow.gradient.keys[0].time, 1);
}

}  // namespace
}  // namespace game
