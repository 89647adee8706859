#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/SetTextCore.h"
#include "game/services/notifications/Requests.h"

namespace game {

// The game's own question ahead of a platform's permission prompt. Any way out but yes counts as a refusal.
class RequestPermissionScript : public InfoPopup {
public:
    // Ignored while the screen is in use.
    void Setup(const RequestData& data, Action<> accept, Action<> reject);
    void OpenPage() override;
    void OnClickYes();
    void OnClickNo() { Close(); }
    void Close() override;
    void TestNotification();

    HUB_PARTS(audio, gameSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, icon, setTitle, setQuestion);
        OPERATIONS(d, OnClickYes, OnClickNo, TestNotification);
    }

private:
    Ref<Image> icon;
    Ref<SetTextCore> setTitle;
    Ref<SetTextCore> setQuestion;
    Action<> onAccept;
    Action<> onReject;
};

}  // namespace game
