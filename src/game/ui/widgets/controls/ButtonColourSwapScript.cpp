#include "game/ui/widgets/controls/ButtonColourSwapScript.h"

namespace game {

REGISTER(ButtonColourSwapScript);

void ButtonColourSwapScript::OnCreate() {
    button = GetComponent<Button>();
    imageBase = GetComponent<Image>();
}

void ButtonColourSwapScript::OnUpdate() {
    if (!button) return;
    const bool active = button->IsInteractable();
    if (imageBase) imageBase->color = active ? ActiveBaseColour : InactiveBaseColour;
    for (const Ref<Object>& child : children) {
        Ref<Graphic> content = child->GetComponent<Text>();
        if (!content) content = child->GetComponent<Image>();
        if (content) content->color = active ? ActiveContentColour : InactiveContentColour;
    }
}

}  // namespace game
