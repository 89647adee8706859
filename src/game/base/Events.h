#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

// The events that components hold as fields, named by what they carry.
namespace game {

using BoolEvent = Event<bool>;
using IntEvent = Event<int>;
using FloatEvent = Event<float>;
using StringEvent = Event<std::string>;
using ColorEvent = Event<Color>;
using Vector2Event = Event<Vec2>;
// A position in the world, which is flat.
using Vector3Event = Event<Vec2>;
using ValueEvent = Event<BigValue>;
// The previous amount, then the new one.
using ValueChangedEvent = Event<BigValue, BigValue>;
using TransformEvent = Event<Ref<Object>>;
using ColliderEvent = Event<Ref<CircleCollider>>;
using Collider2DEvent = ColliderEvent;

}  // namespace game
