#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/ui/InfoPopup.h"
#include "game/world/screens/UI_Contestant.h"
#include "game/world/screens/UI_MilestoneBox.h"
#include "game/world/tournament/Contestant.h"

namespace game {

// The tournament's screen: everybody's rank, the time left and the strip of milestones. The player's own row floats
// over the list so that it is always in view, and replays a change of rank.
class UI_Leaderboard : public InfoPopup {
public:
    void OpenPage() override;
    void HandleUpdate() override;
    bool AllowedToClose() const override;
    void Close() override;

    bool IsBusyAnimating() const { return isBusyAnimating; }
    Object& PremiumCurrencyParticleTarget() const { return premiumCurrencyText->GetObject(); }
    Object& MediumCurrencyParticleTarget() const { return mediumCurrencyText->GetObject(); }
    void UpdatePremiumCurrency();

    // A milestone on the strip showing that it has been reached, the first time it is shown so.
    Event<Object&> onMilestoneReachedShown;
    // A tap that claims a milestone, raised before its reward is granted.
    Event<> onMilestoneClaiming;

    HUB_PARTS(economy, mediumCurrency, stageActive, tournament, save, artSettings, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, premiumCurrencyText, mediumCurrencyText, scrollRect, contentLayout, txtTimeRemaining);
        REQUIRED_FIELDS(d, playerTracker, playerAlwaysVisible, contestantTemplate, playerPoof);
        REQUIRED_FIELDS(d, milestoneTemplate, milestoneLayout, milestoneScrollRect);
        FIELDS(d, txtProgressType, onSetWaveProgression);
    }

protected:
    void OnInitialize() override;

private:
    using Scores = std::vector<ContestantScore>;

    void OnLateUpdate() override;
    void GenerateLeaderboard();
    void GenerateMilestones();
    void UpdateLeaderboard();
    void UpdateLeaderboardContestants(const Scores& scores);
    void ShowOldLeaderboard(Scores scores, int oldPlayerPosition);
    Task AnimateRankChange(int playerRank, int oldRank, Scores scores);
    void UpdatePlayerTrackerPosition(Vec2 target);
    void UpdateWaveProgression();
    void OnMediumCurrencyChanged(const std::string& text) { mediumCurrencyText->SetText(text); }
    void CentreMilestone(int index);
    void ScrollListTo(float height);
    float ScrollHeightOf(int rank, bool atBottom) const;
    float EntryHeight() const { return contestantTemplate->GetObject().Size().y + contentLayout->spacing; }
    float MilestoneEntryWidth() const { return milestoneTemplate->GetObject().Size().x + milestoneLayout->spacing; }

    Ref<SetTextCore> premiumCurrencyText, mediumCurrencyText, txtTimeRemaining, txtProgressType;
    Ref<ScrollView> scrollRect, milestoneScrollRect;
    Ref<VerticalLayout> contentLayout;
    Ref<HorizontalLayout> milestoneLayout;
    Ref<Object> playerTracker;
    Ref<UI_Contestant> playerAlwaysVisible, contestantTemplate;
    Ref<UI_MilestoneBox> milestoneTemplate;
    Ref<ParticleSystem> playerPoof;
    FloatEvent onSetWaveProgression;

    std::vector<Ref<UI_Contestant>> contestants;
    std::vector<Ref<UI_MilestoneBox>> milestones;
    // The row that keeps the player's place in the list, empty under the tracker.
    Ref<UI_Contestant> playerInContent;
    bool isBusyAnimating = false;
    bool isBusyMoving = false;
};

}  // namespace game
