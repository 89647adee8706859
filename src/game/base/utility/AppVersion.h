#pragma once

#include "game/Prelude.h"

namespace game {

// A version text such as "1.12.3", taken apart. A part that is missing or no number is 0.
struct AppVersion {
    static AppVersion FromVersionString(std::string_view version);
    static AppVersion FromCurrentVersion();

    std::string VersionString() const { return fmt::format("{}.{}.{}", Major, Minor, Patch); }
    int BundleCode() const { return Major * 10000 + Minor * 100 + Patch * 10 + Build; }

    int Major = 0;
    int Minor = 0;
    int Patch = 0;
    int Build = 0;
};

}  // namespace game
