/*
 * Passes language changes on to its own listeners, and applies a requested language before saving
 * it, ignoring one that is not available.
 */
#include "game/ui/text/LocalizationChange.h"

#include "game/hub/GameController.h"

namespace game {

REGISTER(LocalizationChange);

void LocalizationChange::OnCreate() {
    Localization::Get().onLanguageChanged.AddLazyListener(this, &LocalizationChange::OnLocalizationUpdated);
}

void LocalizationChange::ChangeLanguage(const std::string& language) {
    if (!HasLanguage(language)) return;
    Localization::Get().SetLanguage(language);
    controllers->run.SaveCurrentLanguage(language);
}

}  // namespace game
