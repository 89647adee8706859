#pragma once

#include "game/Prelude.h"
#include "game/base/AppBehaviour.h"
#include "game/services/remote/RemotelySet.h"

namespace game {

NAMED_ENUM(RemoteDataStatus, NotInitialized, Initialized, ForceUpdate, Initialized_NoCache, TimedOut_NoCache,
           LoadedFromCache, Updated);

// Tracks whether there are usable remote settings, fetched in this run or kept from an earlier one. Stages let
// it overwrite their dynamic health. It lives as long as the app.
class RemoteController : public AppBehaviour {
public:
    static constexpr std::string_view Save_Key = "RemoteSettings";

    RemoteDataStatus Status() const { return status; }
    bool HasData() const { return status >= RemoteDataStatus::LoadedFromCache; }
    bool HasNewData() const { return status == RemoteDataStatus::Updated; }
    bool IsFetching() const { return static_cast<bool>(timeOutTask); }
    int CohortSplit() const { return settings.CohortSplit; }
    std::string DH_Cohort() const { return HasData() ? settings.DH_Cohort : std::string(); }

    // Ignored while a fetch is pending. The callback runs after this fetch and every later one.
    void ForceUpdate(Action<> callback);
    void HandleDynamicHealth(DynamicHealth& dynamicHealth);

    static constexpr void Describe(auto& d) {
        AppBehaviour::Describe(d);
        FIELDS(d, timeOut);
    }
    // The last settings fetched are kept in the save.
    APP_PARTS(save);

protected:
    void OnInitialize() override;
    void SelfAssign(AppController& app) override;

private:
    void OnFetched();
    Task TimeOut();

    // Real seconds.
    float timeOut = 5;
    RemoteDataStatus status = RemoteDataStatus::NotInitialized;
    RemotelySet settings;
    TaskHandle timeOutTask;
    Action<> callbackOnDataUpdate;
};

}  // namespace game
