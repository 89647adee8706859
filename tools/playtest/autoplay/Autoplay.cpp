/*
 * Plays the game unattended through a simulation until the time is up or the wanted wave is
 * reached. Each turn of Run first has Observe update the report and fail on a standstill, then has
 * Act do the first thing that applies, from held frames and pop-ups down to lessons and the
 * battle. An action returns true when it used the turn, which keeps the later ones from running
 * and shortens the pause that follows. Game state is read anew through Hub, which is null outside
 * a ready hub, so the methods that use it rely on Act having checked. All times are simulated
 * seconds.
 */
#include "playtest/autoplay/Autoplay.h"

#include <cstdio>
#include <set>

#include "game/base/BaseGameController.h"
#include "game/base/ui/InfoPopup.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/battle/towers/stats/TowerSetup.h"
#include "game/cards/chests/LootboxCost.h"
#include "game/cards/screens/SwitchCardUI.h"
#include "game/cards/tiles/CardUIScript.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/overlay/DirectedPlacementScript.h"
#include "game/tutorial/overlay/TutorialHand.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/CardPlan.h"
#include "playtest/autoplay/FieldPlan.h"
#include "playtest/autoplay/Finger.h"

namespace playtest {
namespace {

using namespace game;

// Seconds.
constexpr double kBetweenActions = 0.45;
constexpr double kWhileIdle = 1;
// Waited after a press that opens or changes a screen, before looking at the result.
constexpr double kScreenChange = 0.9;
constexpr double kBetweenBossTries = 50;
constexpr double kBetweenCollectionVisits = 20;
constexpr double kBetweenShopVisits = 240;
constexpr double kLongestStandstill = 300;

// True once every so many seconds.
class Interval {
public:
    // With `next` at zero the first IsDue is true. Asking does not restart the interval; the
    // caller does that.
    explicit Interval(double seconds) : seconds(seconds) {}
    bool IsDue(double now) const { return now >= next; }
    void Restart(double now) { next = now + seconds; }

private:
    double seconds;
    double next = 0;
};

class Autoplayer {
public:
    Autoplayer(Simulation& simulation, const AutoplayGoal& goal)
        : simulation(simulation), goal(goal), finger(simulation) {}

    AutoplayReport Run() {
        // The simulation may have been played before, so both waits are counted from now and not
        // from zero.
        waveSince = stillSince = Now();
        // Observe runs before every test, the last one included, so the report is up to date when
        // the loop ends.
        for (const double end = Now() + goal.seconds; Observe(), Now() < end && report.wave < goal.untilWave;) {
            simulation.Wait(Act() ? kBetweenActions : kWhileIdle);
            // With keepGoing the errors stay collected in the simulation and do not end the run.
            if (!simulation.Options().keepGoing) RequireNoErrors(simulation);
        }
        // Cards are otherwise counted only when a new wave is reached, so any won since then are
        // added here.
        if (Hub()) CountCards(*PartsOf(*Hub()).cardController);
        return report;
    }

private:
    double Now() const { return simulation.PlayedSeconds(); }

    static Ref<BaseGameController> Hub() {
        // A hub that is still being set up counts as none, which keeps callers away from its
        // unready parts.
        const Ref<BaseGameController> hub = HubControls::Current();
        return hub && PartsOf(*hub).initialized ? hub : nullptr;
    }
    static Ref<InfoPopup> TopScreen() { return Hub() ? PartsOf(*Hub()).infoBox->infoStack : nullptr; }

    void Observe() {
        report.seconds = TruncateToInt(Now());
        // Measured while the wave is still going on, so the one at which the run stops counts too.
        // If the record is 60 seconds, a wave held for 61 takes over at once.
        if (const int held = TruncateToInt(Now() - waveSince); held > report.slowestWaveSeconds) {
            report.slowestWave = report.wave;
            report.slowestWaveSeconds = held;
        }
        // Tested before the hub is looked for, so being stuck on the map or in loading also ends
        // the run.
        if (Now() - stillSince > kLongestStandstill)
            throw Failure(fmt::format("no wave has ended for {} seconds\n{}", kLongestStandstill, report.ToString()));
        if (!Hub()) return;
        const StageScript& stage = *PartsOf(*Hub()).stageActive;
        const LevelManagerScript::LevelState loopState = PartsOf(*Hub()).levelManager->CurrentState();
        // Any change of the loop's state counts as life, even when the wave number stays, as when
        // a wave is repeated.
        if (std::exchange(lastLoopState, loopState) != loopState) stillSince = Now();
        // Stops moving once the first steps are done, and so ends up as the time they took.
        if (!PartsOf(*Hub()).tutorialController->CompletedFirstSteps()) firstStepsSeconds = report.seconds;
        if (!stage.IsEventStage()) report.island = stage.StageNumber();
        report.bosses = PartsOf(*Hub()).playerController->BossesDefeated();
        // Only the change into repeating counts as a loss, not each turn spent repeating. The
        // first new try then waits the full 50 seconds.
        if (stage.RepeatCurrentWave() && !std::exchange(wasRepeating, true)) {
            ++report.bossesLost;
            bossTry.Restart(Now());
        }
        wasRepeating = stage.RepeatCurrentWave();
        // The report holds the highest wave so far; an equal or lower number neither changes it
        // nor restarts the wave's time.
        if (stage.WaveAllOneBased() <= report.wave) return;
        report.wave = stage.WaveAllOneBased();
        waveSince = Now();
        CountCards(*PartsOf(*Hub()).cardController);
        if (goal.journal) PrintJournalLine(stage);
    }

