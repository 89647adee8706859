/*
 * Drives the battle's on-screen controls in a simulated window and checks where they sit, what
 * they say and what a press does. A test usually calls SkipTutorialAndOffer first, then acts
 * through a Play script, a simulated tap or a direct call on one of the hub's parts, lets frames
 * pass with Wait or Frame, and reads the objects, settings or sounds that result. Layout follows
 * Engine::Current().screenSize and wording follows Localization::Get(), both reached globally
 * rather than through the fixture, so a test sets them and then gives the screen time to follow.
 * Where a check could pass because nothing was shown, a second one confirms that the expected
 * texts or buttons were there.
 */
#include <map>
#include <regex>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/input/InputState.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "game/base/BaseGameController.h"
#include "game/base/identity/CardRarity.h"
#include "game/base/identity/TowerType.h"
#include "game/base/ui/SetTextCore.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/creeps/EnemyVisual.h"
#include "game/battle/stage/display/GoalUI.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/device/HapticController.h"
#include "game/services/notifications/NotificationController.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/FoldOutMenuUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/PressRefusal.h"
#include "game/ui/hud/RefusedPress.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/hud/TopUIGroup.h"
#include "game/ui/input/WorldPosFromClick.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "platform/Services.h"
#include "support/SkipTutorial.h"
#include "support/SmallTexts.h"

namespace game {
namespace {

// Holds no state of its own. Each helper looks its object up at every call, so after Relaunch a
// test gets the current hub by calling again rather than by keeping an earlier reference.
class HudTest : public GameTest {
protected:
    // The same object as WholeHub, seen through the base that PartsOf is given here. It
    // dereferences the current hub, so the game must have been launched before the call.
    static BaseGameController& Hub() { return *HubControls::Current(); }
    // The whole hub. Its declaration is enough to hand it to Initialize; a test that uses it includes its header.
    static GameController& WholeHub() { return *HubControls::Current(); }
    // The engine's own mixer, below AudioController: it tells what is really playing, where the
    // controller tells what the settings allow.
    static Audio& Mixer() { return Engine::Current().GetAudio(); }
};

// Runs the same checks on three window shapes, width to height about 0.56, 0.75 and 0.46, because
// a layout that fits one may crowd or clip on another.
TEST_F(HudTest, EveryButtonIsWholeOnTheScreenAndClearOfTheOthers) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(768, 1024), Vec2(450, 975)}) {
        SkipTutorialAndOffer(simulation);
        Engine::Current().screenSize = size;
        // The layout answers a new size in the frames that follow, so the buttons are gathered
        // only after this pause.
        Wait(0.5);
        const auto buttons = playtest::Sight::Tappables();
        // None is covered by another, or it would not be tappable.
        for (const char* name : {"Buy", "ShopButton", "CardsButton", "MenuButton", "Goal"})
            EXPECT_TRUE(algo::AnyOf(buttons, [&](const Ref<Object>& button) { return button->Name() == name; }))
                << name << " at " << size.x << "x" << size.y;
        // A rectangle equals its intersection with the view only when it lies wholly inside: one
        // from 0 to 2 in a view ending at 1 would come back as 0 to 1 and fail. The inner loop
        // compares every pair of buttons, leaving out a button against itself.
        for (const Ref<Object>& button : buttons) {
            const Rect rect = button->WorldRect();
            EXPECT_EQ(rect.Intersection(Camera::MainView()), rect) << button->Path();
            for (const Ref<Object>& other : buttons)
                EXPECT_TRUE(other == button || !rect.Overlaps(other->WorldRect())) << button->Path() << other->Path();
        }
        // Texts need only be whole on the screen. They are not held apart from each other or from
        // the buttons, since a button's caption lies on its button.
        for (const Ref<Object>& text : playtest::Sight::Visible([](Object& o) { return o.GetComponent<Text>(); }))
            EXPECT_EQ(text->WorldRect().Intersection(Camera::MainView()), text->WorldRect()) << text->Path();
    }
}

// A phone's notch and home bar: everything to tap or read keeps clear of them, and the art still fills the screen.
TEST_F(HudTest, OnAPhoneWithANotchNothingToTapOrReadIsUnderIt) {
    SkipTutorialAndOffer(simulation);
    // Size and insets are both in window pixels. A side that is not named keeps its default inset.
    struct Phone {
        Vec2 size;
        Insets insets;
    };
    for (const Phone& phone : {Phone{{1170, 2532}, {.top = 141, .bottom = 102}}, Phone{{1080, 2340}, {.top = 96}},
                               Phone{{540, 960}, {.top = 60, .bottom = 40}}}) {
        Engine::Current().screenSize = phone.size;
        Engine::Current().safeInsets = phone.insets;
        Wait(0.5);
        // Heights count from the bottom of the window, so the bottom inset raises the lower edge
        // and the top inset lowers the upper one. For the first phone that leaves 102 to 2532 -
        // 141 = 2391.
        const Rect safe{{0, phone.insets.bottom}, {phone.size.x, phone.size.y - phone.insets.top}};
        // Insets are in pixels while objects report world units, so both corners are converted
        // before they are compared.
        const auto onScreen = [](const Object& object) {
            const Rect world = object.WorldRect();
            return Rect{WorldToScreen(world.min), WorldToScreen(world.max)};
        };
        // Half a pixel of slack absorbs rounding in the conversion. Left and right are held to the
        // window's own edges, as the safe area is narrowed only from above and below.
        const auto inside = [&](const Rect& rect) {
            return rect.min.y >= safe.min.y - 0.5f && rect.max.y <= safe.max.y + 0.5f && rect.min.x >= -0.5f &&
                   rect.max.x <= phone.size.x + 0.5f;
        };
        // The named buttons are looked for again on each phone, so the loop over the tappable ones
        // cannot pass with a main button missing.
        const auto buttons = playtest::Sight::Tappables();
        for (const char* name : {"Buy", "ShopButton", "CardsButton", "MenuButton", "Goal"})
            EXPECT_TRUE(algo::AnyOf(buttons, [&](const Ref<Object>& button) { return button->Name() == name; }))
                << name << " at " << phone.size.x << "x" << phone.size.y;
        for (const Ref<Object>& button : buttons) EXPECT_TRUE(inside(onScreen(*button))) << button->Path();
        // A text component with nothing written in it has nothing to read, so it may lie under an
        // inset.
        for (const Ref<Object>& text : playtest::Sight::Visible([](Object& o) {
                 const Ref<Text> text = o.GetComponent<Text>();
                 return text && !text->PlainText().empty();
             }))
            EXPECT_TRUE(inside(onScreen(*text))) << text->Path();
        // Compares the camera's view with the world area between the window's two corners, over
        // the full height and not just the safe part. Insets that moved the view beyond that area
        // would fail here.
        EXPECT_EQ(Camera::MainView().Intersection(Rect{ScreenToWorld({0, 0}), ScreenToWorld(phone.size)}),
                  Camera::MainView());
    }
    // The insets are kept by the engine, not by this test, so they go back to their defaults after
    // the last phone.
    Engine::Current().safeInsets = {};
}

