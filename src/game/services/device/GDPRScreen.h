#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// The privacy consent screen. Accepting is the only way out.
class GDPRScreen : public InfoPopup {
public:
    void OpenPage() override;
    void ChangeConsent(bool value) { onChangeConsent.Invoke(value); }
    void SaveConsent();
    void OpenPrivacyPage();

    HUB_PARTS(checkForGDPR, infoBox);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        FIELDS(d, onChangeConsent);
        OPERATIONS(d, ChangeConsent, SaveConsent, OpenPrivacyPage);
    }

private:
    Event<bool> onChangeConsent;
};

}  // namespace game
