#pragma once

#include "game/Prelude.h"

namespace game {

// What the advertising bridge calls around an advertisement. Neither has anything behind it yet, and both say so.
namespace AudioAdaper {
inline void Pause() {
    Log::Error("implement method");
}
inline void Reset() {
    Log::Error("implement method");
}
}  // namespace AudioAdaper

}  // namespace game