// At a phone's width of 360 page pixels, 1080 pixels at three to one, no text of the battle, its menu, a boost's
// screen, the collection or the shop is smaller than 11 page pixels, in either language.
TEST_F(HudTest, EveryTextIsLargeEnoughToReadOnANarrowPhone) {
    SkipTutorialAndOffer(simulation);
    Engine::Current().screenSize = {1080, 2340};
    // Gathers the texts met across all screens and both languages. The check after the loops reads
    // it to show that the size check had something to measure.
    std::set<std::string> seen;
    for (const char* language : {"English", "Spanish"}) {
        Localization::Get().SetLanguage(language);
        // The empty name stands for the battle itself, which needs neither a tap to open it nor a
        // back to leave it.
        for (const char* screen : {"", "MenuButton", "Boosts/MoneyButton", "CardsButton", "ShopButton"}) {
            if (*screen) Play(std::string("tap ") + screen);
            Wait(1.5);
            EXPECT_THAT(testing_support::TextsTooSmallOnANarrowPhone(seen), testing::IsEmpty())
                << (*screen ? screen : "the battle") << " in " << language;
            // Returns to the battle, where the next screen's button can be tapped.
            if (*screen) Play("back\nwait 1");
        }
    }
    // The bar's caption and the menu's switches were among them.
    for (const char* text : {"Island progress", "Progreso de la isla", "Sound"})
        EXPECT_TRUE(seen.contains(text)) << text;
}

// From the wave that opens them, the boosts' buttons on the bottom bar are readable at a phone's width of 360 page
// pixels in either language, their longer Spanish names too.
TEST_F(HudTest, TheBoostButtonsAreReadableOnANarrowPhone) {
    SkipTutorialAndOffer(simulation);
    // The battle shows the boosts' buttons from its next start.
    PartsOf(Hub()).playerController->SetWave(12);
    Relaunch();
    // Set after the relaunch, so the size applies to the battle that now has the boosts' buttons.
    Engine::Current().screenSize = {1080, 2340};
    std::set<std::string> seen;
    for (const char* language : {"English", "Spanish"}) {
        Localization::Get().SetLanguage(language);
        Wait(1);
        EXPECT_THAT(testing_support::TextsTooSmallOnANarrowPhone(seen), testing::IsEmpty()) << language;
    }
    // An empty list of small texts would also come from a bar without the buttons, so their names
    // must have been seen in both languages.
    for (const char* text : {"Coins x2", "Speed x2", "Monedas x2", "Rapidez x2"})
        EXPECT_TRUE(seen.contains(text)) << text;
}

// A taller window shows more sea, but above the island: the stash stays just over the bottom bar, whose height
// follows the window's width.
TEST_F(HudTest, TheStashKeepsToTheBottomBarOnTallWindows) {
    SkipTutorialAndOffer(simulation);
    // Gives the tray's height on screen as a share of the window's width, which makes windows of
    // different sizes comparable. A tray 108 pixels up in a window 540 wide gives 0.2, and in one
    // 450 wide it would have to stand at 90 to match.
    const auto trayHeight = [&](Vec2 size) {
        Engine::Current().screenSize = size;
        Wait(0.2);
        return WorldToScreen(playtest::Sight::Find("Tray")->Position()).y / size.x;
    };
    // The 9 to 16 window is the reference. The sizes below are taller for their width, 2 to about
    // 2.17 against 1.78, and may differ by 0.01 of the width, 4.5 pixels at 450.
    const float designed = trayHeight({540, 960});
    for (const Vec2 size : {Vec2(450, 975), Vec2(390, 844), Vec2(500, 1000)})
        EXPECT_NEAR(trayHeight(size), designed, 0.01) << size.x << "x" << size.y;
}

// The label is found by the words it shows, and must lie wholly within the bar it explains, not
// merely near it.
TEST_F(HudTest, TheIslandBarSaysWhatItMeasures) {
    SkipTutorialAndOffer(simulation);
    const Ref<Object> label = playtest::Sight::Find("\"Island progress\"");
    ASSERT_TRUE(label);
    const Rect bar = playtest::Sight::Find("TopBar/Progress")->WorldRect();
    EXPECT_EQ(label->WorldRect().Intersection(bar), label->WorldRect());
}

