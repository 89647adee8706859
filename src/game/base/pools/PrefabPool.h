#pragma once

#include "game/Prelude.h"
#include "game/base/DevLog.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Hands out copies of one template and reuses the ones given back, oldest first. The pool owns every
// copy: a user gives it back and never destroys it. Activate neither places nor shows the item.
template <class T>
class PrefabPool : public GameBehaviour {
public:
    // Empty, with an error line, when a new copy is needed and there is no template.
    Ref<T> Activate() {
        Ref<T> item;
        while (!item && !inactive.empty()) {
            item = std::move(inactive.front());
            inactive.erase(inactive.begin());
        }
        if (!item) item = InstantiatePrefab();
        if (item) active.push_back(item);
        return item;
    }

    // An item that is not handed out is not queued again.
    void Deactivate(T& item, bool hide) {
        if (hide) item.GetObject().Hide();
        const auto found = std::find(active.begin(), active.end(), &item);
        if (found == active.end()) return;
        inactive.push_back(std::move(*found));
        active.erase(found);
    }

    void ClearActive() {
        while (!active.empty()) {
            if (T* item = active.front())
                Deactivate(*item, true);
            else
                active.erase(active.begin());
        }
    }

    void DestroyInactive() {
        for (const Ref<T>& item : std::exchange(inactive, {}))
            if (item) item->GetObject().Destroy();
    }

    // Later copies stand at the top level of the scene.
    void ReleaseSpawnNodeInBuild() { spawnNode = nullptr; }
    // Makes room for this many more items.
    void SetExpectedAmount(int amount) {
        active.reserve(active.size() + amount);
        inactive.reserve(inactive.size() + amount);
    }

    int ActiveCount() const { return static_cast<int>(active.size()); }

    // The next id, from a counter that all pools of T share.
    static int IDCount() {
        int& last = AppLocal<IdCounter>().last;
        return last = last + 1 == std::numeric_limits<int>::max() ? 0 : last + 1;
    }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, prefab, spawnNode);
    }

    Ref<T> prefab;
    Ref<Object> spawnNode;
    // In order of activation.
    std::vector<Ref<T>> active;
    std::vector<Ref<T>> inactive;

protected:
    void OnInitialize() override {
        ClearActive();
        spawnNode = &GetObject();
    }

    virtual Ref<T> InstantiatePrefab() {
        if (prefab) return engine::Instantiate(prefab, spawnNode);
        DevLog::LogError(this, "The pool {0} has no template", Name());
        return nullptr;
    }

private:
    struct IdCounter {
        int last = -1;
    };
};

}  // namespace game
