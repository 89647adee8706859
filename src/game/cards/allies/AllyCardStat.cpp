/*
 * Shows a boon's translated name and its percentage as a fraction, so 25 percent fills 0.25, while
 * None leaves the bar as it was.
 */
#include "game/cards/allies/AllyCardStat.h"

namespace game {

REGISTER(AllyCardStat);

void AllyCardStat::Handle(const BoonDefinition& skill, int level) {
    if (skill.boon == BoonType::None) return;
    SetLabel(Translate(EnumName(skill.boon)));
    SetFill(skill.CalcBoonValue(level) / 100);
}

}  // namespace game
