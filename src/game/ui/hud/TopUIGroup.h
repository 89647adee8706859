#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

enum class TowerType;

// One wave's marker in the top bar: its number, the kind of creeps it brings, and whether it is done,
// current or still ahead.
class TopUIGroup : public GameBehaviour {
public:
    enum class Activeness { Completed, Faded, Active };
    enum class GroupType { Regular, Boss };

    using GameBehaviour::Initialize;
    void Initialize(GameBehaviour& parent, GroupType type);
    Activeness CurrentActiveness() const { return currentActiveness; }
    void SetActiveness(Activeness activeness);
    GroupType CurrentType() const { return currentType; }
    void SetGroupType(GroupType type);
    void SetWaveNumber(int waveOneBased) { onWaveNumberChanged.Invoke(waveOneBased); }
    void SetResistance(TowerType resistance);
    bool IsVisible() const { return visibilityNode->IsActiveSelf(); }
    void SetVisible(bool visible) { visibilityNode->SetActive(visible); }

    HUB_PARTS(artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, animator, visibilityNode, enemyRegular, enemyArmored, enemyFlying, background, overlay,
                        enemyRegularShell, enemyArmoredShell, fireParticles, link);
        FIELDS(d, backgroundMask, onWaveNumberChanged, onColorChanged, waveDetails);
    }

    // The line from the marker before this one.
    Ref<Object> link;
    Event<int> onWaveNumberChanged;
    Event<Color> onColorChanged;

protected:
    // An animator forgets its parameters while it is hidden.
    void OnEnable() override { SetActiveness(currentActiveness); }

private:
    void UpdateFireParticleVisibility();

    Ref<Animator> animator;
    Ref<Object> visibilityNode, enemyRegular, enemyArmored, enemyFlying;
    Ref<Image> background, backgroundMask, overlay, enemyRegularShell, enemyArmoredShell;
    // Hidden for a boss, whose background says it all.
    Ref<Object> waveDetails;
    Ref<ParticleSystem> fireParticles;
    Activeness currentActiveness = Activeness::Faded;
    GroupType currentType = GroupType::Regular;
};

}  // namespace game
