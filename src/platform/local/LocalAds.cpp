/*
 * Turns advert requests into log lines, timed state and status reports. ShowVideo and
 * ShowInterstitial post their work to the callback queue; on delivery an interstitial reports its
 * whole life at once, while a video gets a card that Step ages until CloseCard reports how it
 * ended. Both Report overloads log a status before handing it to the handler.
 */
#include "platform/local/LocalAds.h"

#include <fmt/format.h>

#include <array>

namespace platform {
namespace {

// Report indexes both tables with the status's numeric value, so their order has to follow the
// enums.
constexpr std::array kVideoStatusNames{"SUCCESS", "FAIL", "CANCEL", "SHOW", "CLOSE", "CLICK"};
constexpr std::array kInterstitialStatusNames{"SHOW", "FAIL", "CLOSE"};
constexpr float kScriptedCancelSeconds = LocalAds::kVideoSeconds / 2;

}  // namespace

std::optional<VideoAnswer> ParseVideoAnswer(std::string_view name) {
    if (name == "reward") return VideoAnswer::Reward;
    if (name == "cancel") return VideoAnswer::Cancel;
    if (name == "fail") return VideoAnswer::Fail;
    if (name == "offline") return VideoAnswer::Offline;
    return std::nullopt;
}

void LocalAds::ShowInterstitial(InterstitialHandler handler) {
    queue.Post([this, handler = std::move(handler)] {
        if (!device.IsNetworkReachable()) return Report(handler, VaskelIntersitialStatus::FAIL);
        Report(handler, VaskelIntersitialStatus::SHOW);
        Report(handler, VaskelIntersitialStatus::CLOSE);
    });
}

bool LocalAds::IsVideoReady() const {
    return !card && answer != VideoAnswer::Fail && device.IsNetworkReachable();
}

void LocalAds::ShowVideo(VideoHandler handler) {
    queue.Post([this, handler = std::move(handler)] { OpenCard(handler); });
}

void LocalAds::Cancel() {
    if (card) card->cancelled = true;
}

void LocalAds::Step(float realSeconds) {
    if (!card) return;
    card->seconds += realSeconds;
    // Cancelling is tested before the reward: under the Cancel answer, a step that carries the
    // card from 0.5 to 2.5 seconds still ends in CANCEL.
    if (card->cancelled || (answer == VideoAnswer::Cancel && card->seconds >= kScriptedCancelSeconds)) {
        CloseCard(VaskelVideoStatus::CANCEL);
    } else if (card->seconds >= kVideoSeconds) {
        CloseCard(VaskelVideoStatus::SUCCESS);
    }
}

void LocalAds::OpenCard(const VideoHandler& handler) {
    // Readiness is asked again on delivery: of two videos requested in one frame, the second finds
    // the first's card open and gets FAIL, with no CLOSE after it.
    if (!IsVideoReady()) return Report(handler, VaskelVideoStatus::FAIL);
    card = Card{.handler = handler};
    Report(handler, VaskelVideoStatus::SHOW);
}

void LocalAds::CloseCard(VaskelVideoStatus outcome) {
    // The handler is moved out and the card cleared before reporting, so a handler that asks
    // IsVideoReady is not refused because of the card that just ended.
    const VideoHandler handler = std::move(card->handler);
    card.reset();
    Report(handler, outcome);
    Report(handler, VaskelVideoStatus::CLOSE);
}

// Each status is guarded on its own: a reward that fails must not keep the game from hearing CLOSE.
void LocalAds::Report(const VideoHandler& handler, VaskelVideoStatus status) {
    log.Write(fmt::format("ads video {}", kVideoStatusNames[static_cast<std::size_t>(status)]));
    if (handler) engine::Log::Guarded([&] { handler(status); });
}

void LocalAds::Report(const InterstitialHandler& handler, VaskelIntersitialStatus status) {
    log.Write(fmt::format("ads interstitial {}", kInterstitialStatusNames[static_cast<std::size_t>(status)]));
    if (handler) engine::Log::Guarded([&] { handler(status); });
}

}  // namespace platform
