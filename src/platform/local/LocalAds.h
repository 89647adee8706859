#pragma once

#include <optional>
#include <string_view>

#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/local/CallbackQueue.h"
#include "platform/local/ServiceLog.h"

namespace platform {

// How videos end when nobody closes them. Offline also takes the network away.
enum class VideoAnswer { Reward, Cancel, Fail, Offline };

// "reward", "cancel", "fail" or "offline".
std::optional<VideoAnswer> ParseVideoAnswer(std::string_view name);

// Advertising without an advertiser. A video is a placeholder card that rewards once it has run out, and an
// interstitial is over as soon as it begins. This is only the card's state; the app draws it.
class LocalAds final : public Ads {
public:
    static constexpr float kVideoSeconds = 2;

    LocalAds(const Device& device, CallbackQueue& queue, ServiceLog& log) : device(device), queue(queue), log(log) {}

    void Initialize() override { log.Write("ads initialize"); }
    void ShowInterstitial(InterstitialHandler handler) override;
    bool IsVideoReady() const override;
    void ShowVideo(VideoHandler handler) override;

    // There is nothing to load, so no load completes.
    void SetInterstitialLoadCompletion(LoadCompletion) override {}
    void LoadVideo(LoadCompletion) override {}
    void ClearVideoLoadCompletion() override {}

    bool IsCardShowing() const { return card.has_value(); }
    // From 0 to 1.
    float CardProgress() const { return card ? card->seconds / kVideoSeconds : 0; }
    // Closes the card early, without its reward.
    void Cancel();

    void SetVideoAnswer(VideoAnswer next) { answer = next; }
    void Step(float realSeconds);

private:
    struct Card {
        VideoHandler handler;
        float seconds = 0;
        bool cancelled = false;
    };

    void OpenCard(const VideoHandler& handler);
    void CloseCard(VaskelVideoStatus outcome);
    void Report(const VideoHandler& handler, VaskelVideoStatus status);
    void Report(const InterstitialHandler& handler, VaskelIntersitialStatus status);

    const Device& device;
    CallbackQueue& queue;
    ServiceLog& log;
    VideoAnswer answer = VideoAnswer::Reward;
    std::optional<Card> card;
};

}  // namespace platform