// Works the switches through the menu, checks the effect in the running game, then starts the game
// again to see what was kept.
TEST_F(HudTest, SwitchesAndLanguageApplyAtOnceAndPersist) {
    SkipTutorialAndOffer(simulation);
    // Read before the switch is tapped, because the test relies on the setting being flipped and
    // not on which way it began.
    const bool notifications = PartsOf(Hub()).notifications->NotificationsEnabled();
    Play(R"(tap MenuButton
            wait 0.5
            tap Switches/Sound
            tap Switches/Music
            tap Switches/Notifications
            tap Panel/Language
            wait 0.5
            tap Languages/Spanish
            expect "Idioma"
            expect-no Panel/Haptics)");
    // The music stops at once, without a restart.
    EXPECT_FALSE(Mixer().IsPlaylistPlaying());
    // A device without vibration hides its switch, which keeps its place all the same.
    Find<FoldOutMenuUIController>()->ToggleHapticFeedback();

    // From here on the settings can only come from what was saved. The parts are fetched anew
    // through Hub(), as the game has been started again.
    Relaunch();
    EXPECT_FALSE(PartsOf(Hub()).hapticController->HapticEnabled());
    EXPECT_FALSE(PartsOf(*AppController::Instance()).audioController->AudioEnabled());
    EXPECT_FALSE(Mixer().IsPlaylistPlaying());
    EXPECT_NE(PartsOf(Hub()).notifications->NotificationsEnabled(), notifications);
    // The Spanish title shows that the language was kept. Music then starts while the sound switch
    // is still off, so neither switch governs the other.
    Play("expect \"Menú\"\ntap MenuButton\nwait 0.5\ntap Switches/Music");
    EXPECT_TRUE(Mixer().IsPlaylistPlaying());
}

// A new player reads the device's language from the first screen on, and keeps a language chosen in the menu
// over the device's at the next start.
TEST_F(HudTest, ANewPlayerReadsTheDevicesLanguageUntilChoosingAnother) {
    // The order matters: the simulation is opened first, the device's language is set on the
    // platform, and only then does the game launch and read it.
    const auto launchOnADeviceIn = [this](const char* language) {
        simulation.Open();
        platform::Get().app.systemLanguage = language;
        Launch();
    };
    // The tutorial is not skipped, so the very first screen is the one read. The device's language
    // is also saved as the current one before the player chooses anything.
    launchOnADeviceIn("Spanish");
    Play(R"(expect "Progreso de la isla"
            expect-saved currentLanguage Spanish
            tap MenuButton
            wait 0.5
            tap Panel/Language
            wait 0.5
            tap Languages/English
            expect "Island progress")");
    simulation.Quit();
    // The device still speaks Spanish, so only the saved choice can account for the English text.
    launchOnADeviceIn("Spanish");
    Play("expect \"Island progress\"\nexpect-no \"Progreso de la isla\"");
}

// Covers two kinds of locked place: a button's socket on the bars, in English, and a stash slot
// over the island, in Spanish.
TEST_F(HudTest, APressOnWhatIsLockedShakesItAndSaysWhyInBothLanguages) {
    SkipTutorialAndOffer(simulation);
    Wait(0.5);
    // Takes the first tappable socket, whichever it is. The table of reasons below therefore has a
    // line for each one that may turn up.
    const auto tappable = playtest::Sight::Tappables();
    const auto found = algo::FindIf(tappable, [](const Ref<Object>& o) { return o->Name().ends_with("Socket"); });
    ASSERT_NE(found, tappable.end()) << playtest::Sight::Describe();
    const Ref<Object>& socket = *found;
    // Used twice: to measure how far the shake swings, and to see that it ends exactly where it
    // began.
    const Vec2 resting = socket->AnchoredPosition();
    // The declined sound has not played yet, so the one heard below is this press's.
    ASSERT_FALSE(simulation.LogHolds("sfx_no_stash_spots"));
    simulation.Tap(playtest::Sight::PointOf(*socket));
    // Keeps the widest distance over ten frames, since any single frame might catch the socket as
    // it passes its resting place.
    float swing = 0;
    for (int frame = 0; frame < 10; ++frame, Frame())
        swing = std::max(swing, glm::distance(socket->AnchoredPosition(), resting));
    EXPECT_GT(swing, 5);
    // Each place names what opens its button.
    const std::map<std::string, std::string> opener = {{"MapSocket", "Opens at wave 11."},
                                                       {"ShopSocket", "Opens at wave 13."},
                                                       {"CardsSocket", "Opens at wave 13."},
                                                       {"MoneySocket", "Opens at wave 9."},
                                                       {"SpeedSocket", "Opens at wave 9."}};
    // Stops with the socket's name if the table lacks it, before at() would throw.
    ASSERT_TRUE(opener.contains(socket->Name())) << socket->Name();
    const std::string& why = opener.at(socket->Name());
    Play(fmt::format("expect \"{}\"", why));
    EXPECT_TRUE(simulation.LogHolds("sfx_no_stash_spots"));
    Play("wait 0.5");
    // Equality is exact, so a shake that left even a small offset behind, to build up over many
    // presses, would fail.
    EXPECT_EQ(socket->AnchoredPosition(), resting);
    // The reason must also go away by itself, without another press.
    Play(fmt::format("wait 2\nexpect-no \"{}\"", why));

    Localization::Get().SetLanguage("Spanish");
    // The stash is searched for a slot that is still locked; without one there would be nothing to
    // refuse, so the test stops there.
    const auto& stash = PartsOf(Hub()).stageActive->spots->spotsStash;
    const auto locked = algo::FindIf(stash, [](const auto& spot) { return !spot->isUnlocked; });
    ASSERT_NE(locked, stash.end());
    const Vec2 slot = (*locked)->Position();
    simulation.Tap(WorldToScreen(slot));
    Play("expect \"Mejora la carta Almacén para abrir este hueco.\"\nwait 1");
    // The refused tap must neither open the slot nor leave it displaced once its answer is over.
    EXPECT_FALSE((*locked)->isUnlocked);
    EXPECT_EQ((*locked)->Position(), slot);
}

