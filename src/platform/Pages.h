#pragma once

namespace platform {

// The pages outside the game that the player can be sent to.
class Pages {
public:
    virtual ~Pages() = default;

    // The system's own rating prompt, which it is free not to show.
    virtual void RequestReview() = 0;
    virtual void OpenReviewPage() = 0;
    virtual void OpenStorePage() = 0;
    virtual void OpenPrivacyPage() = 0;
    virtual void OpenFollowUsPage() = 0;

    // The publisher's other games. A red dot on the button says that the list has news.
    virtual void OpenGameList(bool redDotShowed) = 0;
    virtual bool ShouldShowRedDot() const = 0;
};

}  // namespace platform
