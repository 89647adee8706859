#pragma once

#include "game/Prelude.h"

namespace game {

class BigValue;
class GameStore;
class ISaveController;
class StageScript;
enum class AdPlacement;
enum class CardID;
enum class CardRarity;
enum class CohortType;
enum class KickstartType;
enum class LootBoxType;
enum class MediumCurrencySink;
enum class ResourceItemType;
enum class SessionAction;
enum class TowerType;

NAMED_ENUM(WaveProgression, Undefined, Started, Completed, Lost);

// The saved record of the analytics.
struct AnalyticsData {
    // Seconds of play over every run of the app.
    double gameTime = 0;

    static constexpr void Describe(auto& d) { FIELDS(d, gameTime); }
};

// The one front through which the game reports what the player does, and which decides what leaves it.
// Videos, interstitials and waves are reported. The rest are hooks: the places where a port would report more.
class Analytics {
public:
    NESTED_ENUM(RVLogType, Shown, Used);

    static constexpr std::string_view SAVE_Analytics = "AnalyticData";
    // The publisher's destination for wave and permission events.
    static constexpr int kProgressDestination = 16;

    // Reads the record from the save; the two stores are where it and the counters go from then on.
    static void Initialize(const GameStore& save, const GameStore& preferences);
    static void Save(ISaveController& store);
    static void Save();
    static void LogGameTime(float deltaTime);
    static const AnalyticsData& State();

    // A `boostState` below 0 means that the video is not about a boost.
    static void LogRV(RVLogType log, AdPlacement placement, int boostState = -1);
    static void LogKickstartRV(RVLogType log, KickstartType reward);
    static void LogFS(AdPlacement placement);
    // The stage's name and whether its wave is its island's last, which a completed wave reports once more.
    static void LogWaveStatus(WaveProgression status, std::string_view stageName, bool isLastRound);
    // False for the later waves, which are not reported.
    static bool LogWaveHealth(int waveOneBased, const BigValue& currentHealth);
    // A step of the new player's funnel, such as "guide4". Each is sent once per installation.
    static void LogGuide(std::string_view key);

    static void LogSessionAction(SessionAction, const StageScript*) {}
    static void LogContext() {}
    static void Merge(TowerType, int /*level*/) {}
    static void LogCohort(CohortType) {}
    static void CopyCohortsToGASettings() {}
    static void LogLastSeen(DateTime) {}
    static void HandleApplaunch(int /*launches*/, DateTime /*now*/, DateTime /*lastSeen*/) {}
    static void LogNotificationsStatus(bool /*enabled*/) {}
    static void LogDHCohort(std::string_view) {}
    static void LogLossPercentageAmount(int) {}
    static void LogEventStageFinished(const StageScript&, const auto& /*tournament*/) {}

    static void LogGemSink(ResourceItemType, std::string_view /*id*/, int /*spent*/) {}
    static void LogGemSource(ResourceItemType, std::string_view /*id*/, float /*received*/) {}
    static void LogGemCount() {}
    static void LogMediumCurrencySink(MediumCurrencySink, std::string_view /*id*/, int /*spent*/) {}

    static void LogFtueMergeFirst(bool /*finished*/) {}
    static void LogFtueMergeSecond(bool /*finished*/) {}
    static void LogFtueNewSpot(bool /*finished*/) {}
    static void LogFtueBossDefeated(bool /*finished*/) {}
    static void LogFtueUpgradeSTC(bool /*finished*/) {}
    static void LogFtueBuyLootbox(bool /*finished*/) {}
    static void LogRaritySwitch(bool /*finished*/) {}
    static void LogFtueRouletteLevel2(bool /*finished*/) {}
    static void LogFtueRVTutorialLaunched() {}
    static void LogFtueRVTutorialCompleted() {}

    static void LogRouletteUpgradeAvailable(int /*level*/) {}
    static void LogStashUpgradeAvailable(int /*level*/) {}
    static void LogRouletteUpgradeBought(int /*level*/) {}
    static void LogStashUpgradeBought(int /*level*/) {}
    static void LogTowerUpgradeAvailable(std::string_view /*tower*/, int /*level*/) {}
    static void LogTowerUpgradeBought(std::string_view /*tower*/, int /*level*/) {}
    static void LogActiveCardsChanged(std::span<const CardID>) {}
    static void LogCardCount(CardRarity, int /*count*/) {}
    static void LogCardTotal(CardRarity, std::uint64_t /*total*/) {}
    static void LogLootbox(LootBoxType, bool /*fromShop*/) {}

    static void LogGDPROpened() {}
    static void LogGDPRAccepted() {}
    static void LogOpenShop() {}
    static void LogOpenCollection() {}
    static void LogOpenWorldmap() {}
    static void LogStageFirstVisit(std::string_view /*stageName*/) {}
    static void LogStageLoad(const StageScript&) {}

    static void LogTournamentActive(bool) {}
    static void LogTournamentsPlayed(unsigned) {}
    static void LogTournamentStart(unsigned /*played*/) {}
    static void LogTournamentRank(int) {}
};

}  // namespace game
