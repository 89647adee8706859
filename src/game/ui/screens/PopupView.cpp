/*
 * Builds a message box from its template, fills it in, and runs the given callback when OK is
 * pressed.
 */
#include "game/ui/screens/PopupView.h"

namespace game {

REGISTER(PopupView);

void PopupView::Show(Action<> callback, bool withCloseButton, std::string_view description) {
    // The replaced box closes without running its callback.
    if (newest) newest->OnClose();
    newest = Instantiate(Content::LoadTemplate<PopupView>("screens/Vaskel/PopupView"));
    newest->callback = std::move(callback);
    newest->closeButton->SetActive(withCloseButton);
    newest->descriptionText->SetText(description);
}

void PopupView::OnOK() {
    OnClose();
    callback();
}

}  // namespace game