    void PrintJournalLine(const StageScript& stage) const {
        const CardController& cards = *PartsOf(*Hub()).cardController;
        std::string deck;
        // Levels are stored from zero: a card at level 0 is printed as 1.
        for (const auto& card : cards.filledSlots())
            deck += fmt::format(" {}:{}", static_cast<int>(card->CardIDeither()), card->Level() + 1);
        fmt::print(
            "journal wave {} island {} seconds {} first-steps {} bosses {} bosses-lost {} upgrades {} families {} "
            "rarities {} workshop {} crystals {} gems {} health {} deck{}\n",
            report.wave, report.island, report.seconds, firstStepsSeconds, report.bosses, report.bossesLost,
            report.cardUpgrades, report.families, report.rarities, stage.LevelRoulette(),
            PartsOf(*Hub()).mediumCurrency->MediumCurrency().ToInt(), PartsOf(*Hub()).premium->Balance().ToInt(),
            stage.MinimumHealth().ValueString(), deck);
        // Written out at once, so the journal can be followed during the run and keeps its lines
        // if the run breaks off.
        std::fflush(stdout);
    }

    void CountCards(const CardController& cards) {
        // Sets, so that several owned cards of one type or rarity count once.
        std::set<TowerType> families;
        std::set<CardRarity> rarities;
        for (const auto& definition : cards.availableTowerCards) {
            if (!cards.HasCard(definition->cardID)) continue;
            families.insert(definition->type);
            rarities.insert(definition->Rarity());
        }
        report.families = static_cast<int>(families.size());
        report.rarities = static_cast<int>(rarities.size());
    }

    // False when there was nothing to do.
    bool Act() {
        // While the services hold the frames the game cannot move on, so the back key comes before
        // everything else.
        if (simulation.GetApp().GetServices().HoldsFrames()) return Back();
        if (Scenes::ActiveName() == "WorldMap") return FollowHand() || finger.Press("OpenLevel") || SailOn();
        if (!Hub()) return false;
        // A new screen is read first; its hand, if it has one, comes a moment late.
        if (std::exchange(lastScreen, TopScreen()) != TopScreen()) return false;
        // An open screen takes the whole turn; the battle behind it is not played, even when
        // nothing here could be pressed.
        if (TopScreen()) return FollowHand() || AnswerScreen();
        if (PartsOf(*Hub()).inGameMenu && PartsOf(*Hub()).inGameMenu->IsFoldOutOpened()) return Back();
        return FollowDragHint() || FollowHand() || PlayBattle();
    }

    bool Back() {
        simulation.PressKey(Key::Back);
        return true;
    }

    bool FollowHand() {
        for (const Ref<Object>& hand : finger.Hands()) {
            const Ref<TutorialHand> fading = hand->GetComponentInParent<TutorialHand>();
            // A hand under a TutorialHand is followed only in its Visible state. One without such
            // a parent is followed right away.
            if (fading && fading->CurrentState() != TutorialHand::TutorialHandState::Visible) continue;
            const Vec2 point = WorldToScreen(hand->Position());
            // A hand left under a screen is not the one to follow.
            const Ref<Object> target = PointerModule::PressTarget(point);
            // With a screen open, the press must land inside that screen.
            if (TopScreen() && !(target && target->IsInside(TopScreen()->GetObject()))) continue;
            simulation.Tap(point);
            // The lesson's next hand appears only once the screen has opened.
            simulation.Wait(kScreenChange);
            return true;
        }
        return false;
    }

