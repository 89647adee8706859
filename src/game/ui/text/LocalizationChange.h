#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Switches the language, remembers the choice, and tells those who compose their own texts.
class LocalizationChange : public GameBehaviour {
public:
    static bool HasLanguage(std::string_view language) { return Localization::Get().HasLanguage(language); }
    static bool IsCurrentLanguage(std::string_view code) { return Localization::Get().LanguageCode() == code; }

    // An unknown language changes nothing.
    void ChangeLanguage(const std::string& language);
    void AddListener(Action<> action) { onLanguageChange.AddLazyListener(std::move(action)); }
    void OnLocalizationUpdated() { onLanguageChange.Invoke(); }

    HUB_PARTS(run);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, onLanguageChange);
    }

    Event<> onLanguageChange;

protected:
    void OnCreate() override;
};

}  // namespace game
