/*
 * Turns game events into log lines, counters and platform events. Initialize must run first: it
 * keeps the two stores and loads the saved record, which then lives in memory until Save writes it
 * back. Video and interstitial counts go to the preferences, while the record goes to the save.
 * Wave and guide events go to the publisher's analytics, and wave health to the general one.
 */
#include "game/services/analytics/Analytics.h"

#include "game/base/BaseGameController.h"
#include "game/base/identity/AdPlacement.h"
#include "game/base/identity/KickstartType.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/values/BigValue.h"
#include "platform/Services.h"

namespace game {

namespace {

constexpr int kGuideDestinations = 18;
constexpr int kLastWaveWithHealthEvent = 50;

// A state of 0 or more picks the boost wording: MoneyExtend with state 2 gives
// "MoneyRV:MoneyExtend2". A negative state, or a placement that is no boost, gives the placement's
// own name.
std::string VideoName(AdPlacement placement, int boostState) {
    if (boostState < 0) return EnumText(placement);
    switch (placement) {
        case AdPlacement::doublemoney: return "MoneyRV:MoneyStart";
        case AdPlacement::MoneyExtend: return Format("MoneyRV:MoneyExtend{0}", boostState);
        case AdPlacement::towerspeed: return "TowerSpeedRV:TowerSpeedStart";
        case AdPlacement::TowerSpeedExtend: return Format("TowerSpeedRV:TowerSpeedExtend{0}", boostState);
        default: return EnumText(placement);
    }
}

std::string_view OfferName(KickstartType reward) {
    switch (reward) {
        case KickstartType::MONEYBOOST: return "MoneyGift";
        case KickstartType::TOWERBOOST: return "TowerBoost";
        case KickstartType::PREMIUMSPOT: return "PremiumSpot";
        case KickstartType::RETRYGROUP: return "RetryGroup";
        case KickstartType::AUTOMERGETIME: return "AutoMerge";
        default: return "";
    }
}

// An empty suffix marks a status that is not reported; LogWaveStatus relies on it.
std::string_view WaveSuffix(WaveProgression status) {
    switch (status) {
        case WaveProgression::Started: return "_enter";
        case WaveProgression::Completed: return "_success";
        case WaveProgression::Lost: return "_fail";
        default: return "";
    }
}

}  // namespace

namespace {

// The stores that the hub hands over when it starts.
struct AnalyticsStores {
    // Empty until Initialize; value() throws if a store is used before that.
    std::optional<GameStore> save;
    std::optional<GameStore> preferences;
};

ISaveController& Preferences() {
    return *AppLocal<AnalyticsStores>().preferences.value();
}

}  // namespace

const AnalyticsData& Analytics::State() {
    return AppLocal<AnalyticsData>();
}

void Analytics::Initialize(const GameStore& save, const GameStore& preferences) {
    AppLocal<AnalyticsStores>() = {save, preferences};
    // Without a saved record, play time starts from 0.
    AppLocal<AnalyticsData>() = save->GetObject<AnalyticsData>(SAVE_Analytics).value_or(AnalyticsData{});
}

void Analytics::Save(ISaveController& store) {
    store.SetObject(SAVE_Analytics, AppLocal<AnalyticsData>());
}

void Analytics::Save() {
    Save(*AppLocal<AnalyticsStores>().save.value());
}

void Analytics::LogGameTime(float deltaTime) {
    // Changes memory only, so time added since the last Save is lost if the app ends.
    AppLocal<AnalyticsData>().gameTime += deltaTime;
}

void Analytics::LogRV(RVLogType log, AdPlacement placement, int boostState) {
    // Kick-start videos are reported by LogKickstartRV, which also names the reward.
    if (placement == AdPlacement::kickstart) return;
    Log::Info(Format("RewardedVideos:{0}:{1}", EnumName(log), VideoName(placement, boostState)));
    if (log == RVLogType::Used) Preferences().IncrementCounter(BaseGameController::SAVE_CountRV);
    platform::Get().analytics.CustomEvent("RV Watched");
}

void Analytics::LogKickstartRV(RVLogType log, KickstartType reward) {
    Log::Info(Format("RewardedVideos:{0}:kickstart:{1}", EnumName(log), OfferName(reward)));
    Preferences().IncrementCounter(BaseGameController::SAVE_CountRV);
}

void Analytics::LogFS(AdPlacement placement) {
    Log::Info("Interstitial:" + EnumText(placement));
    Preferences().IncrementCounter(BaseGameController::SAVE_CountFS);
}

void Analytics::LogWaveStatus(WaveProgression status, std::string_view stageName, bool isLastRound) {
    if (WaveSuffix(status).empty()) return;
    platform::VaskelAnalyticsManager& publisher = platform::Get().publisherAnalytics;
    // A player counts as new during the first launch only.
    const bool isNewPlayer = Preferences().GetInt(publisher.SAVE_PublisherLaunchCount) == 1;
    const char* const player = isNewPlayer ? "_new" : "_regular";

    // For a stage called "Ice", a new player's completed wave sends "Ice_round_Wave_success" and
    // then "Ice_round_Wave_success_new". If it was the last round, "Ice_end_new" follows.
    const std::string event = Format("{0}_round_Wave{1}", stageName, WaveSuffix(status));
    publisher.LogEvent(kProgressDestination, event);
    publisher.LogEvent(kProgressDestination, event + player);
    if (status == WaveProgression::Completed && isLastRound)
        publisher.LogFirstEvent(kProgressDestination, std::string(stageName) + "_end" + player);
}

bool Analytics::LogWaveHealth(int waveOneBased, const BigValue& currentHealth) {
    // Wave 50 is still reported; 51 is the first to return false.
    if (waveOneBased > kLastWaveWithHealthEvent) return false;
    platform::Get().analytics.CustomEvent(Format("Wave{0}Health", waveOneBased),
                                          {{"Health", std::to_string(currentHealth.ToInt())}});
    return true;
}

void Analytics::LogGuide(std::string_view key) {
    platform::Get().publisherAnalytics.LogFirstEvent(kGuideDestinations, key);
}

}  // namespace game
