/*
 * Fades border images by moving one shared alpha towards its goal on each update. The theme
 * supplies their colour and is tried at the start, then again on each showing until an owner with
 * a hub has been found.
 */
#include "game/tutorial/overlay/FocusScript.h"

#include "game/base/GameBehaviour.h"
#include "game/hub/ArtSettings.h"
#include "game/ui/Theme.h"

namespace game {

REGISTER(FocusScript);

void FocusScript::OnStart() {
    ApplyBattleTheme();
}

Ref<GameBehaviour> FocusScript::Owner() const {
    for (const Object* at = &GetObject(); at; at = at->Parent().Get()) {
        for (const auto& component : at->Components()) {
            auto* found = dynamic_cast<GameBehaviour*>(component.get());
            // This class is a GameBehaviour too, so without the second test the search would stop
            // at itself.
            if (found && found != this) return found;
        }
    }
    return nullptr;
}

void FocusScript::ApplyBattleTheme() {
    const Ref<GameBehaviour> owner = Owner();
    if (!owner || !owner->HasHub()) return;
    Initialize(*owner);
    ApplyTheme(*controllers->artSettings->darkTheme);
    isThemed = true;
}

const std::vector<Ref<Image>>& FocusScript::Borders() {
    // The images are collected once; those added below the object later are not picked up.
    if (borderList.empty()) borderList = GetObject().GetComponentsInChildren<Image>();
    return borderList;
}

void FocusScript::ApplyTheme(const Theme& theme) {
    // Theming leaves the borders fully transparent, so it must come before the alpha is set, as
    // ShowFocus does.
    for (const Ref<Image>& border : Borders()) border->color = theme.overlayColor.WithAlpha(0);
}

void FocusScript::ShowFocus() {
    if (!isThemed) ApplyBattleTheme();
    Show();
    isVisible = true;
    SetAlpha(0);
}

void FocusScript::HideFocus() {
    isVisible = false;
    Hide();
}

void FocusScript::SetAlpha(float alpha) {
    visibilityCurrent = alpha;
    for (const Ref<Image>& border : Borders()) border->SetAlpha(alpha);
}

void FocusScript::OnUpdate() {
    if (test) isVisible = true;
    const bool wasShowing = visibilityCurrent > 0;
    SetAlpha(MoveTowards(visibilityCurrent, isVisible ? maxAlpha : 0, Time::Delta() * speedAnimation));
    // Hides only in the update where the alpha reaches zero, so a focus that has just been shown
    // at zero is not hidden again.
    if (wasShowing && visibilityCurrent <= 0) Hide();
}

}  // namespace game
