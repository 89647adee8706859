/*
 * Looks palettes up by ID. An unknown world gets the fallback, an unknown event null. Results
 * point into this component, so changing its lists can leave them dangling.
 */
#include "game/world/map/WorldArtSettings.h"

namespace game {

REGISTER(WorldArtSettings);

const WorldColourPalette& WorldArtSettings::GetColourPalette(WorldID worldID) const {
    const auto found = algo::Find(woldPalettes, worldID, &WorldColourPalette::worldID);
    return found == woldPalettes.end() ? fallbackPalette : *found;
}

const EventColourPalette* WorldArtSettings::GetColourPalette(TournamentType type) const {
    const auto found = algo::Find(eventPalettes, type, &EventColourPalette::tournamentID);
    return found == eventPalettes.end() ? nullptr : &*found;
}

}  // namespace game
