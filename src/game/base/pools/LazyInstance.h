#pragma once

#include "game/Prelude.h"
#include "game/base/DevLog.h"
#include "game/base/pools/LazyPrefab.h"

namespace game {

// Something that tells a LazyInstance when it has ended.
class ILazyInstance {
public:
    virtual ~ILazyInstance() = default;
    virtual void AddEndOfObjectListener(Action<> listener) = 0;
};

// One live copy of a lazy template, made on request and destroyed when it announces its end.
template <class T>
class LazyInstance : public LazyPrefab<T> {
public:
    bool HasInstance() const { return instance.GetLife().Get() != nullptr; }

    // Makes the copy only when `load` is set.
    virtual Ref<T> GetInstance(bool load, Object* parent) {
        if (!load || instance) return instance;
        const Ref<T> original = this->GetPrefab(nullptr);
        if (!original) {
            this->ReleasePrefab(nullptr);
            DevLog::LogError(this, "Could not load the template '{0}'", this->resourcePath.path);
            return nullptr;
        }
        instance = Instantiate(*original, parent);
        instance->AddEndOfObjectListener({this, &LazyInstance::OnCloseCallback});
        return instance;
    }

protected:
    virtual Ref<T> Instantiate(const T& original, Object* parent) { return engine::Instantiate(original, parent); }

    // A subclass with a longer-lived host runs HandleCloseCallback there, and so keeps the template a frame longer.
    virtual void OnCloseCallback() {
        if (!instance) return;
        DestroyInstance();
        this->ReleasePrefab(nullptr);
    }

    Task HandleCloseCallback() {
        const Ref<LazyInstance> self = this;
        DestroyInstance();
        co_await NextFrame{};
        if (self) this->ReleasePrefab(nullptr);
    }

    Ref<T> instance;

private:
    void DestroyInstance() {
        if (const Ref<T> ended = std::exchange(instance, nullptr)) ended->GetObject().Destroy();
    }
};

}  // namespace game
