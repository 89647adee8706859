#include "game/ui/widgets/aspect/ScaleToResolution.h"

#include "platform/Services.h"

namespace game {

REGISTER(ScaleToResolution);

void ScaleToResolution::OnStart() {
    const auto place = [](MinMaxInt range, float pixels) {
        return InverseLerp(static_cast<float>(range.min), static_cast<float>(range.max), pixels);
    };
    const float t = Lerp(place(screenHeight, Screen::Size().y), place(screenWidth, Screen::Size().x), useWidth);
    text->SetFontSize(static_cast<float>(fontSizes.Lerp(t)));
}

}  // namespace game
