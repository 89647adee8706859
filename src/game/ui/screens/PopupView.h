#pragma once

#include "game/Prelude.h"

namespace game {

// A plain message box on a canvas of its own, outside the screen stack. Only the newest is shown.
class PopupView : public Component {
public:
    static void Show(Action<> callback, bool withCloseButton, std::string_view description);
    void OnOK();
    void OnClose() { GetObject().Destroy(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, closeButton, descriptionText);
        OPERATIONS(d, OnOK, OnClose);
    }

private:
    inline static Ref<PopupView> newest;

    Ref<Object> closeButton;
    Ref<Text> descriptionText;
    Action<> callback;
};

}  // namespace game
