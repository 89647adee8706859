/*
 * Starts with the settings kept in the save and replaces them when the service delivers new ones,
 * which are then saved in turn. The time-out task doubles as the sign of a pending fetch, so
 * OnInitialize and ForceUpdate do nothing while it is set.
 */
#include "game/services/remote/RemoteController.h"

#include "game/base/persistence/ISaveController.h"
#include "game/hub/app/AppController.h"
#include "platform/Services.h"

namespace game {

REGISTER(RemoteController);

void RemoteController::SelfAssign(AppController& app) {
    app.Register(*this);
}

// The service makes its first fetch unasked.
void RemoteController::OnInitialize() {
    if (IsFetching() || HasData()) return;
    const auto cached = appScene->save->GetObject<RemotelySet>(Save_Key);
    settings = cached.value_or(RemotelySet{});
    status = cached ? RemoteDataStatus::LoadedFromCache : RemoteDataStatus::Initialized_NoCache;
    RemotelySet::CallbackOnUpdate({this, &RemoteController::OnFetched});
    timeOutTask = StartTask(TimeOut());
}

void RemoteController::ForceUpdate(Action<> callback) {
    if (IsFetching()) return;
    callbackOnDataUpdate = std::move(callback);
    platform::Get().remoteSettings.ForceUpdate();
    timeOutTask = StartTask(TimeOut());
}

void RemoteController::OnFetched() {
    timeOutTask.Stop();
    status = RemoteDataStatus::Updated;
    // Starting from defaults lets a key that the service no longer sends fall back to 0, not to
    // the cached value.
    settings = {};
    settings.HandleRemoteSettings();
    appScene->save->SetObject(Save_Key, settings);
    callbackOnDataUpdate();
}

Task RemoteController::TimeOut() {
    co_await RealSeconds{timeOut};
    // A cached copy stays usable after the wait, so only the status without one changes.
    if (status == RemoteDataStatus::Initialized_NoCache) status = RemoteDataStatus::TimedOut_NoCache;
}

void RemoteController::HandleDynamicHealth(DynamicHealth& dynamicHealth) {
    if (HasData()) settings.HandleRemoteDynamicHealth(dynamicHealth);
}

}  // namespace game
