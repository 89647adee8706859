#include "game/persistence/SaveFailureNotice.h"

#include <cerrno>
#include "engine/storage/Preferences.h"
#include "game/persistence/SaveStatus.h"

namespace game {

REGISTER(SaveFailureNotice);

void SaveFailureNotice::OnUpdate() {
    const std::optional<std::string> reason = SaveStatus::FailureReason();
    banner->SetActive(reason.has_value());
    const std::string& language = Localization::Get().LanguageCode();
    if (!reason || (*reason == shownReason && language == shownLanguage)) return;
    shownReason = *reason;
    shownLanguage = language;
    message->SetParameter("value", shownReason);
}

}  // namespace game