    bool FollowDragHint() {
        const Ref<DirectedPlacementScript> hint = PartsOf(*Hub()).stageActive->directedPlacement;
        // Both ends are needed for a drag; until they are there, the turn goes to the next kind of
        // action.
        if (!hint || !hint->IsActiveInHierarchy() || !hint->Start() || !hint->End()) return false;
        finger.Drag(*hint->Start(), *hint->End());
        return true;
    }

    bool SailOn() {
        // The map opens the next island's pop-up by itself; the back key is the way out when it does not.
        const auto goOn = [this] {
            // The condition also acts: it is asked before every frame and presses as soon as
            // something can be pressed, which in turn makes it true.
            return Scenes::ActiveName() != "WorldMap" || FollowHand() || finger.Press("OpenLevel");
        };
        return simulation.WaitUntil(goOn, 8) || Back();
    }

    bool AnswerScreen() {
        if (finger.PressAny({"ClaimLootbox", "ReceiveGoalReward", "ReceivePremiumUnlock", "RedeemReimbursement",
                             "SaveConsent", "OpenFreeGiftLootbox", "Decline", "DeclineKickstart", "OnClickNo",
                             "ClickCancel", "Later", "ClosePage", "Claim", "ClickClose"}))
            return true;
        const Ref<InfoPopup> screen = TopScreen();
        // A lesson insists on a switch, and points at no slot.
        if (const auto choice = screen.As<SwitchCardUI>()) return finger.Reach(&choice->cards.back()->GetObject());
        // Every fourth reachable close button is passed over, so a screen that ignores it gets the
        // back key or a tap near the bottom instead. The count runs on across screens.
        if (const auto close = Sight::Find("Close"); close && Sight::IsReachable(*close) && ++closeTries % 4 != 0) {
            finger.Tap(*close);
        } else if (screen->canCloseWithBackButton) {
            Back();
        } else {
            // A chest or a celebration, which a tap hurries along.
            simulation.Tap(Screen::Size() * Vec2(0.5f, 0.02f));
        }
        return true;
    }

    bool PlayBattle() {
        StageScript& stage = *PartsOf(*Hub()).stageActive;
        // Until the first steps are done only hands and drag hints are followed, as free play
        // could upset the lesson.
        if (!PartsOf(*Hub()).tutorialController->CompletedFirstSteps()) return false;
        // The interval is restarted by Observe at the next loss, not here. A press that fails lets
        // the turn go on.
        if (stage.RepeatCurrentWave() && bossTry.IsDue(Now()) && finger.Press("OnFightBossButtonClick")) return true;
        if (stage.State().reachedGoal && !stage.IsLastStage() && finger.Press("GotoWorldMap")) return true;
        // At most one of these uses the turn. Buying comes last, so towers are moved and due
        // visits made first.
        return MoveTower(*stage.spots) || VisitCollection() || VisitShop() || BuyTower();
    }

    bool MoveTower(const TowerSpotController& spots) {
        const auto move = ChooseTowerMove(spots, !goal.lazy);
        // A drag that changed nothing must not keep everything else waiting.
        if (std::exchange(lastMove, move) == move) lastMove.reset();
        if (lastMove) finger.Drag(*move->from, *move->to);
        return lastMove.has_value();
    }

    bool BuyTower() { return PartsOf(*Hub()).levelManager->towerBuying.CanBuy() && finger.Press("BuyTower"); }

    bool VisitCollection() {
        if (goal.lazy || !collectionVisit.IsDue(Now())) return false;
        // Restarted before anything is tried, so a visit with nothing to wish for also waits its
        // 20 seconds.
        collectionVisit.Restart(Now());
        if (!NextWish() || !finger.Press("OpenCardCollection")) return false;
        simulation.Wait(kScreenChange);
        const Ref<InfoPopup> collection = TopScreen();
        // Wishes are chosen afresh after each deed, since it may change what is affordable or
        // best. The first that fails ends the visit.
        for (auto wish = NextWish(); collection && wish && Fulfil(*wish, *collection); wish = NextWish()) {
            // Closes whatever the deed opened until the collection is on top again. The limit of
            // 20 tries keeps a stubborn screen from holding the run here.
            for (int tries = 0; tries < 20 && TopScreen() && TopScreen() != collection; ++tries) {
                AnswerScreen();
                simulation.Wait(kScreenChange);
            }
        }
        // True even if no wish was fulfilled, because the turn went into opening a screen. The
        // collection stays open for AnswerScreen to close on a later turn.
        return true;
    }

    static std::optional<CardWish> NextWish() {
        std::vector<TowerType> enemies;
        // One entry for each wave entry, repeats included, so the plan can see how often a
        // resistance occurs.
        for (const Wave& wave : PartsOf(*Hub()).stageActive->EnemyTypes()) enemies.push_back(wave.resistance);
        return ChooseCardWish(*PartsOf(*Hub()).cardController, enemies);
    }

