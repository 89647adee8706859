#pragma once

#include "engine/core/NamedEnum.h"

namespace engine {

// Step holds the old value until the end.
NAMED_ENUM(Ease, Linear, Step, In, Out, InOut, CubicIn, CubicOut, BackIn, BackOut, ElasticOut, BounceOut);

// `t` is limited to 0..1; the result may overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
