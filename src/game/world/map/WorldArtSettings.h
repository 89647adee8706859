#pragma once

#include "game/Prelude.h"
#include "game/base/identity/TournamentType.h"

namespace game {

NAMED_ENUM(WorldID, None, World_1, World_2, World_3);

// The colours of one world's islands.
struct WorldColourPalette {
    static constexpr void Describe(auto& d) {
        FIELDS(d, worldID, lockedIslandFloor, lockedIslandBottom, lockedIslandOutline, lockedIslandRoad,
               unlockedIslandFloor);
        FIELDS(d, unlockedIslandBottom, unlockedIslandOutline, unlockedIslandRoad, selectedIslandOutline);
    }

    WorldID worldID = WorldID::None;
    Color lockedIslandFloor = Color::Black();
    Color lockedIslandBottom = Color::Black();
    Color lockedIslandOutline = Color::Black();
    Color lockedIslandRoad = Color::Black();
    Color unlockedIslandFloor = Color::Black();
    Color unlockedIslandBottom = Color::Black();
    Color unlockedIslandOutline = Color::Black();
    Color unlockedIslandRoad = Color::Black();
    Color selectedIslandOutline = Color::Black();
};

// The colours of the road to the event island.
struct EventColourPalette {
    static constexpr void Describe(auto& d) { FIELDS(d, tournamentID, lockedIslandRoad, unlockedIslandRoad); }

    TournamentType tournamentID = TournamentType::None;
    Color lockedIslandRoad = Color::Black();
    Color unlockedIslandRoad = Color::Black();
};

// The map's palettes, and the pace of an island's unlock.
class WorldArtSettings : public Component {
public:
    const WorldColourPalette& GetColourPalette(WorldID worldID) const;
    // Null when there is none.
    const EventColourPalette* GetColourPalette(TournamentType type) const;

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, fallbackPalette, woldPalettes, eventPalettes, unlockDelay, unlockAnimationLength);
    }

    // Seconds before the unlock animation, and its length.
    float unlockDelay = 1;
    float unlockAnimationLength = 1;

private:
    // For a world without a palette of its own.
    WorldColourPalette fallbackPalette;
    std::vector<WorldColourPalette> woldPalettes;
    std::vector<EventColourPalette> eventPalettes;
};

}  // namespace game
