#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/Prelude.h"
#include "game/base/pools/LazyPrefab.h"
#include "game/base/ui/InfoPopup.h"
#include "game/ui/screens/LazyPopup.h"
#include "game/ui/screens/LazyScreens.h"

namespace game {

// Holds the screens that are built on first use and destroyed after they close, one loader for each line of
// screens/lazy.yaml. A screen is found by its name there, or by its LazyScreens value where it has one. A
// screen that cannot be built is reported, and reads as empty.
class UIResourced : public GameBehaviour {
public:
    using LazyScreens = game::LazyScreens;

    // A screen loaded on demand, each time it has been initialised with the hub.
    Event<Ref<InfoPopup>> onScreenReady;

    // With `initialize`, a screen that is not yet running is initialised.
    Ref<InfoPopup> GetInstance(LazyScreens screen, bool load = true, bool initialize = true);
    Ref<InfoPopup> GetInstance(std::string_view name, bool load = true, bool initialize = true);
    template <class T>
    Ref<T> GetInstance(LazyScreens screen, bool load = true, bool initialize = true) {
        return GetInstance(screen, load, initialize).template As<T>();
    }
    template <class T>
    Ref<T> GetInstance(std::string_view name, bool load = true, bool initialize = true) {
        return GetInstance(name, load, initialize).template As<T>();
    }
    // The typed lookup: with `initialize`, the screen is initialised on every call.
    template <class T>
    Ref<T> GetTypedInstance(std::string_view name, bool load = true, bool initialize = true) {
        return Find(GetLoader(name), name, load, initialize, true).template As<T>();
    }

    void RequestPage(LazyScreens screen) { RequestPage(GetInstance(screen)); }
    void RequestPage(std::string_view name) { RequestPage(GetInstance(name)); }
    void RequestModal(LazyScreens screen) { RequestModal(GetInstance(screen)); }
    void RequestModal(std::string_view name) { RequestModal(GetInstance(name)); }
    void Close(LazyScreens screen) { Close(GetInstance(screen, false, false)); }
    void Close(std::string_view name) { Close(GetInstance(name, false, false)); }
    // The screen's template is in memory: from its first opening until the frame after it closed.
    bool IsLoaded(LazyScreens screen) const;

    // Null for a screen that has none. The value's loader is the line of screens/lazy.yaml under LoaderName.
    LazyPopup* GetLoader(LazyScreens screen);
    LazyPopup* GetLoader(std::string_view name);
    const OrderedMap<std::string, LazyPopup>& Loaders() const { return screens; }
    // The name of the screen that answers to the value; empty for TowerUpgrade, which has none.
    static std::string_view LoaderName(LazyScreens screen);

    HUB_PARTS(infoBox);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, screens);
    }

    // The initialised holder of the battle.
    inline static Ref<UIResourced> uiResourced;

protected:
    void OnInitialize() override { uiResourced = this; }

private:
    // The largest LazyScreens value, plus one.
    static constexpr std::size_t kScreenSlots = 31;

    Ref<InfoPopup> Find(LazyPopup* loader, std::string_view name, bool load, bool initialize, bool always);
    Ref<InfoPopup> Find(LazyPopup* loader, LazyScreens screen, bool load, bool initialize, bool always);
    template <class ScreenName>
    Ref<InfoPopup> FindNamed(LazyPopup* loader, const ScreenName& name, bool load, bool initialize, bool always);
    // The value's entry in `screens`, or -1.
    int PlaceOf(LazyScreens screen) const;
    static void RequestPage(const Ref<InfoPopup>& instance);
    static void RequestModal(const Ref<InfoPopup>& instance);
    static void Close(const Ref<InfoPopup>& instance);
    Ref<Object> ResourceParentTransform() const;

    // By name, in the order content lists them. Filled once, when the scene is built.
    OrderedMap<std::string, LazyPopup> screens;
    // Where each value's loader sits in `screens`, found once for the entries it was found in: the look-up by
    // value runs several times a frame.
    struct Places {
        const void* entries = nullptr;
        std::size_t count = 0;
        std::array<int, kScreenSlots> place{};
    };
    mutable std::optional<Places> places;
};

}  // namespace game
