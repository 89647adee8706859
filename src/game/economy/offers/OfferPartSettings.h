#pragma once

#include "game/Prelude.h"

namespace game {

NAMED_ENUM(PackBorderAnimation, None, Ping, Shine, PingShine);

// The look of one of an offer's two parts.
struct OfferPartSettings {
    bool Has(PackBorderAnimation effect) const {
        return animateBorder == effect || animateBorder == PackBorderAnimation::PingShine;
    }

    static constexpr void Describe(auto& d) {
        FIELDS(d, termBannerRarity, bannerSize, contentTemplate, animateBorder, colorBackground, colorBorder, colorPing,
               colorRarity);
    }

    static constexpr Color kUnset = Color::Hex(0xff00ff);

    // The banner that counts a chest's guaranteed cards; no banner without a term.
    Term termBannerRarity;
    float bannerSize = 68;
    TemplatePath contentTemplate;
    PackBorderAnimation animateBorder = PackBorderAnimation::None;
    Color colorBackground = kUnset;
    Color colorBorder = kUnset;
    Color colorPing = kUnset;
    Color colorRarity = kUnset;
};

}  // namespace game