// The boosts open once the first lessons are done and enough waves are cleared: their places say what is missing.
TEST_F(HudTest, TheBoostPlacesNameTheLessonsOrTheWaveThatOpensThem) {
    SkipTutorialAndOffer(simulation);
    // Read from the settings, so the cases and the wording follow the game's balance instead of a
    // number fixed here.
    const int opening = PartsOf(Hub()).gameSettings->adSettings->waveUnlockBoosters;
    const std::string lessons = "Opens once the first lessons are done.";
    // The setting counts cleared waves while the line names the wave being played. At 8 the line
    // says wave 9, which is reached once eight are cleared.
    const std::string wave = fmt::format("Opens at wave {}.", opening + 1);
    // The line is held by reference, so the two strings above must outlive every case.
    struct Case {
        bool lessonsDone;
        int wavesCleared;
        const std::string& line;
    };
    // Unfinished lessons are named first, even when enough waves are cleared. With the lessons
    // done, opening - 1 is the last count that still refuses.
    for (const Case& each :
         {Case{false, 0, lessons}, Case{false, opening, lessons}, Case{true, 0, wave}, Case{true, opening - 1, wave}}) {
        SCOPED_TRACE(fmt::format("lessons done {}, waves cleared {}", each.lessonsDone, each.wavesCleared));
        PartsOf(Hub()).tutorialController->EditState().completedFirstSteps = each.lessonsDone;
        PartsOf(Hub()).achievements->SetCountWavesCleared(each.wavesCleared);
        for (const char* place : {"MoneySocket", "SpeedSocket"}) {
            // Refuse is called directly, so the answer is checked without depending on a tap
            // reaching the socket. The wait of 3 afterwards lets the line vanish; otherwise it
            // could satisfy the next expectation, which often wants the same words.
            playtest::Sight::Find(place)->GetComponent<RefusedPress>()->Refuse();
            Play(fmt::format("expect \"{}\"\nwait 3", each.line));
        }
    }
    Localization::Get().SetLanguage("Spanish");
    // The state left by the last case still holds: lessons done and one wave short, so the Spanish
    // line is the one about the wave.
    playtest::Sight::Find("MoneySocket")->GetComponent<RefusedPress>()->Refuse();
    Play(fmt::format("expect \"Se abre en la oleada {}.\"", opening + 1));
}

// Two ways of writing a number are held apart: what the player reads follows the language, while
// ToString and Format keep the plain marks whatever the language is.
TEST_F(HudTest, InSpanishNumbersTakeSpanishMarksButLogsKeepThePlainOnes) {
    SkipTutorialAndOffer(simulation);
    Localization::Get().SetLanguage("Spanish");
    StageScript& stage = *PartsOf(Hub()).stageActive;
    // Writes the amount straight into the stage's state, which does not redraw the label;
    // UpdateMoney does that, and the label is then read as the player sees it.
    const auto money = [&](double amount) {
        stage.State().money = amount;
        stage.UpdateMoney();
        return playtest::Sight::Find("Money/Label")->GetComponent<Text>()->PlainText();
    };
    EXPECT_EQ(money(2500), "2,50K");
    EXPECT_EQ(BigValue(2500).ValueString(), "2,50K");
    // In Spanish the dot groups thousands, so 14000 becomes 14.000. GetText keeps the markup,
    // which is why the sprite tag is part of the expected text.
    const Ref<Object> label = Build(R"({Text: {}, SetTextStyled: {stringFormat: "<sprite=0>{0:N0}"}})");
    label->GetComponent<SetTextCore>()->SetText(14000);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "<sprite=0>14.000");
    // The same 2500 that ValueString gives as 2,50K stays 2.50K here, and 1200 keeps its comma,
    // with Spanish still chosen.
    EXPECT_EQ(BigValue(2500).ToString(), "2.50K");
    EXPECT_EQ(Format("{0} {1:N0}", BigValue(2500), 1200), "2.50K 1,200");

    Localization::Get().SetLanguage("English");
    // Going back to English brings the dot back on the same label.
    EXPECT_EQ(money(2500), "2.50K");
}

// Numbers written before the language changed are written again with its marks, whichever screen holds them.
TEST_F(HudTest, InSpanishTheShopShowsNoEnglishNumber) {
    SkipTutorialAndOffer(simulation);
    // The shop is opened once in English so that its numbers are already written when the language
    // changes. Opening it only afterwards would not show whether old texts are renewed.
    Play("tap ShopButton\nexpect Shop 5\nwait 1\ntap Shop/Top/Close\nwait 1");
    Play("tap MenuButton\nwait 0.5\ntap Panel/Language\nwait 0.5\ntap Languages/Spanish\nwait 0.5\nback\nwait 1");
    Play("tap ShopButton\nexpect Shop 5\nwait 1");
    // A decimal point before a power's letter, or a comma between thousands.
    const std::regex english(R"(\d\.\d+[KMBT]|\d,\d{3})");
    // Counts texts holding a digit, one for each text and not for each digit, so a shop without
    // numbers cannot pass.
    int numbers = 0;
    // The pattern catches 2.50K and 1,200 but not their Spanish forms: 2,50K has only two digits
    // after its comma, and 14.000 has no letter after its digits. The drag sits in the loop's
    // step, so each page is read before the list moves on.
    for (int page = 0; page < 4; ++page, Play("drag 270,800 270,300\nwait 1"))
        for (const Ref<Object>& object : playtest::Sight::Visible([](Object& o) { return o.GetComponent<Text>(); })) {
            const std::string shown = object->GetComponent<Text>()->PlainText();
            numbers += algo::AnyOf(shown, ::isdigit);
            EXPECT_FALSE(std::regex_search(shown, english)) << object->Path() << " \"" << shown << '"';
        }
    EXPECT_GT(numbers, 10);
}

