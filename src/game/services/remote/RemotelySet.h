#pragma once

#include "game/Prelude.h"

namespace game {

class BigValue;
struct DynamicHealth;
struct Percentage;

// The saved copy of the remote values, and the readers that take one key each. A reader leaves its target as
// it is when the key is absent.
struct RemotelySet {
    // The percentage of new players that go into test cohorts.
    int CohortSplit = 0;
    std::string DH_Cohort;

    void HandleRemoteSettings();
    void HandleRemoteDynamicHealth(DynamicHealth& settings);

    // Runs the action whenever the service has new values.
    static void CallbackOnUpdate(Action<> callback);

    static void GetPercentage(std::string_view key, Percentage& value);
    static void GetBigValue(std::string_view key, BigValue& value);
    static void GetInt(std::string_view key, int& value);
    static void GetBool(std::string_view key, bool& value);
    static void GetFloat(std::string_view key, float& value);
    static void GetString(std::string_view key, std::string& value);

    static constexpr void Describe(auto& d) { FIELDS(d, CohortSplit, DH_Cohort); }
};

}  // namespace game
