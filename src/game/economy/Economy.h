#pragma once

#include "game/Prelude.h"
#include "game/base/HubReach.h"
#include "game/base/interfaces/ICurrencyBalances.h"
#include "game/base/values/BigValue.h"
#include "game/economy/currency/IslandMoney.h"
#include "game/economy/rewards/WaitingGrants.h"

namespace game {

enum class CurrencyType;
enum class LootBoxType;
enum class ResourceItemType;

// The battle's money, gems and offline earnings. The island's money is `islandMoney`'s, which the first three below
// ask. It also answers for the balances that the page headers show, the crystals among them. The hub owns it.
class Economy : public Tracked, public ICurrencyBalances {
    using HubOwner = Economy;

public:
    explicit Economy(BaseGameController& hub) : islandMoney(hub), hub(&hub), host(&hub) {}

    void GainMoney(const BigValue& amount) { islandMoney.Earn(amount); }
    // All or nothing, from the island in play.
    bool SpendMoney(const BigValue& amount) { return islandMoney.Spend(amount); }
    bool CanAfford(const BigValue& amount) const { return islandMoney.CanAfford(amount); }
    // The price of the next tower.
    BigValue GetRoulettePrice() const;
    BigValue GetRoulettePrice(float multiplier) const;
    bool CanAffordTowers(float multiplier) const;
    bool CanAffordTower() const { return CanAffordTowers(1); }
    // Crystals cannot be paid this way.
    void HandleReward(CurrencyType currencyType, int reward, ResourceItemType placement, std::string_view source);

    std::string MediumCurrencyString() const override;
    std::string PremiumCurrencyString() const override;
    Event<BigValue, BigValue>& MediumCurrencyChanged() override;
    Event<std::string>& PremiumCurrencyChanged() override { return onPremiumCurrencyChange; }
    void OnPremiumCurrencyChange();
    void OnPremiumCurrencyGained(const BigValue& amount);
    void HandlePlayerEntryPopUps() { HandleActiveIapOffers(); }
    void HandleActiveIapOffers();

    // Runs the grant after the wait, or earlier if the player leaves first.
    void GrantAfter(float seconds, Action<> grant);
    void DeliverWaitingGrants() { waitingGrants.DeliverAll(); }
    bool HasWaitingGrants() const { return !waitingGrants.IsEmpty(); }

    // Queues a bought pack's chest once the shop has shown the gems.
    void OnIapLootboxPurchase(LootBoxType type);
    void OnIapLootboxPurchase(std::string_view name);
    bool AreLootboxesHeldBack() const;

    void CalculateOfflineEarnings(DateTime lastTimeOnline);
    BigValue CalculateBoostedOfflineEarnings(float timePassed, bool useMoneyBoost, bool useTowerBoost) const;
    BigValue GetTotalCurrencyPerMinute() const;
    void ReceiveOfflineEarnings();
    void ReceiveOfflineEarningsDouble();
    // The video for the doubled claim has been watched.
    void RewardOfflineEarningsDouble();

    IslandMoney islandMoney;
    Event<std::string> onPremiumCurrencyChange;
    Event<std::string> onPremiumCurrencyGained;
    // Earned while away, and not claimed yet.
    BigValue offlineEarnings;

private:
    bool LoadOfflineEarnings();
    void SaveOfflineEarnings();
    void HideOfflineEarnings();
    void ConsumedOfflineEarnings();
    void HideOfflineEarningsDouble();
    void HoldLootboxesBack();

    // What it uses of the hub that owns it.
    HUB_PARTS(ads, clock, gameSettings, infoBox, mediumCurrency, offerController, playerController, premium, save,
              stageActive);

private:
    template <class Parts, class Owner>
    friend class HubReach;
    // The hub, reached only through the parts above.
    Ref<BaseGameController> hub;
    static constexpr Ref<BaseGameController> Economy::*HubOf = &Economy::hub;
    // The component that its delayed calls run on: the same hub.
    Ref<Component> host;
    WaitingGrants waitingGrants;
    double lootboxesHeldUntil = 0;
};

}  // namespace game