// The shop's badge tells of a free chest the player has not seen; the shop's shine stays while the chest waits.
TEST_F(HudTest, TheShopsBadgeGoesOnceTheShopHasBeenOpened) {
    SkipTutorialAndOffer(simulation);
    // A day on, the gift chest is due.
    simulation.Skip(86400);
    Play("expect ShopButton/New 2\ntap ShopButton\nexpect Shop 5\nwait 1\ntap Shop/Top/Close\nwait 1");
    // Looked for twice, five seconds apart, so a badge that came back after the shop closed would
    // be noticed.
    Play("expect-no ShopButton/New\nwait 5\nexpect-no ShopButton/New");
}

// Builds a list of English wordings from the game's own terms, then opens one screen after another
// in Spanish and looks for a text that starts with one of them.
TEST_F(HudTest, InSpanishNoScreenShowsAnEnglishText) {
    SkipTutorialAndOffer(simulation);
    // The English wording of every term that Spanish words otherwise, up to its first parameter and without markup.
    const auto words = [](std::string text) {
        // Removes each tag and keeps what stands between them, so <b>Sound</b> becomes Sound.
        for (std::size_t tag; (tag = text.find('<')) != std::string::npos;)
            text.erase(tag, text.find('>', tag) + 1 - tag);
        return text;
    };
    const auto& languages = Localization::Get().Languages();
    std::vector<std::string> english;
    for (const auto& [key, text] : languages.front().terms) {
        // A wording is cut at its first bracket, so Wave [N] leaves only the fixed start, Wave and
        // a space. Without a bracket find gives npos and substr keeps the whole text.
        std::string wording = words(text.substr(0, text.find('[')));
        // Terms alike in both languages prove nothing and are left out. So are wordings of two
        // letters or fewer, which could begin many Spanish texts. A term absent from the Spanish
        // table makes at() throw.
        if (languages[1].terms.at(key) != text && algo::CountIf(wording, ::isalpha) > 2)
            english.push_back(std::move(wording));
    }
    // Compares only the start of each text, because a filled-in parameter and whatever follows it
    // were cut from the wording.
    const auto expectSpanish = [&](const char* screen) {
        for (const Ref<Object>& object : playtest::Sight::Visible([](Object& o) { return o.GetComponent<Text>(); })) {
            const std::string shown = words(object->GetComponent<Text>()->GetText());
            for (const std::string& words : english)
                EXPECT_FALSE(shown.starts_with(words)) << screen << ": " << object->Path() << " \"" << shown << '"';
        }
    };
    Play("tap MenuButton\nwait 0.5\ntap Panel/Language\nwait 0.5\ntap Languages/Spanish\nwait 0.5");
    expectSpanish("menu");
    // Each pass first leaves the screen of the pass before, beginning with the menu's language
    // page.
    for (const char* screen : {"CardsButton", "ShopButton", "Boosts/MoneyButton", "Boosts/SpeedButton"}) {
        Play(fmt::format("back\nwait 1\ntap {}\nwait 1.5", screen));
        expectSpanish(screen);
    }
    // The first back leaves the last boost's screen; the second, pressed in the battle, brings up
    // the question about quitting.
    Play("back\nwait 1\nback\nwait 1");
    expectSpanish("quit");
}

// One back key serves in turn to close the menu, to ask about quitting and to dismiss that
// question, so the order of presses is what is tested.
TEST_F(HudTest, BackKeyClosesTheMenuBeforeItAsksToQuit) {
    SkipTutorialAndOffer(simulation);
    Play("tap MenuButton\nwait 0.5\nback\nwait 0.5");
    EXPECT_FALSE(PartsOf(Hub()).inGameMenu->IsFoldOutOpened());
    EXPECT_FALSE(PartsOf(Hub()).infoBox->infoStack);
    // Two backs in quick succession while the question is up must leave it closed, not open it
    // again. A later back asks anew, for the tap on Quit below.
    Play("back\nexpect \"Leaving?\" 1\nback\nback\nwait 0.5\nexpect-no \"Leaving?\"\nback\nwait 0.5");
    simulation.Tap(playtest::Sight::PointOf(*playtest::Sight::Find("\"Quit\"")));
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
}

