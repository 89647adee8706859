/*
 * Checks that Change names the one range of bytes a buffer needs to catch up with the next frame.
 * Fixed cases pin the exact ranges, and a long random run applies them to a real buffer.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/render/HeldBytes.h"

namespace {

using engine::HeldBytes;
using Bytes = std::vector<std::byte>;

// Each value depends on its index alone, so a longer result begins with the shorter one.
Bytes Counting(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::byte>(i * 7 + 1);
    return bytes;
}

// Works on a copy. The XOR is never zero, so each index named once surely changes.
Bytes With(Bytes bytes, std::initializer_list<std::size_t> changed) {
    for (const std::size_t at : changed) bytes[at] ^= std::byte{0x5a};
    return bytes;
}

TEST(HeldBytesTest, UploadsOnlyTheRunOfBytesThatDiffers) {
    const Bytes first = Counting(40);
    struct Case {
        const char* what;
        Bytes next;
        std::optional<HeldBytes::Range> upload;
    };
    // One range spans every difference, with the equal bytes between: changes at 3 and 30 give 30
    // - 3 + 1 = 28 bytes from 3. A shorter frame that matches needs nothing.
    const Case cases[] = {
        {"the same bytes", first, std::nullopt},
        {"one byte inside a word", With(first, {17}), HeldBytes::Range{17, 1}},
        {"the first and last bytes", With(first, {0, 39}), HeldBytes::Range{0, 40}},
        {"bytes in two words", With(first, {3, 30}), HeldBytes::Range{3, 28}},
        {"more of the same", Counting(52), HeldBytes::Range{40, 12}},
        {"more, one changed before", With(Counting(52), {38}), HeldBytes::Range{38, 14}},
        {"fewer of the same", Counting(13), std::nullopt},
        {"fewer, the last changed", With(Counting(13), {12}), HeldBytes::Range{12, 1}},
        {"nothing", {}, std::nullopt},
    };
    for (const Case& each : cases) {
        HeldBytes held;
        ASSERT_EQ(held.Change(first), (HeldBytes::Range{0, 40}));
        EXPECT_EQ(held.Change(each.next), each.upload) << each.what;
        // The call before has already recorded these bytes as held.
        EXPECT_EQ(held.Change(each.next), std::nullopt) << each.what << ", given again";
    }
}

TEST(HeldBytesTest, ForgottenUploadsTheWhole) {
    HeldBytes held;
    const Bytes bytes = Counting(24);
    held.Change(bytes);
    held.Forget();
    EXPECT_EQ(held.Change(bytes), (HeldBytes::Range{0, 24}));
}

// A buffer given only the uploads holds every frame's bytes, whatever the frames before it held.
TEST(HeldBytesTest, TheUploadsKeepABufferWhole) {
    // The fixed seed makes a failing step repeatable.
    std::mt19937 random(7);
    HeldBytes held;
    Bytes buffer;
    Bytes frame = Counting(300);
    for (int step = 0; step < 2000; ++step) {
        const auto pick = [&](std::size_t below) {
            return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
        };
        // The size moves by -20 to 20 but stays at least 1, since pick(0) would wrap around.
        frame.resize(std::max<std::ptrdiff_t>(1, std::ssize(frame) + static_cast<std::ptrdiff_t>(pick(41)) - 20));
        for (std::size_t changes = pick(4); changes > 0; --changes) frame[pick(frame.size())] = std::byte(pick(256));
        if (pick(50) == 0) {
            // Both go together: with the buffer emptied, the next range must cover the whole
            // frame.
            held.Forget();
            buffer.clear();
        }
        if (const auto upload = held.Change(frame)) {
            ASSERT_LE(upload->offset + upload->size, frame.size());
            // The buffer never shrinks here, so old bytes may remain past a shorter frame, and
            // only the frame's length is compared.
            buffer.resize(std::max(buffer.size(), upload->offset + upload->size));
            std::copy_n(frame.begin() + static_cast<std::ptrdiff_t>(upload->offset), upload->size,
                        buffer.begin() + static_cast<std::ptrdiff_t>(upload->offset));
        }
        ASSERT_GE(buffer.size(), frame.size()) << "step " << step;
        ASSERT_TRUE(std::equal(frame.begin(), frame.end(), buffer.begin())) << "step " << step;
    }
}

}  // namespace
