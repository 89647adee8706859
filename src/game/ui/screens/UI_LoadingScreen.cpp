#include "game/ui/screens/UI_LoadingScreen.h"

namespace game {

REGISTER(UI_LoadingScreen);

void UI_LoadingScreen::Open() {
    // Starts over if it was still fading out from the last load.
    Hide();
    Show();
}

void UI_LoadingScreen::SetProgress(float progress) {
    if (onProgress) onProgress->SetText(progress);
}

void UI_LoadingScreen::Close() {
    if (!IsActiveInHierarchy()) return;
    animator->SetTrigger("Hide");
    StartTask(DelayedHide());
}

Task UI_LoadingScreen::DelayedHide() {
    co_await Seconds{closeHideAfter};
    Hide();
}

}  // namespace game
