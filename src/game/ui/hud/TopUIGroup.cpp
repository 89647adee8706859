/*
 * Dresses one wave marker: type chooses its sprites, resistance its enemy figure and colour,
 * activeness its animator state. Type and activeness are remembered because the boss fire depends
 * on both, whichever is set last.
 */
#include "game/ui/hud/TopUIGroup.h"

#include "game/base/identity/TowerType.h"
#include "game/battle/stage/creeps/EnemyVisual.h"
#include "game/hub/ArtSettings.h"

namespace game {

REGISTER(TopUIGroup);

void TopUIGroup::Initialize(GameBehaviour& parent, GroupType type) {
    // The base comes first, because SetGroupType reaches the art through controllers.
    Initialize(parent);
    SetGroupType(type);
}

void TopUIGroup::SetActiveness(Activeness activeness) {
    // Kept so that OnEnable can send it to the animator again.
    currentActiveness = activeness;
    // The animator sees the enumerator's position (Completed 0, Faded 1, Active 2), so reordering
    // the enum changes what its transitions match.
    animator->SetInteger("Activeness", static_cast<int>(activeness));
    UpdateFireParticleVisibility();
}

void TopUIGroup::SetGroupType(GroupType type) {
    currentType = type;
    const bool isBoss = type == GroupType::Boss;
    const ArtSettings::TopUISettings& art = controllers->artSettings->topUI;
    background->sprite = isBoss ? art.groupBackgroundBoss : art.groupBackground;
    overlay->sprite = isBoss ? art.groupBackgroundMaskBoss : art.groupBackgroundMask;
    // Copies the overlay's sprite, so it has to follow the line that sets it.
    if (backgroundMask) backgroundMask->sprite = overlay->sprite;
    enemyRegularShell->sprite = isBoss ? art.enemyShellRegularBoss : art.enemyShellRegular;
    enemyArmoredShell->sprite = isBoss ? art.enemyShellArmoredBoss : art.enemyShellArmored;
    if (waveDetails) waveDetails->SetActive(!isBoss);
    UpdateFireParticleVisibility();
}

void TopUIGroup::SetResistance(TowerType resistance) {
    const bool armored = resistance == TowerType::AB;
    const bool flying = resistance == TowerType::AIR;
    // A flying enemy keeps the regular figure and adds the flying one; only armour replaces it.
    enemyRegular->SetActive(!armored);
    enemyArmored->SetActive(armored);
    enemyFlying->SetActive(flying);

    const ArtSettings& art = *controllers->artSettings;
    if (armored) return onColorChanged.Invoke(art.enemyArmored.colorArmored);
    if (flying) return onColorChanged.Invoke(art.enemyFlying.colorFlying);
    const EnemyVisual* visual = art.GetEnemyVisual(resistance);
    // A resistance without a visual of its own falls back to white.
    onColorChanged.Invoke(visual ? visual->colourBase : Color::White());
}

void TopUIGroup::UpdateFireParticleVisibility() {
    if (currentActiveness != Activeness::Active || currentType != GroupType::Boss)
        fireParticles->Stop();
    else if (!fireParticles->IsEmitting())
        fireParticles->Play();
}

}  // namespace game
