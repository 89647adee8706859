#include "game/persistence/SaveStatus.h"

#include <cerrno>

#include "engine/storage/Preferences.h"

namespace game {

namespace {

std::string_view ReasonTerm(int errorCode) {
    switch (errorCode) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "saveProblemDiskFull";
        case EACCES:
        case EPERM:
        case EROFS: return "saveProblemReadOnly";
        // Whatever held the save dropped it, as a browser does whose storage is cleared.
        case ESTALE: return "saveProblemDeleted";
        default: return "saveProblemOther";
    }
}

}  // namespace

std::optional<std::string> SaveStatus::FailureReason() {
    const engine::WriteOutcome& last = Engine::Current().GetPreferences().LastWrite();
    if (last.succeeded) return std::nullopt;
    return Translate(ReasonTerm(last.errorCode));
}

}  // namespace game
