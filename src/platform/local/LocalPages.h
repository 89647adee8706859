/*
 * Answers each request for a page with a fixed "page ..." line, which reaches the log file and its
 * trace listener, and keeps no state of its own.
 */
#pragma once

#include "platform/Pages.h"
#include "platform/local/ServiceLog.h"

namespace platform {

// Opens nothing: each page is a line in the service log.
class LocalPages final : public Pages {
public:
    explicit LocalPages(ServiceLog& log) : log(log) {}

    void RequestReview() override { log.Write("page review-prompt"); }
    void OpenReviewPage() override { log.Write("page review"); }
    void OpenStorePage() override { log.Write("page store"); }
    void OpenPrivacyPage() override { log.Write("page privacy"); }
    void OpenFollowUsPage() override { log.Write("page follow-us"); }
    // The flag changes only the logged text; it does not affect what ShouldShowRedDot answers.
    void OpenGameList(bool redDotShowed) override { log.Write(redDotShowed ? "page games red-dot" : "page games"); }
    bool ShouldShowRedDot() const override { return false; }

private:
    // Borrowed, so the log has to outlive this object.
    ServiceLog& log;
};

}  // namespace platform
