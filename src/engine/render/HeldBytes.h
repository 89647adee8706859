#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A copy of what a GL buffer holds from its start, so that a frame uploads only the bytes that differ from the last
// frame's. Each trip to the GL costs far more in a web page than comparing the bytes, and most of a frame's indices are
// the last frame's again.
class HeldBytes {
public:
    struct Range {
        std::size_t offset = 0;
        std::size_t size = 0;
        bool operator==(const Range&) const = default;
    };

    // The part of `next` that the buffer must be given so that it holds `next` from its start, which is then noted as
    // held; nothing where it holds that already. What the buffer holds past `next` is left as it is.
    std::optional<Range> Change(std::span<const std::byte> next);
    // The buffer's contents are no longer known, as after it is made anew: the next change uploads the whole.
    void Forget() { held.clear(); }

private:
    std::vector<std::byte> held;
};

}  // namespace engine
