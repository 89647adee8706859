/*
 * Reads up to three numbers between dots into an AppVersion; Build is not read and stays 0.
 */
#include "game/base/utility/AppVersion.h"

#include "platform/Services.h"

namespace game {

AppVersion AppVersion::FromVersionString(std::string_view version) {
    AppVersion parsed;
    for (int* part : {&parsed.Major, &parsed.Minor, &parsed.Patch}) {
        const std::size_t dot = version.find('.');
        *part = ParseInt(version.substr(0, dot)).value_or(0);
        // For "1.12" the second pass ends here, with Major 1, Minor 12 and Patch still 0.
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    return parsed;
}

AppVersion AppVersion::FromCurrentVersion() {
    return FromVersionString(platform::Get().app.version);
}

}  // namespace game
