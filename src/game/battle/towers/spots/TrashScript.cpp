/*
 * Takes a tower dropped here, pays out a share of the current buy price if the stage allows it,
 * despawns it and counts the sale. The count is read from the preferences at initialisation and
 * written back after each sale. Showing and hiding runs separately through the drag state.
 */
#include "game/battle/towers/spots/TrashScript.h"

#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/economy/Economy.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(TrashScript);

void TrashScript::OnInitialize() {
    TowerLocationScript::OnInitialize();
    counter = controllers->prefs->GetInt(SAVE_TrashCounterName);
    // isOut is still empty here, which differs from false, so this first call does run the hide
    // tween.
    HandleTowerDragState(false, false);
}

BigValue TrashScript::SalePrice(const BigValue& buyPrice, float share) {
    if (buyPrice > BigValue(std::numeric_limits<int>::max())) return buyPrice * share;
    // Rounds to a whole amount: a price of 25 at share 0.5 gives 12.5, which becomes 12 under the
    // default rounding to even. Prices beyond int skip the rounding and stay BigValue.
    return std::nearbyint(share * static_cast<float>(buyPrice.ToInt()));
}

void TrashScript::PlaceTower(TowerBase* tower) {
    if (!tower) return;
    controllers->levelManager->SetSoldTower(tower->type());
    if (controllers->stageActive->EarnMoneyFromSoldTowers()) {
        const BigValue amount = SalePrice(controllers->economy->GetRoulettePrice(),
                                          controllers->gameSettings->percentageMoneyDestroy.chance);
        // A share that rounds to zero pays and shows nothing, yet the tower is still removed and
        // counted.
        if (amount > 0) {
            controllers->economy->GainMoney(amount);
            // A stage without money refuses the gain, so there is nothing to show.
            if (controllers->stageActive->UsesMoney()) onDestroyTower.Invoke(amount.ValueString());
        }
    }
    tower->Despawn();
    controllers->audio->PlayTowerDeletedSound();
    controllers->prefs->SetInt(SAVE_TrashCounterName, ++counter);
}

void TrashScript::HandleTowerDragState(bool isDraggingTower, bool isStashFull) {
    const bool out = isDraggingTower || isStashFull;
    if (std::exchange(isOut, out) != out)
        Tween::Restart(GetObject(),
                       out ? controllers->artSettings->TrashDoShow : controllers->artSettings->TrashDoHide);

    // The particles follow the drag alone, so a full stash brings the can out without suction.
    if (!suctionParticles) return;
    if (isDraggingTower)
        suctionParticles->Play();
    else
        suctionParticles->Stop();
}

}  // namespace game
