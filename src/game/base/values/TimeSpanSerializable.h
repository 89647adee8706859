#pragma once

#include "game/Prelude.h"

namespace game {

// A length of time in settings. Content writes a number with a unit (90s, 5m, 12h, 3d); a saved record keeps the ticks.
struct TimeSpanSerializable {
    TimeSpanSerializable() = default;
    TimeSpanSerializable(TimeSpan span) : ticks(span.Ticks()) {}
    static TimeSpanSerializable FromSeconds(double seconds) { return TimeSpan::FromSeconds(seconds); }
    static TimeSpanSerializable FromMinutes(int minutes) { return TimeSpan::FromMinutes(minutes); }

    TimeSpan Span() const { return TimeSpan::FromTicks(ticks); }
    operator TimeSpan() const { return Span(); }
    float Seconds() const { return static_cast<float>(ticks) / TimeSpan::kTicksPerSecond; }

    static constexpr void Describe(auto& d) { ATTRIBUTE(d, "ticks", &TimeSpanSerializable::ticks); }

    std::int64_t ticks = 0;
};
void ReadContent(const ContentNode& node, TimeSpanSerializable& value);

}  // namespace game
