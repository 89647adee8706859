/*
 * Builds the ranking and the milestone strip, fills them from the tournament and animates the
 * player's change of rank. OpenPage creates the rows first, then UpdateLeaderboard either fills
 * them at once or starts AnimateRankChange, which shows the old order and ends with the new one.
 * The player's score is drawn in playerAlwaysVisible, while the row it belongs to,
 * playerInContent, stays blank and marks the place. OnLateUpdate keeps the tracker on that row
 * unless the animation is moving it.
 */
#include "game/world/screens/UI_Leaderboard.h"

#include "game/base/BaseGameController.h"
#include "game/base/DevLog.h"
#include "game/base/utility/ArrayExtensions.h"
#include "game/base/values/TimeFormatter.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/events/EventStageCore.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/TutorialStage.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(UI_Leaderboard);

namespace {

constexpr int kMinimumMilestones = 20;

UI_Contestant::OrderType OrderTypeOf(int rank) {
    using enum UI_Contestant::OrderType;
    // Ranks start at 1, and a lower one would index before the array. Rank 4 gives Fourth, 6 gives
    // Even and 7 gives Uneven.
    constexpr std::array kLeaders{First, Second, Third, Fourth, Fifth};
    if (rank <= std::ssize(kLeaders)) return kLeaders[rank - 1];
    return rank % 2 == 0 ? Even : Uneven;
}

template <class T>
void Resize(std::vector<Ref<T>>& items, std::size_t count, const T& original, Object& parent) {
    ResizeArrayTo(
        items, count, [&] { return Instantiate(original, &parent); },
        [](const Ref<T>& item) { item->GetObject().DestroyImmediate(); });
}

}  // namespace

void UI_Leaderboard::OnInitialize() {
    InfoPopup::OnInitialize();
    UpdatePremiumCurrency();
}

void UI_Leaderboard::OpenPage() {
    // Built now, since the ranking can change while a requested screen waits.
    GenerateLeaderboard();
    GenerateMilestones();
    InfoPopup::OpenPage();
    // The layout is rebuilt once the rows and boxes exist, before anything below scrolls or places
    // them.
    Layout::Rebuild(GetObject());
    UpdateLeaderboard();
    UpdateWaveProgression();
    UpdatePremiumCurrency();

    MediumCurrencyController& crystals = *controllers->mediumCurrency;
    crystals.onCurrencyChangedSimple.AddLazyListener(this, &UI_Leaderboard::OnMediumCurrencyChanged);
    // Called once by hand with the current amount, since the listener is there for later changes.
    // Close removes that listener.
    OnMediumCurrencyChanged(crystals.MediumCurrencyString());

    const TournamentController& tournament = *controllers->tournament;
    if (const auto* info = tournament.CurrentInfo(); info && txtProgressType) txtProgressType->SetText(info->Unit());
    CentreMilestone(tournament.FirstClaimableMilestoneIndex());
    for (const Ref<UI_MilestoneBox>& box : milestones) box->OnShow();
}

void UI_Leaderboard::GenerateLeaderboard() {
    Object& content = *scrollRect->content;
    const std::size_t count = controllers->tournament->LatestScores().size();
    Resize(contestants, count, *contestantTemplate, content);
    int rank = 0;
    for (const Ref<UI_Contestant>& row : contestants) {
        ++rank;
        row->Initialize(*this, OrderTypeOf(rank), rank);
    }
    // The padding is counted in rows: 50 contestants with a padding of 2 make the content 52
    // entries high.
    const int rows = rank + controllers->gameSettings->uiSettings.leaderboard.contestantPaddingBottom;
    content.SetSize({content.Size().x, EntryHeight() * static_cast<float>(rows)});
}

void UI_Leaderboard::GenerateMilestones() {
    const TournamentController& tournament = *controllers->tournament;
    Object& content = *milestoneScrollRect->content;
    // Reaches one box past the first locked milestone: with index 25 locked there are 27 boxes,
    // the last at index 26. The minimum applies up to index 18.
    const int count = std::max(kMinimumMilestones, tournament.FirstLockedMilestoneIndex() + 2);
    DevLog::Log(this, "[Leaderboard] Generating {0} milestone boxes.", count);
    Resize(milestones, count, *milestoneTemplate, content);
    for (int i = 0; i < count; ++i)
        milestones[i]->Initialize(*this, tournament.Settings().GetNextRewardWave(i), i,
                                  tournament.Settings().GetNextReward(i));
    content.SetSize({MilestoneEntryWidth() * static_cast<float>(count), content.Size().y});
}