    bool OpenTile(const InfoPopup& screen, CardID id) {
        for (const Ref<CardUIScript>& tile : screen.GetObject().GetComponentsInChildren<CardUIScript>()) {
            // Tiles that are hidden or hold no card are passed over. Only the first match is
            // tried, even if it cannot be reached.
            if (!tile->IsActiveInHierarchy() || !tile->card || tile->card->CardIDeither() != id) continue;
            if (!finger.Reach(&tile->GetObject())) return false;
            simulation.Wait(kScreenChange);
            return true;
        }
        return false;
    }

    // False when the wish did not come true.
    bool Fulfil(const CardWish& wish, const InfoPopup& collection) {
        const CardController& cards = *PartsOf(*Hub()).cardController;
        // Read before the press, as the level is what proves an upgrade.
        const int level = cards.GetCardState(wish.card)->Level();
        if (TopScreen() != &collection || !OpenTile(collection, wish.card)) return false;
        finger.Press(wish.deed == CardWish::Deed::Upgrade ? "UpgradeCard" : "OnSelectPressed");
        simulation.Wait(kScreenChange);
        // With no free slot the game asks which card has to go; the tile of the replaced card
        // answers it.
        if (wish.replaces && TopScreen().As<SwitchCardUI>()) OpenTile(*TopScreen(), *wish.replaces);

        const bool upgraded = cards.GetCardState(wish.card)->Level() > level;
        report.cardUpgrades += upgraded;
        const auto next = NextWish();
        // A rise in level is success, even if the same card is wished for again. Otherwise the
        // deed failed if the next wish is the same card and deed, and returning false keeps
        // VisitCollection from repeating it without end.
        return upgraded || !next || next->card != wish.card || next->deed != wish.deed;
    }

    // Takes the free gift, or else spends gems on the best chest they can buy.
    bool VisitShop() {
        if (goal.lazy || !shopVisit.IsDue(Now())) return false;
        shopVisit.Restart(Now());
        // Without the button the turn is left to BuyTower, and the shop is tried again after 240
        // seconds.
        if (!finger.Press("OpenPremiumCurrencyShop")) return false;
        simulation.Wait(kScreenChange);
        const Ref<InfoPopup> shop = TopScreen();
        // The gift ends the visit, so gems are spent only when there is none to take.
        if (!shop || finger.ReachAndPress(shop->GetObject(), "OpenFreeGiftLootbox")) return true;
        // Dearest wish first: the second is tried if the first is too expensive or cannot be
        // pressed.
        const std::pair<LootBoxType, std::string_view> lootboxes[] = {
            {LootBoxType::Master, "OpenLootboxMaster"}, {LootBoxType::Intermediate, "OpenLootboxIntermediate"}};
        for (const auto& [type, operation] : lootboxes)
            if (PartsOf(*Hub()).premium->CanAffordPremium(PartsOf(*Hub()).gameSettings->GetLootboxCost(type)->cost) &&
                finger.ReachAndPress(shop->GetObject(), operation))
                break;
        return true;
    }

    Simulation& simulation;
    AutoplayGoal goal;
    Finger finger;
    AutoplayReport report;
    Interval bossTry{kBetweenBossTries};
    Interval collectionVisit{kBetweenCollectionVisits};
    Interval shopVisit{kBetweenShopVisits};
    Ref<InfoPopup> lastScreen;
    std::optional<TowerMove> lastMove;
    // Moves only when a new highest wave is reached, while stillSince also moves with the loop's
    // state. A wave can thus be held for long without counting as a standstill.
    double waveSince = 0;
    double stillSince = 0;
    LevelManagerScript::LevelState lastLoopState{};
    int firstStepsSeconds = 0;
    bool wasRepeating = false;
    int closeTries = 0;
};

}  // namespace

std::string AutoplayReport::ToString() const {
    return fmt::format(
        "slowest-wave {} held {} bosses-lost {} upgrades {} families {} rarities {}\nwave {} island {} bosses {} "
        "seconds {}",
        slowestWave, slowestWaveSeconds, bossesLost, cardUpgrades, families, rarities, wave, island, bosses, seconds);
}

AutoplayReport Autoplay(Simulation& simulation, const AutoplayGoal& goal) {
    // Each call starts with a fresh player and report, but the simulation's time runs on: after
    // 100 played seconds, a goal of 60 ends at about 160, and 160 is what the report says.
    return Autoplayer(simulation, goal).Run();
}

}  // namespace playtest
