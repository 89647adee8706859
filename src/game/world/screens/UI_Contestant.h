#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

struct ContestantScore;

// One row of the leaderboard: a rank, a name, a score and the chests that the rank wins.
class UI_Contestant : public GameBehaviour {
public:
    enum class OrderType { Even, Uneven, Player, First, Second, Third, Fourth, Fifth };
    enum class ContentState { Show, Hide };

    void Initialize(GameBehaviour& parent, OrderType orderType, int place);
    // Makes this row the stand-in for one in the list.
    void Initialize(GameBehaviour& leaderboard, const UI_Contestant& playerInContent);
    void UpdateData(const ContestantScore& score, int place);
    void ShowContent(ContentState state);
    void SetBackground(OrderType orderType);
    float Height() const { return height; }
    void ResetHeight() { GetObject().SetSize({GetObject().Size().x, height}); }

    HUB_PARTS(playerController, tournament, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, txtRank, txtPlayerName, txtLootboxCount, txtProgress, background, lootbox, badge, lootboxes,
                        progress);
    }

private:
    using GameBehaviour::Initialize;

    Ref<SetTextCore> txtRank, txtLootboxCount, txtProgress;
    Ref<Text> txtPlayerName;
    Ref<Image> background, lootbox, badge;
    Ref<Object> lootboxes, progress;
    int rank = 0;
    OrderType type = OrderType::Even;
    float height = 0;
};

}  // namespace game