// As near the middle as the strip's ends allow.
void UI_Leaderboard::CentreMilestone(int index) {
    Object& content = *milestoneScrollRect->content;
    const float view = milestoneScrollRect->GetObject().Size().x;
    // With a view of 500 and 20 boxes of 100, index 7 gives 250 - 750 = -500, which is kept. Index
    // 0 gives 200 and is held at 0, and index 19 gives -1700 and is held at -1500.
    const float centred = view / 2 - (static_cast<float>(index) + 0.5f) * MilestoneEntryWidth();
    content.SetAnchoredPosition(
        {std::min(0.0f, std::max(centred, view - content.Size().x)), content.AnchoredPosition().y});
}

void UI_Leaderboard::HandleUpdate() {
    if (!IsVisible()) return;
    const TimeSpan left = controllers->tournament->TimeLeft();
    txtTimeRemaining->SetText(left > TimeSpan::Zero() ? TimeFormatter::Format(left, true) : Translate("Ended"));
}

// After the list has scrolled.
void UI_Leaderboard::OnLateUpdate() {
    // While isBusyMoving is set, AnimateRankChange places the tracker itself, and this would pull
    // it back to the row.
    if (playerInContent && !isBusyMoving) UpdatePlayerTrackerPosition(playerInContent->Position());
}

void UI_Leaderboard::UpdatePlayerTrackerPosition(Vec2 target) {
    const float half = EntryHeight() / 2 * playerInContent->GetObject().WorldScale().y;
    const Rect view = scrollRect->GetObject().WorldRect();
    // Held half a row inside the view, so the player's entry rests at the top or bottom edge when
    // its own row is scrolled out of sight.
    playerTracker->SetPosition({target.x, std::min(std::max(target.y, view.min.y + half), view.max.y - half)});
}

void UI_Leaderboard::UpdateLeaderboard() {
    const TournamentController& tournament = *controllers->tournament;
    const Scores& scores = tournament.LatestScores();
    const auto isRank = [&](int rank) { return rank >= 1 && rank <= std::ssize(scores); };
    const bool animate =
        controllers->gameSettings->uiSettings.leaderboard.generalAnimation == LeaderboardAnimationType::OpenMenu;
    // Both ranks must lie within the list, because the animation uses them to index rows and to
    // place the player in the old order.
    if (animate && !tournament.ShownRankChange() && isRank(tournament.PlayerRank()) &&
        isRank(tournament.PreviousPosition()))
        StartTask(AnimateRankChange(tournament.PlayerRank(), tournament.PreviousPosition(), scores));
    else
        UpdateLeaderboardContestants(scores);
}

// Needs one row for each score, as GenerateLeaderboard creates them.
void UI_Leaderboard::UpdateLeaderboardContestants(const Scores& scores) {
    playerInContent = nullptr;
    for (int i = 0; i < std::ssize(scores); ++i) {
        if (scores[i].isPlayer) {
            playerInContent = contestants[i];
            // Takes over the place and look of the player's row before the score is written to it
            // below.
            playerAlwaysVisible->Initialize(*this, *playerInContent);
        }
        (scores[i].isPlayer ? playerAlwaysVisible : contestants[i])->UpdateData(scores[i], i + 1);
    }
    playerTracker->SetActive(playerInContent != nullptr);
    // Blanked only after the loop. The row keeps its slot, which leaves a gap for the tracker to
    // cover.
    if (playerInContent) playerInContent->ShowContent(UI_Contestant::ContentState::Hide);
}

// The scores must contain the player, and the position counts from zero. With the player third in
// A B P D E, position 4 gives A B D E P. The list is a copy, so the caller keeps the new order.
void UI_Leaderboard::ShowOldLeaderboard(Scores scores, int oldPlayerPosition) {
    const auto own = algo::FindIf(scores, &ContestantScore::isPlayer);
    const ContestantScore player = *own;
    scores.erase(own);
    scores.insert(scores.begin() + oldPlayerPosition, player);
    UpdateLeaderboardContestants(scores);
}

void UI_Leaderboard::ScrollListTo(float height) {
    scrollRect->content->SetAnchoredPosition({scrollRect->content->AnchoredPosition().x, height});
}