// Setting the bar up a second time must replace its markers, and the row must then follow the
// stage's wave and the player's.
TEST_F(HudTest, WaveRowFollowsTheStageAndIsRebuiltNotDoubled) {
    SkipTutorialAndOffer(simulation);
    TopUI& bar = *Find<TopUI>();
    // Taken before the second setup, as the number the bar must come back to.
    const std::size_t markers = FindAll<TopUIGroup>().size();
    bar.Initialize(WholeHub());
    // The hidden next row is made over the frames after.
    Wait(0.5);
    EXPECT_EQ(FindAll<TopUIGroup>().size(), markers);

    using enum TopUIGroup::Activeness;
    // Waves count from zero, so wave 1 means the first marker is completed and the second is
    // active. The last marker is the boss whatever the wave.
    PartsOf(Hub()).stageActive->State().wave = 1;
    PartsOf(Hub()).playerController->SetWave(1);
    bar.UpdateWaveGroupsActiveness();
    EXPECT_EQ(bar.groups[0]->CurrentActiveness(), Completed);
    EXPECT_EQ(bar.groups[1]->CurrentActiveness(), Active);
    EXPECT_EQ(bar.groups.back()->CurrentType(), TopUIGroup::GroupType::Boss);

    // The stage counts the wave after the slide has begun, and the slide's end brings the new numbers.
    bar.AnimateBarAndUpdateWaveGroups();
    // Changed only after the slide has started, in the order the comment above describes; numbers
    // fixed when the slide began would be the old ones.
    PartsOf(Hub()).stageActive->State().wave = 0;
    PartsOf(Hub()).playerController->SetWave(3);
    Wait(1);
    // With the player at 3 and the stage at 0 the first marker reads 4, since the count starts at
    // zero and the display at one.
    EXPECT_EQ(bar.groups[0]->GetObject().GetComponentInChildren<Text>()->GetText(), "4");
}

TEST_F(HudTest, TheNextRowOfWavesIsMadeAfterTheStartFrameAndIsWholeWhenItSlidesIn) {
    SkipTutorialAndOffer(simulation);
    TopUI& bar = *Find<TopUI>();
    // Reads the captions in the order of the row, so comparing two results also compares the order
    // of the markers.
    const auto numbers = [](const std::vector<Ref<TopUIGroup>>& row) {
        std::vector<std::string> shown;
        for (const Ref<TopUIGroup>& marker : row)
            shown.emplace_back(marker->GetObject().GetComponentInChildren<Text>()->GetText());
        return shown;
    };
    const std::vector<std::string> nextRow = numbers(bar.groupsNextRound);
    // The row must be complete and hold more than one marker, or the check below for an unfinished
    // row would have nothing to find missing.
    ASSERT_EQ(nextRow.size(), bar.groups.size());
    ASSERT_GT(nextRow.size(), 1u);
    EXPECT_NE(nextRow, numbers(bar.groups));

    // Set up again, the bar leaves the hidden row to the frames after; a win in that frame finds it whole.
    bar.Initialize(WholeHub());
    // Right after setup the hidden row is still short. No frame passes before the next calls, so
    // the slide itself has to make the markers that remain.
    EXPECT_LT(bar.groupsNextRound.size(), bar.groups.size());
    bar.AnimateBarAndUpdateWaveGroups();
    EXPECT_EQ(numbers(bar.groupsNextRound), nextRow);
    EXPECT_EQ(bar.groupsNextRound.front()->CurrentActiveness(), TopUIGroup::Activeness::Active);

    // Left to the frames after, it comes out the same, in the same order: each marker over the next one's link.
    bar.Initialize(WholeHub());
    Wait(0.5);
    EXPECT_EQ(numbers(bar.groupsNextRound), nextRow);
    // Inserting at the front turns the order round: markers A, B, C and then D, E, F give F, E, D,
    // C, B, A. Later children are drawn over earlier ones, so each marker covers what the
    // following one reaches towards it.
    std::vector<const Object*> drawn;
    for (const auto* row : {&bar.groups, &bar.groupsNextRound})
        for (const Ref<TopUIGroup>& marker : *row) drawn.insert(drawn.begin(), &marker->GetObject());
    // Both rows hang under one parent. With both ends given, equal also compares the lengths, so a
    // leftover marker among the children would fail.
    const std::span<Object* const> children = drawn.front()->Parent()->Children();
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), children.begin(), children.end()));
}

// A resistance whose creep has no entry in the art settings must still give the marker a colour.
TEST_F(HudTest, WaveMarkerOfACreepWithoutAVisualIsWhite) {
    SkipTutorialAndOffer(simulation);
    TopUIGroup& marker = *Find<TopUI>()->groups.front();
    std::vector<Color> colours;
    marker.onColorChanged.AddListener(Ref<TopUIGroup>(&marker), [&](Color colour) { colours.push_back(colour); });
    // Emptied before the resistance is set, so the lookup finds no visual. The listener must then
    // be told exactly one colour.
    PartsOf(Hub()).artSettings->listEnemy.clear();
    marker.SetResistance(TowerType::SPLASH);
    EXPECT_THAT(colours, testing::ElementsAre(Color::White()));
}

// The rating compares the hits the boss takes with two limits from the settings, and the button
// shows the outcome.
TEST_F(HudTest, BossIsRatedByTheHitsItTakes) {
    SkipTutorialAndOffer(simulation);
    TopUI& bar = *Find<TopUI>();
    PartsOf(Hub()).stageActive->SetRepeatCurrentWave(true);
    // Without towers every point of health counts as a hit.
    const int hits = PartsOf(Hub()).stageActive->GetBossHealth().ToInt();
    // Reaching a limit is enough. If the boss takes 50 hits, limits of 50 and 50 give Impossible,
    // 50 and 51 give Hard, and 51 and 52 show no rating.
    const std::pair<TopUISettings, const char*> cases[] = {{{hits, hits}, "expect \"Impossible\" 1"},
                                                           {{hits, hits + 1}, "expect \"Hard\" 1"},
                                                           {{hits + 1, hits + 2}, "expect-no Difficulty"}};
    for (const auto& [limits, expectation] : cases) {
        // The settings are read when the button is updated, so new limits take effect only through
        // the call that follows.
        PartsOf(Hub()).gameSettings->topUI = limits;
        bar.UpdateFightBossButtonVisibility();
        Play(expectation);
        EXPECT_EQ(bar.IsBossFightEasy(), hits < limits.HitsHard);
    }
    // The tap takes the button away and leaves a request with the level manager to move on to the
    // next wave.
    Play("wait 0.5\ntap FightBoss\nexpect-no FightBoss");
    EXPECT_TRUE(PartsOf(Hub()).levelManager->progressToNextWaveRequested);
}

