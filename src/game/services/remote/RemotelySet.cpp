/*
 * Copies remote values into game data, one key at a time. Each reader passes the target's present
 * value as the fallback, so the stage's own balance stands wherever the service sends nothing.
 * General settings and dynamic health are read separately, because the second needs a stage's
 * DynamicHealth to write into.
 */
#include "game/services/remote/RemotelySet.h"

#include "game/battle/stage/balance/DynamicHealth.h"
#include "game/services/analytics/Analytics.h"
#include "platform/Services.h"

namespace game {

void RemotelySet::CallbackOnUpdate(Action<> callback) {
    platform::Get().remoteSettings.Subscribe(std::move(callback));
}

void RemotelySet::HandleRemoteSettings() {
    GetInt("CohortSplit", CohortSplit);
}

void RemotelySet::HandleRemoteDynamicHealth(DynamicHealth& settings) {
    // Read here and not with CohortSplit, so the name is refreshed and logged each time dynamic
    // health is handled.
    GetString("DH_Cohort", DH_Cohort);
    Analytics::LogDHCohort(DH_Cohort);
    GetFloat("DH_adjustmentMax", settings.adjustment.max);
    GetFloat("DH_adjustmentMin", settings.adjustment.min);
    GetPercentage("DH_lossAdjustPercent", settings.lossAdjustmentPercentage);
    GetInt("DH_lossAdjustment", settings.lossAdjustment);
    GetInt("DH_lossMax", settings.lossMax);
    GetFloat("DH_percentageMax", settings.percentage.max);
    GetFloat("DH_percentageMin", settings.percentage.min);
    GetBigValue("DH_startHealth", settings.startHealth);
}

void RemotelySet::GetPercentage(std::string_view key, Percentage& value) {
    // Percentages travel as whole numbers: 25 sets 25 percent.
    value.SetPercent(platform::Get().remoteSettings.GetInt(key, value.Percent()));
}

void RemotelySet::GetBigValue(std::string_view key, BigValue& value) {
    // Both the sent value and the fallback pass through an int.
    value = platform::Get().remoteSettings.GetInt(key, value.ToInt());
}

void RemotelySet::GetInt(std::string_view key, int& value) {
    value = platform::Get().remoteSettings.GetInt(key, value);
}

void RemotelySet::GetBool(std::string_view key, bool& value) {
    value = platform::Get().remoteSettings.GetBool(key, value);
}

void RemotelySet::GetFloat(std::string_view key, float& value) {
    value = platform::Get().remoteSettings.GetFloat(key, value);
}

void RemotelySet::GetString(std::string_view key, std::string& value) {
    value = platform::Get().remoteSettings.GetString(key, value);
}

}  // namespace game
