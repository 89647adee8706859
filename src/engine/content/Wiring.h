#pragma once

#include "engine/scene/Object.h"

// Finds what content means by the names in its references and bindings; docs/content.md has the rules.
namespace engine {

void ResolveReference(const ContentNode& node, Value reference, Object* holder);

// `arguments` are the types that the event hands to its listeners.
Binding ResolveBinding(const ContentNode& node, Object& holder, std::span<const std::type_index> arguments);

}  // namespace engine
