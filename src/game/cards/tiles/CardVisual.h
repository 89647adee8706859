#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardRarity.h"

namespace game {

// The art that all cards of one rarity share.
struct CardVisual {
    static constexpr void Describe(auto& d) {
        FIELDS(d, rarity, colour, background, bannerOutline, banner, levelBanner, progressIndicator, backgroundMask,
               flairIntensity);
    }

    CardRarity rarity = CardRarity::Common;
    Color colour;
    Sprite background;
    Sprite bannerOutline;
    Sprite banner;
    Sprite levelBanner;
    Sprite progressIndicator;
    // Laid over a card at its highest level, with a flair of this opacity.
    Sprite backgroundMask;
    float flairIntensity = 0;
};

}  // namespace game
