/*
 * Asks a Skyline for room on a page with Reserve and holds the corners it returns against a map of
 * the page that the test keeps itself. The mixed test runs until enough pictures have been turned
 * away, comparing the area handed out with Covered as it goes. The small one tries sizes at and
 * past the edges of the page.
 */
#include <gtest/gtest.h>

#include "engine/render/Skyline.h"

namespace {

using engine::Skyline;

// Pictures of every shape, from glyphs to panels, as a screen asks for them: none may overlap or leave the page, and
// the page must fill well before it turns one away.
TEST(Skyline, PacksMixedPicturesWithoutOverlapAndFillsThePage) {
    constexpr glm::ivec2 kPage{512, 512};
    Skyline skyline(kPage);
    std::vector<int> owner(static_cast<std::size_t>(kPage.x * kPage.y), -1);
    std::uint32_t seed = 7;
    const auto next = [&](int least, int most) {
        // Unsigned overflow wraps, so the sizes are the same in each run; the shift drops the
        // lowest bits, which repeat soonest in such a generator.
        seed = seed * 1664525u + 1013904223u;
        return least + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(most - least + 1));
    };
    long long given = 0;
    int refused = 0;
    for (int picture = 0; refused < 20; ++picture) {
        const glm::ivec2 size =
            picture % 3 == 0 ? glm::ivec2(next(8, 24), next(10, 30)) : glm::ivec2(next(8, 120), next(8, 120));
        const std::optional<glm::ivec2> corner = skyline.Reserve(size);
        if (!corner) {
            ++refused;
            continue;
        }
        ASSERT_TRUE(corner->x >= 0 && corner->y >= 0 && corner->x + size.x <= kPage.x && corner->y + size.y <= kPage.y)
            << picture;
        for (int y = corner->y; y < corner->y + size.y; ++y)
            for (int x = corner->x; x < corner->x + size.x; ++x) {
                int& cell = owner[static_cast<std::size_t>(y) * kPage.x + static_cast<std::size_t>(x)];
                ASSERT_EQ(cell, -1) << "picture " << picture << " overlaps " << cell << " at " << x << "," << y;
                cell = picture;
            }
        given += static_cast<long long>(size.x) * size.y;
        // Covered may lie above the share handed out but not below it; the 1e-6 allows for float
        // rounding.
        EXPECT_GE(skyline.Covered() + 1e-6f, static_cast<float>(given) / (kPage.x * kPage.y));
    }
    EXPECT_GT(static_cast<double>(given) / (kPage.x * kPage.y), 0.8);
    EXPECT_LE(skyline.Covered(), 1.0f);
}

TEST(Skyline, TakesAPictureAsLargeAsThePageOnceAndNothingLargerOrEmpty) {
    Skyline skyline({64, 32});
    EXPECT_FALSE(skyline.Reserve({65, 1}));
    EXPECT_FALSE(skyline.Reserve({1, 33}));
    EXPECT_FALSE(skyline.Reserve({0, 4}));
    EXPECT_EQ(skyline.Reserve({64, 32}), glm::ivec2(0));
    EXPECT_FALSE(skyline.Reserve({1, 1}));
    EXPECT_FLOAT_EQ(skyline.Covered(), 1);
}

}  // namespace
