#pragma once

#include "game/tutorial/Lesson.h"

namespace game {

enum class CardID;

// The main chain's lessons in the collection and the shop: the buy button's card, the first chest, and
// switching in the two specialist towers.
class CardLessons : public Lesson {
public:
    HUB_PARTS(cardController, infoBox);

    explicit CardLessons(TutorialController& tutorial) : Lesson(tutorial) {}

    void StartRouletteUpgrade1();
    void EndRouletteUpgrade1();
    void EndRouletteUpgrade2();
    void EndRouletteUpgrade3();
    void EndRouletteUpgrade4();
    bool CanUpgradeRoulette() const;

    // Marks the lesson as next, so that the free gems never reach the disk without it.
    void ExpectBuyLootbox1();
    void StartBuyLootbox1();
    void EndBuyLootbox1();
    void EndBuyLootbox2();
    void StartBuyLootbox3();
    void EndBuyLootbox3();

    void OnCardAdded(CardID cardid);
    void CheckABSwitch();
    void CheckAASwitch();
    void EndABSwitch1();
    void EndAASwitch1();
    void EndABSwitch2();
    void EndAASwitch2();
    // Whether a switch lesson refuses the choice: while it points at a card, only that card passes.
    bool RefusesCardSwitch(CardID selectedCard) const;
    // True refuses the choice. Choosing the card that a switch lesson points at moves the lesson on.
    bool CheckCardSwitchBlock(CardID selectedCard);
    void OnSwitchCardUIOpen();
    void OnSwitchCardUISwapped();
    void EndABSwitch6();
    void EndAASwitch6();
    void CompleteABSwitch();
    void CompleteAASwitch();

private:
    struct SwitchLesson;
    static const SwitchLesson kArmorBreaking;
    static const SwitchLesson kAntiAir;

    void StartRouletteUpgrade2();
    Task StartBuyLootbox1AfterLesson();
    void CheckSwitch(const SwitchLesson& lesson);
    void EndSwitch1(const SwitchLesson& lesson);
    void EndSwitch2(const SwitchLesson& lesson);
    void EndSwitch6(const SwitchLesson& lesson);
    void CompleteSwitch(const SwitchLesson& lesson);

    // The step that the first chest's lesson was marked over, until the lesson begins.
    TutorialStage stepBeforeBuyLootbox = NONE;
};

}  // namespace game
