#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

// A callback tied to the life of an owner: once the owner is gone it reads as empty and calling it
// does nothing. Made from a member function it allocates nothing, and two of them are equal when
// they call the same function on the same object.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    // The member function takes either all of the arguments or none.
    template <class Owner, class Method, class Class>
    requires std::is_function_v<Method> Action(Owner* target, Method Class::*method)
        : owner(target->GetLife()), object(static_cast<Class*>(target)), call(&CallMember<Class, Method>) {
        static_assert(sizeof method <= sizeof methodBytes);
        std::memcpy(methodBytes.data(), &method, sizeof method);
    }

    template <class Owner, class Method, class Class>
    requires std::is_function_v<Method> Action(const Ref<Owner>& target, Method Class::*method)
        : Action(&*target, method) {}

    template <class Function>
    requires(!std::is_member_pointer_v<Function> && std::is_invocable_v<Function&, Args...>)
        Action(const Tracked* target, Function body)
        : owner(target->GetLife()), function(std::move(body)) {}

    // For callbacks that capture nothing which could die first.
    static Action Unowned(std::function<void(Args...)> body) {
        Action action;
        action.function = std::move(body);
        action.owned = false;
        return action;
    }

    explicit operator bool() const { return !owned || owner.Get(); }
    const Tracked* Owner() const { return owner.Get(); }

    void operator()(const Args&... args) const {
        if (!*this) return;
        if (call) return call(*this, args...);
        function(args...);
    }

    bool operator==(const Action& other) const {
        return call && owner.Get() == other.owner.Get() && object == other.object && methodBytes == other.methodBytes;
    }

private:
    template <class Class, class Method>
    static void CallMember(const Action& self, [[maybe_unused]] const Args&... args) {
        Method Class::*method;
        std::memcpy(&method, self.methodBytes.data(), sizeof method);
        if constexpr (std::is_invocable_v<decltype(method), Class*, const Args&...>)
            (static_cast<Class*>(self.object)->*method)(args...);
        else
            (static_cast<Class*>(self.object)->*method)();
    }

    Life owner;
    void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> methodBytes{};
    void (*call)(const Action&, const Args&...) = nullptr;
    std::function<void(Args...)> function;
    bool owned = true;
};

}  // namespace engine
