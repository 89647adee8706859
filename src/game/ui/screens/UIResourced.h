#pragma once

#include "game/Prelude.h"
#include "game/base/pools/LazyPrefab.h"
#include "game/ui/screens/InfoPopup.h"
#include "game/ui/screens/LazyScreens.h"

namespace game {

// The loader of one lazily built screen. Its clean-up runs on the holder, which outlives the screen.
class LazyPopup : public LazyInstance<InfoPopup> {
public:
    Ref<InfoPopup> GetInstance(bool load, Object* parent) override;
    void OnCloseCallback() override;
};

// Holds the screens that are built on first use and destroyed after they close. A screen that cannot be
// built is reported, and reads as empty.
class UIResourced : public GameBehaviour {
public:
    using LazyScreens = game::LazyScreens;

    // With `initialize`, a screen that is not yet running is initialised.
    Ref<InfoPopup> GetInstance(LazyScreens screen, bool load = true, bool initialize = true);
    template <class T>
    Ref<T> GetInstance(LazyScreens screen, bool load = true, bool initialize = true) {
        return GetInstance(screen, load, initialize).template As<T>();
    }
    // With `initialize`, the screen is initialised on every call.
    template <class T>
    Ref<T> GetInstance(LazyPopup& loader, bool load = true, bool initialize = true) {
        const Ref<InfoPopup> instance = Load(loader, TypeName<T>(), load);
        if (instance && initialize) instance->Initialize(*this);
        return instance.template As<T>();
    }

    void RequestPage(LazyScreens screen);
    void RequestModal(LazyScreens screen);
    void Close(LazyScreens screen);
    // Null for a screen that has none.
    LazyPopup* GetLoader(LazyScreens screen);

    static void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, gdprConsent, goalCompleted, towerPickup, towerAA, towerAB, newEnemy, premiumInfo, reimbursement,
               unlockPopup, mergeReminder, moneyBagUI, offlineEarningsUI, askUsername, leaderboard, eventsUnlocked);
        FIELDS(d, eventAnnouncement, tournamentReward, offers, requestPermission, rateUs, kickstart, moneyBoost,
               towerBoost, retryBoss, rouletteBagUI, mediumCurrencyBagUI, instantBuy, statDetails, mediumCurrency,
               lootboxInfo);
    }

    // The initialised holder of the battle.
    inline static Ref<UIResourced> uiResourced;

    LazyPopup gdprConsent, goalCompleted, towerPickup, towerAA, towerAB, newEnemy, premiumInfo, reimbursement;
    LazyPopup unlockPopup, mergeReminder, moneyBagUI, offlineEarningsUI, askUsername, leaderboard, eventsUnlocked;
    LazyPopup eventAnnouncement, tournamentReward, offers, requestPermission, rateUs, kickstart, moneyBoost;
    LazyPopup towerBoost, retryBoss, rouletteBagUI, mediumCurrencyBagUI;
    // These have no LazyScreens name.
    LazyPopup instantBuy, statDetails, mediumCurrency, lootboxInfo;

protected:
    void OnInitialize() override { uiResourced = this; }

private:
    Ref<InfoPopup> Load(LazyPopup& loader, std::string_view name, bool load);
    Ref<Object> ResourceParentTransform() const;
};

}  // namespace game