// What the battle's buttons show over the island leaves its tower spots and its portal in sight.
TEST_F(HudTest, TheBossButtonAndTheSideButtonsKeepClearOfTheSpotsAndThePortal) {
    SkipTutorialAndOffer(simulation);
    PartsOf(Hub()).stageActive->SetRepeatCurrentWave(true);
    // With both limits at zero every boss rates as Impossible, so the rating shows along with the
    // button and both are checked for overlap.
    PartsOf(Hub()).gameSettings->topUI = {0, 0};
    Find<TopUI>()->UpdateFightBossButtonVisibility();
    Play("expect FightBoss 1\nexpect \"Impossible\" 1");
    const TowerSpotController& spots = *PartsOf(Hub()).stageActive->spots;
    for (const Vec2 size : {Vec2(540, 960), Vec2(768, 1024), Vec2(450, 975)}) {
        Engine::Current().screenSize = size;
        Wait(0.5);
        // A spot's disc and a tower standing on it, in world units.
        std::vector<std::pair<std::string, Rect>> kept;
        for (const Ref<TowerLocationScript>& spot : spots.spotsTowerAll) {
            const Vec2 at = spot->Position();
            // The area reaches further up than down because a tower stands up from its spot: at
            // (0, 0) it spans -1.2 to 1.2 across and -1 to 2.4 in height.
            kept.emplace_back(spot->Name(), Rect{at - Vec2(1.2f, 1.0f), at + Vec2(1.2f, 2.4f)});
        }
        const Vec2 portal = playtest::Sight::Find("Portal1")->Position();
        kept.emplace_back("Portal1", Rect{portal - Vec2(1.4f), portal + Vec2(1.4f)});
        for (const char* shown : {"FightBoss", "Difficulty", "StarterPack", "Leaderboard"}) {
            const Ref<Object> button = playtest::Sight::Find(shown);
            // A button that is not up at the moment covers nothing and is passed over. The boss
            // button and its rating were confirmed above, so these two are not missed that way.
            if (!button) continue;
            for (const auto& [name, area] : kept)
                EXPECT_FALSE(button->WorldRect().Overlaps(area)) << shown << " over " << name << " at " << size.x;
        }
    }
}

// One small scene is built twice: first as a plain press on a round collider of radius 5, then as
// a joystick.
TEST_F(HudTest, PressesBecomePointsOnTheColliderOrAJoystick) {
    SkipTutorialAndOffer(simulation);
    // The doubled braces are fmt's escapes for single ones; the lone pair takes the joystick flag.
    // The markers start inactive, so a later active one was switched on by the clicker.
    const auto build = [&](bool joystick) {
        Ref<Object> scene = Build(fmt::format(R"(
children:
  View: {{Camera: {{}}}}
  Pad: {{CircleCollider: {{radius: 5}}}}
  Down: {{active: false}}
  Up: {{active: false}}
  Goal: {{active: false}}
  Arrow: {{active: false}}
  Clicker: {{WorldPosFromClick: {{rayCaster: View, hitMe: Pad, mousePointDown: Down, mousePointUp: Up, isJoystick: {},
            joystickGoal: Goal, joystickRotation: Arrow, joystickDistanceMax: 1, joystickMoveSpeed: 2}}}})",
                                              joystick));
        scene->Find("Clicker")->GetComponent<WorldPosFromClick>()->Initialize(WholeHub());
        return scene;
    };
    InputState& finger = Engine::Current().GetInput();

    // A miss raises nothing but its release, which names where the marker was.
    Ref<Object> scene = build(false);
    WorldPosFromClick& clicker = *scene->Find("Clicker")->GetComponent<WorldPosFromClick>();
    // Captures the scene variable by reference, so after the second build it converts through the
    // new scene's camera.
    const auto at = [&](Vec2 world) { return scene->Find("View")->GetComponent<Camera>()->WorldToScreen(world); };
    std::vector<Vec2> downs, ups;
    clicker.onDown.AddListener(scene, [&](Vec2 point) { downs.push_back(point); });
    clicker.onUp.AddListener(scene, [&](Vec2 point) { ups.push_back(point); });
    // The point at 8 lies outside the collider's radius of 5 and the one at 2 inside. A frame
    // follows each touch event so that press and release are seen separately.
    for (const Vec2 point : {Vec2(8, 0), Vec2(2, 0)}) {
        finger.TouchDown(0, at(point));
        Frame();
        finger.TouchUp(0, at(point));
        Frame();
    }
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_NEAR(downs[0].x, 2, 0.01f);
    ASSERT_EQ(ups.size(), 2u);
    // The missed press never moved the marker, so its release reports the place where the marker
    // started, the origin.
    EXPECT_EQ(ups[0], Vec2(0));
    EXPECT_NEAR(ups[1].x, 2, 0.01f);
    EXPECT_TRUE(scene->Find("Up")->IsActiveSelf());
    EXPECT_FALSE(scene->Find("Down")->IsActiveSelf());
    // The clicker and its listeners belong to this scene, so neither may be used past this point.
    scene->Destroy();
    Frame();

    // As a joystick the base stays put while the finger is near it, and is pulled along beyond that.
    scene = build(true);
    const WorldPosFromClick& stick = *scene->Find("Clicker")->GetComponent<WorldPosFromClick>();
    const Ref<Object> base = scene->Find("Down");
    finger.TouchDown(0, at({0, 0}));
    Frame();
    // The longest distance is 1, so a finger 0.5 from the base gives a direction of 0.5 and does
    // not pull the base along.
    finger.TouchMove(0, at({0.5f, 0}));
    Wait(0.5);
    EXPECT_NEAR(stick.joystickDirection.x, 0.5f, 0.01f);
    EXPECT_NEAR(base->Position().x, 0, 0.01f);
    EXPECT_TRUE(scene->Find("Arrow")->IsActiveSelf());
    finger.TouchMove(0, at({3, 0}));
    // At the radius times its speed: two units a second.
    Wait(0.5);
    // Half a second at two units a second moves the base to 1, still 2 from the finger, so the
    // pull has not yet ended.
    EXPECT_NEAR(base->Position().x, 1, 0.05f);
    finger.TouchUp(0, at({3, 0}));
    Frame();
    // Letting go sets the direction to exactly zero and hides the base, so nothing goes on
    // steering.
    EXPECT_EQ(stick.joystickDirection, Vec2(0));
    EXPECT_FALSE(base->IsActiveSelf());
}

