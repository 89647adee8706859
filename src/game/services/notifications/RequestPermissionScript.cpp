/*
 * Fills in the permission question and reports the answer through the actions given to Setup.
 * Close runs whatever refusal is left, so a yes must empty onReject before it closes the page.
 */
#include "game/services/notifications/RequestPermissionScript.h"

#include "game/hub/GameSettings.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(RequestPermissionScript);

void RequestPermissionScript::Setup(const RequestData& data, Action<> accept, Action<> reject) {
    // Without this, the actions of a question still on screen would be replaced before it was
    // answered.
    if (IsRequestedOrVisible()) return;
    if (data.icon) icon->sprite = data.icon;
    setTitle->SetText(data.titleKey.Text());
    setQuestion->SetText(data.questionKey.Text());
    onAccept = std::move(accept);
    onReject = std::move(reject);
}

void RequestPermissionScript::OpenPage() {
    InfoPopup::OpenPage();
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
}

// Either answer uses both actions up, so that a press during the closing animation says nothing more.
void RequestPermissionScript::OnClickYes() {
    onReject = nullptr;
    std::exchange(onAccept, nullptr)();
    Close();
}

void RequestPermissionScript::Close() {
    onAccept = nullptr;
    // TestNotification passes no actions, so this relies on an empty Action being harmless to
    // call.
    std::exchange(onReject, nullptr)();
    InfoPopup::Close();
}

void RequestPermissionScript::TestNotification() {
    Setup(controllers->gameSettings->requests->notification, nullptr, nullptr);
    ShowModal();
}

}  // namespace game
