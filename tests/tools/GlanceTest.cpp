/*
 * Checks that one Glance, kept across frames, gives the same answers as searching the visible
 * objects anew for each question. A hook on the simulation's frames asks both ways while the
 * autoplayer plays. The hook only counts; the expectations judge the counts once play is over.
 */
#include "game/tutorial/overlay/MirrorAtScreenEdge.h"
#include "game/tutorial/overlay/TutorialHand.h"
#include "playtest/autoplay/Glance.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using playtest::Glance;

class GlanceTest : public GameTest {};

// The operations that the autoplayer looks for.
constexpr std::string_view kOperations[] = {"BuyTower",
                                            "OpenCardCollection",
                                            "OpenPremiumCurrencyShop",
                                            "OpenLevel",
                                            "GotoWorldMap",
                                            "ClaimLootbox",
                                            "ReceiveGoalReward",
                                            "SaveConsent",
                                            "Decline",
                                            "DeclineKickstart",
                                            "OnClickNo",
                                            "ClickCancel",
                                            "Later",
                                            "ClosePage",
                                            "Claim",
                                            "ClickClose",
                                            "UpgradeCard",
                                            "OnSelectPressed",
                                            "OpenFreeGiftLootbox"};

// The plain answer to compare with: a whole search for one operation, taking just the buttons that
// can be reached.
std::vector<Ref<Object>> VisibleButtons(std::string_view operation) {
    return playtest::Sight::Visible([&](Object& object) {
        return Glance::IsBoundTo(object.GetComponent<Button>(), operation) && playtest::Sight::IsReachable(object);
    });
}

std::vector<Ref<Object>> VisibleHands() {
    return playtest::Sight::Visible([](Object& object) { return object.GetComponent<game::MirrorAtScreenEdge>(); });
}

// One walk a frame answers every question as a walk for each question would, through the lessons, screens
// and battles of the first minutes, and it is taken afresh once a frame has passed.
TEST_F(GlanceTest, AnswersAsAFullLookDoesInEveryFrame) {
    Launch();
    Glance glance(simulation);
    int frames = 0;
    int buttonsSeen = 0;
    int handsSeen = 0;
    int differences = 0;
    simulation.onFrame = [&] {
        // A compared frame costs twenty full searches, one for the hands and one for each of the
        // nineteen operations, so two frames in three are passed over.
        if (++frames % 3 != 0) return;
        const auto hands = glance.Hands();
        handsSeen += !hands.empty();
        differences += hands != VisibleHands();
        for (const std::string_view operation : kOperations) {
            const auto buttons = glance.Buttons(operation);
            buttonsSeen += !buttons.empty();
            // The lists are compared whole, so the same buttons in another order count as a
            // difference too.
            differences += buttons != VisibleButtons(operation);
        }
    };
    Play("autoplay 240");
    // The hook holds references to this function's locals and must not outlast them.
    simulation.onFrame = nullptr;
    EXPECT_EQ(differences, 0);
    // Two empty lists are equal, so without these floors a play that showed no hands or buttons
    // would pass.
    EXPECT_GT(handsSeen, 50);
    EXPECT_GT(buttonsSeen, 200);
}

}  // namespace