// Calls the controller's sound methods with each argument they may get and counts the different
// names the mixer reports as played.
TEST_F(HudTest, EverySoundPlays) {
    SkipTutorialAndOffer(simulation);
    using Sounds = AudioController;
    Sounds& audio = *PartsOf(*AppController::Instance()).audioController;
    // A set, because several calls share a sound or play none: hits on a creep of their own kind
    // mostly sound as the same shield.
    std::set<std::string> heard;
    Mixer().onPlayed = [&](std::string_view name, float) { heard.emplace(name); };
    // Moves the mixer on by 5 before each call, so no two sounds start at the same moment. The
    // sound comes as a pointer to a method, which lets one helper serve calls with and without
    // arguments.
    const auto play = [&](auto sound, auto... arguments) {
        Mixer().Step(5);
        (audio.*sound)(arguments...);
    };

    // The loops walk whole enumerations, so a new popup type, rarity or tower type is tried
    // without a change here.
    for (const auto type : EnumValues<Sounds::PopUpSoundType>()) play(&Sounds::PlayPopupSound, type);
    for (const CardRarity rarity : kRarities) play(&Sounds::PlayCardRevealSound, rarity);
    for (const bool flag : {false, true}) {
        play(&Sounds::PlayEnemyDeathSound, flag);
        for (const TowerType type : EnumValues<TowerType>()) play(&Sounds::PlayBulletHitSound, type, flag);
    }
    for (const auto sound : {&Sounds::PlayButtonSound,
                             &Sounds::PlayTowerBuySound,
                             &Sounds::PlayNoStashSpotsSound,
                             &Sounds::PlayTowerDragStartSound,
                             &Sounds::PlayTowerDragStopSound,
                             &Sounds::PlayTowerMergeSound,
                             &Sounds::PlayTowerDeletedSound,
                             &Sounds::PlayTowerSwitchSound,
                             &Sounds::PlayKickstartAwardSound,
                             &Sounds::PlayTowerUpgradePopupSuccessSound,
                             &Sounds::PlayEnemyReachedEndSound,
                             &Sounds::PlayGroupStartSound,
                             &Sounds::PlayGroupClearedSound,
                             &Sounds::PlayGroupFailedSound,
                             &Sounds::PlayWaveClearedSound,
                             &Sounds::PlayBossWaveClearedSound,
                             &Sounds::PlayRoundClearedSound,
                             &Sounds::PlayCheckmarkFlySound,
                             &Sounds::PlayNextRoundSound,
                             &Sounds::PlayMoneyEarnedSound,
                             &Sounds::PlayGemsEarnedSound,
                             &Sounds::PlayBatteryChargingSound,
                             &Sounds::PlayChargedBatterySound,
                             &Sounds::PlayLootboxOpenSound,
                             &Sounds::PlayCardUpgradeSound,
                             &Sounds::PlayCardUpgradeBarSound,
                             &Sounds::PlayUpgradeBarShowSound,
                             &Sounds::PlayUpgradeNumberSound,
                             &Sounds::PlayUpgradeTowerLevelSound,
                             &Sounds::PlayIslandUnlockSound})
        play(sound);
    // The listener holds a reference to the local set, so it is taken off before the set goes out
    // of scope.
    Mixer().onPlayed = nullptr;
    // A sound that fell silent lowers the count and a new one raises it, so this number changes
    // along with the set of sounds.
    EXPECT_EQ(heard.size(), 49u);
}

// A press that comes before the hub has reached the goal display, as in the frames before the hub's start, is
// ignored rather than an error.
TEST_F(HudTest, APressOnTheGoalBeforeTheHubHasReachedItIsIgnored) {
    Launch();
    // Made by the test under the menu after the launch, so the hub's own setup has not reached
    // this copy.
    const auto goal =
        Instantiate(Content::LoadTemplate<GoalUI>("templates/waves/goal_ui"), &PartsOf(Hub()).inGameMenu->GetObject());
    // The press is called directly and must neither throw nor bring up an info page.
    EXPECT_NO_THROW(goal->TryOpenLeaderboard());
    EXPECT_FALSE(PartsOf(Hub()).infoBox->IsShowingInfoPage());
}

}  // namespace
}  // namespace game
