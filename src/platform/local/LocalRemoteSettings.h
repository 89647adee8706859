#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

#include "engine/events/Event.h"
#include "platform/RemoteSettings.h"
#include "platform/local/CallbackQueue.h"
#include "platform/local/ServiceLog.h"

namespace platform {

// Remote settings whose server is remote-settings.yaml in the data folder, one "key: value" to a line.
// Without that file no fetch is answered; a faulty one is reported and changes nothing. One past kLargestFile,
// which no real set of settings comes near and which would stall every fetch, is set aside unread.
class LocalRemoteSettings final : public RemoteSettings {
public:
    static constexpr std::uintmax_t kLargestFile = 1 << 20;

    LocalRemoteSettings(const std::filesystem::path& dataFolder, CallbackQueue& queue, ServiceLog& log);

    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    bool GetBool(std::string_view key, bool fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;

    void ForceUpdate() override;
    void Subscribe(engine::Action<> listener) override;
    void Unsubscribe(const engine::Action<>& listener) override { updated.RemoveListener(listener); }

private:
    bool Load();
    // True when the file was too big, and has been reported and moved out of the way.
    bool SetAsideIfTooBig() const;

    std::filesystem::path file;
    CallbackQueue& queue;
    ServiceLog& log;
    std::map<std::string, std::string, std::less<>> values;
    engine::Event<> updated;
    bool firstFetchMade = false;
};

}  // namespace platform
