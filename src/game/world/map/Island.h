#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/world/map/BaseIsland.h"
#include "game/world/map/IslandSpriteRenderer.h"
#include "game/world/map/WorldArtSettings.h"

namespace game {

class World;
struct StageState;

// The map's picture of an ordinary stage. It plays its unlock once the stage before it is done, and cannot be
// entered again once it is done itself, unless it is the last.
class Island : public BaseIsland {
public:
    using BaseIsland::Initialize;
    void Initialize(World& owner);

    bool IsEventStage() const override { return false; }
    bool IsBlocked(const WorldMapSetup& worldSetup) const override;
    std::string GetStageID(const WorldMapSetup& worldSetup) const override;
    void OnSelected(WorldController& worldController, WorldUIController& worldUIController) override;
    void SetSelected() override;
    void SetDeselected() override;

    bool ReachedGoal() const;
    bool HasClaimedIslandChest() const;

    static constexpr void Describe(auto& d) {
        BaseIsland::Describe(d);
        REQUIRED_FIELDS(d, id, arrowSocket, splatters);
        FIELDS(d, outline, floor, edge, lockedVisuals, unlockedVisuals, roads, chest, onUnlocked, onVisited, onSelected,
               onDeselected);
    }

    // Within its world.
    int id = 0;
    // In play order; -1 for an island that is not in it.
    int orderID = -1;
    Ref<Object> arrowSocket;

protected:
    virtual bool IsFirstIsland() const { return false; }
    void Unlock() override;

private:
    void LoadState();
    StageState LoadStageState() const;
    void SetUnlocked();
    void PlayIslandUnlockSound();
    void SetLook(bool unlocked);
    const WorldColourPalette& Palette() const;

    Ref<World> world;
    Ref<IslandSpriteRenderer> outline, floor, edge;
    std::vector<Ref<Object>> lockedVisuals, unlockedVisuals;
    std::vector<Ref<SpriteRenderer>> roads;
    // Shown once the stage's goal has been reached.
    Ref<Object> splatters;
    // Shown until the island's chest has been given.
    Ref<Object> chest;
    Event<> onUnlocked, onVisited, onSelected, onDeselected;
};

}  // namespace game
