#pragma once

#include <functional>

namespace platform {

enum class VaskelVideoStatus { SUCCESS, FAIL, CANCEL, SHOW, CLOSE, CLICK };
enum class VaskelIntersitialStatus { SHOW, FAIL, CLOSE };

// The publisher's advertising. Handlers run between frames, never inside the call that took them. No frame runs
// while an ad is on screen, and the app is neither paused nor resumed around it.
class Ads {
public:
    using VideoHandler = std::function<void(VaskelVideoStatus)>;
    using InterstitialHandler = std::function<void(VaskelIntersitialStatus)>;
    // Told whether a load worked. A load need never complete.
    using LoadCompletion = std::function<void(bool)>;

    virtual ~Ads() = default;

    virtual void Initialize() = 0;

    // The handler hears SHOW, CLOSE; or FAIL alone.
    virtual void ShowInterstitial(InterstitialHandler handler) = 0;
    virtual void SetInterstitialLoadCompletion(LoadCompletion completion) = 0;

    virtual bool IsVideoReady() const = 0;
    // The handler hears SHOW, SUCCESS, CLOSE; or SHOW, CANCEL, CLOSE; or FAIL alone.
    virtual void ShowVideo(VideoHandler handler) = 0;
    virtual void LoadVideo(LoadCompletion completion) = 0;
    virtual void ClearVideoLoadCompletion() = 0;
};

}  // namespace platform
