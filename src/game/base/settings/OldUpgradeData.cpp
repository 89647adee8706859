#include "game/base/settings/OldUpgradeData.h"

namespace game {

BigValue OldUpgradeData::TotalCost(int level) const {
    // The shop never sold this many; the count comes from a file.
    constexpr int kHighestLevel = 1000;
    BigValue total;
    for (int bought = 0; bought < std::min(level, kHighestLevel); ++bought) total += GetCost(bought);
    return total;
}

}  // namespace game
