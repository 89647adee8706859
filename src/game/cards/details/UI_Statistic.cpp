/*
 * Fills one statistics row with a localized title, an icon and a number chosen by statistic type.
 */
#include "game/cards/details/UI_Statistic.h"

namespace game {

REGISTER(UI_Statistic);

namespace {

std::string_view TitleTerm(StatisticType type) {
    switch (type) {
        case StatisticType::Damage: return "statImpactDamage";
        case StatisticType::DotDamage: return "statDOT";
        case StatisticType::Money: return "statMoney";
        case StatisticType::Range: return "statRange";
        case StatisticType::Slow: return "statSlow";
        case StatisticType::Speed: return "statSpeed";
        case StatisticType::Splash: return "statSplash";
        case StatisticType::Stun: return "statStun";
        // DotSteps and DotInterval land here; the empty term makes Initialize leave the title as
        // it was.
        default: return {};
    }
}

}  // namespace

void UI_Statistic::Initialize(StatisticType type, int value) {
    if (const std::string_view term = TitleTerm(type); !term.empty()) titleText->SetTerm(term);
    // A type without an entry in the map keeps the icon that the row already has.
    if (const Sprite* picture = icons.Find(type)) icon->sprite = *picture;
    numberText->SetText(value);
}

}  // namespace game
