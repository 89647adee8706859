#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/core/TypeName.h"

namespace engine {

class Tracked;

// A share in the knowledge of whether a Tracked still exists.
class Life {
public:
    Life() = default;
    Life(const Life& other) : cell(other.cell) {
        if (cell) ++cell->users;
    }
    Life(Life&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(cell, other.cell);
        return *this;
    }
    ~Life() {
        if (cell) Release();
    }

    Tracked* Get() const { return cell ? cell->target : nullptr; }

private:
    friend class Tracked;
    struct Cell {
        Tracked* target;
        int users;
    };

    void Release();

    Cell* cell = nullptr;
};

// Base of whatever can be the target of a Ref or the owner of an Action. A copy is a new identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    const Life& GetLife() const { return life; }
    int ReferenceCount() const { return life.cell->users - 1; }
    bool IsDestroyed() const { return !life.Get(); }

protected:
    // Empties every reference ahead of the destructor.
    void EndLife() { life.cell->target = nullptr; }

private:
    Life life;
};

[[noreturn]] void ThrowEmptyReference(std::string_view typeName);

namespace describing {
struct ReferenceAccess;
}

// What every Ref holds, whatever the class of its target, so that content sets a reference of any class through
// one function rather than one of each class's own.
class RefCore {
public:
    const Life& GetLife() const { return life; }

protected:
    RefCore() = default;
    RefCore(void* target, Life targetLife) : pointer(target), life(std::move(targetLife)) {}

    // The target at its address as the class that the Ref names.
    void* pointer = nullptr;
    Life life;

private:
    friend struct describing::ReferenceAccess;
};

// A reference that reads as empty once its target is destroyed, and throws when used while empty.
// It converts to and from a plain pointer, so it tests and compares like one.
template <class T>
class Ref : public RefCore {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefCore(target, target ? target->GetLife() : Life()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : RefCore(static_cast<T*>(other.Get()), other.GetLife()) {}

    T* Get() const { return life.Get() ? static_cast<T*>(pointer) : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.Get()) ThrowEmptyReference(TypeName<T>());
        return static_cast<T*>(pointer);
    }

    // The same target as a derived class; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
};

}  // namespace engine
