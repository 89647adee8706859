/*
 * Runs one binding: without a target nothing happens, and a stored constant goes out instead of
 * the event's own arguments.
 */
#include "engine/events/Event.h"

#include "engine/content/Type.h"

namespace engine {

void Binding::Call(const void* const* arguments) const {
    Tracked* receiver = target;
    if (!receiver) return;
    const void* const constantArguments[] = {constant.get()};
    Log::Guarded([&] { operation->call(receiver, operation->method, constant ? constantArguments : arguments); });
}

}  // namespace engine
