#pragma once

#include "game/Prelude.h"

namespace game {

// A template that is loaded on first use and let go when its last user leaves. Content gives its path.
template <class T>
class LazyPrefab : public Tracked {
public:
    bool IsLoaded() const { return assetMemory; }
    bool IsValid() const { return !resourcePath.path.empty(); }

    // Each call counts as one use. The user may be null.
    Ref<T> GetPrefab(const Object* user) {
        if (!assetMemory && IsValid()) assetMemory = Content::LoadTemplate<T>(resourcePath.path);
        usedBy.push_back(user);
        return assetMemory;
    }

    void ReleasePrefab(const Object* user) {
        const auto found = std::find(usedBy.begin(), usedBy.end(), user);
        if (found != usedBy.end()) usedBy.erase(found);
        if (usedBy.empty()) assetMemory = nullptr;
    }

    static constexpr void Describe(auto& d) { FIELDS(d, resourcePath); }

    TemplatePath resourcePath;

private:
    // Only compared, never followed.
    std::vector<const Object*> usedBy;
    Ref<T> assetMemory;
};

template <class T>
void ReadContent(const ContentNode& node, LazyPrefab<T>& value) {
    value.resourcePath = node.As<TemplatePath>();
}

}  // namespace game
