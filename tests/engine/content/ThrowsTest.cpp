#include "support/GameTest.h"
#include "support/Throws.h"

namespace {

// Loading content and playing are no exceptional paths: a throw there is slow in the browser, and a C++ exception
// anywhere makes the web build route every call that may throw through the page's script.
using ThrowsTest = GameTest;

TEST_F(ThrowsTest, ANormalStartAndAPlayedHalfHourThrowNothing) {
    const std::size_t before = testing_support::ThrowCount();
    Launch();
    EXPECT_EQ(testing_support::ThrowCount() - before, 0u) << "thrown while starting";

    const std::size_t started = testing_support::ThrowCount();
    Play("autoplay 1800");
    EXPECT_EQ(testing_support::ThrowCount() - started, 0u) << "thrown while playing";
}

TEST_F(ThrowsTest, TheCountSeesEveryThrow) {
    const std::size_t before = testing_support::ThrowCount();
    for (int i = 0; i < 3; ++i) {
        try {
            throw std::runtime_error("counted");
        } catch (const std::exception&) {
        }
    }
    EXPECT_EQ(testing_support::ThrowCount() - before, 3u);
}

}  // namespace