// The scroll height that shows this rank at the top of the view, or at its bottom.
float UI_Leaderboard::ScrollHeightOf(int rank, bool atBottom) const {
    const float view = scrollRect->GetObject().Size().y;
    const float height =
        atBottom ? static_cast<float>(rank) * EntryHeight() - view : static_cast<float>(rank - 1) * EntryHeight();
    // The inner max keeps the upper bound from falling below zero when the list is shorter than
    // the view, as clamp needs ordered bounds. With rows of 100 and a view of 500, rank 12 gives
    // 1100 at the top and 700 at the bottom.
    return std::clamp(height, 0.0f, std::max(scrollRect->content->Size().y - view, 0.0f));
}

// The scores are taken by value, so the coroutine holds its own copy across the waits.
Task UI_Leaderboard::AnimateRankChange(int playerRank, int oldRank, Scores scores) {
    const LeaderboardArt& art = controllers->artSettings->ui.leaderboard;
    scrollRect->StopMovement();
    scrollRect->SetEnabled(false);
    isBusyAnimating = true;

    const bool climbed = playerRank < oldRank;
    const bool shouldScroll =
        static_cast<float>(std::abs(playerRank - oldRank)) * EntryHeight() > scrollRect->GetObject().Size().y;
    // A climb starts with the old rank at the bottom of the view and a fall with it at the top,
    // which leaves the most room in the direction of travel. The list scrolls only if the distance
    // between the ranks exceeds the view.
    const float startHeight = ScrollHeightOf(oldRank, climbed);
    const float endHeight = shouldScroll ? ScrollHeightOf(playerRank, playerRank > oldRank) : startHeight;
    ShowOldLeaderboard(scores, oldRank - 1);
    ScrollListTo(startHeight);
    co_await Seconds{art.openLength};

    co_await Tweens::Scale(playerTracker, Vec2(art.playerMaxScale), 1 / art.playerScaleUpSpeed, Ease::Linear);
    isBusyMoving = true;
    for (float t = 0; t < 1;) {
        t += Time::Delta() * art.playerMovementSpeed;
        ScrollListTo(Lerp(startHeight, endHeight, t));
        // Both positions are read anew each frame, because the scrolling just above moves the
        // rows.
        UpdatePlayerTrackerPosition(Lerp(playerInContent->Position(), contestants[playerRank - 1]->Position(), t));
        co_await NextFrame{};
    }
    if (climbed) playerPoof->Play();
    co_await Tweens::Scale(playerTracker, Vec2(1), 1 / art.playerScaleDownSpeed, Ease::Linear);

    playerInContent->ResetHeight();
    UpdateLeaderboardContestants(scores);
    // Marked as shown only here at the end, after the final order is in place.
    controllers->tournament->SetShownRankChange(true);
    isBusyMoving = isBusyAnimating = false;
    scrollRect->SetEnabled(true);
}

void UI_Leaderboard::UpdateWaveProgression() {
    const TournamentController& tournament = *controllers->tournament;
    int total = 0;
    // A live event stage has the current total. Otherwise the saved state is read, and without one
    // the total stays zero.
    if (const Ref<EventStageCore> event = controllers->stageActive.As<EventStageCore>()) {
        total = event->WaveTotal();
    } else if (const std::string* stage = tournament.CurrentStageName()) {
        if (const auto saved =
                StageController::LoadEventStageState(tournament.CurrentTournament()->type, *stage, *controllers->save))
            total = saved->waveTotal;
    }
    const int next = tournament.Settings().GetNextRewardWave(tournament.FirstLockedMilestoneIndex());
    // 15 waves towards a milestone at 20 give 0.75, and a target of zero or less gives 0 instead
    // of a division by zero.
    onSetWaveProgression.Invoke(next > 0 ? static_cast<float>(total) / static_cast<float>(next) : 0);
}

void UI_Leaderboard::UpdatePremiumCurrency() {
    premiumCurrencyText->SetText(controllers->economy->PremiumCurrencyString());
}

bool UI_Leaderboard::AllowedToClose() const {
    // The milestone tutorial step keeps the screen open, and Close then leaves the currency
    // listener in place as well.
    return InfoPopup::AllowedToClose() && controllers->tutorial->CurrentTutorial() != TutorialStage::MILESTONE;
}

void UI_Leaderboard::Close() {
    if (!AllowedToClose()) return;
    InfoPopup::Close();
    controllers->mediumCurrency->onCurrencyChangedSimple.RemoveListener(this, &UI_Leaderboard::OnMediumCurrencyChanged);
}

}  // namespace game
