#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextLocalized.h"
#include "game/cards/details/CardStatistic.h"

namespace game {

// One row of the statistics screen: an icon, a title and a number.
class UI_Statistic : public Component {
public:
    void Initialize(StatisticType type, int value);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, titleText, numberText, icon, icons);
    }

private:
    Ref<SetTextLocalized> titleText;
    Ref<SetTextCore> numberText;
    Ref<Image> icon;
    OrderedMap<StatisticType, Sprite> icons;
};

}  // namespace game
