#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/base/values/AmountTexts.h"
#include "game/base/values/BigValue.h"
#include "game/battle/stage/creeps/CreepDamageScript.h"

namespace game {

// A pool of floating numbers of one look.
class DamageController : public PrefabPool<CreepDamageScript> {
public:
    // Initialised, and ready to be pushed.
    CreepDamageScript& Spawn();
    // However fast a creep is hit, it shows a few running totals rather than a pile of labels.
    void PushDamage(const void* target, Vec2 position, const BigValue& amount, Color color);
    // The labels show the same few figures over and over, so each figure is written once.
    void AppendAmount(std::string& out, const BigValue& amount) {
        amountTexts.AppendTo(out, amount, ShownSeparators());
    }

    static constexpr int kMostNumbers = 100;

protected:
    void OnInitialize() override;

private:
    AmountTexts amountTexts;
};

}  // namespace game
