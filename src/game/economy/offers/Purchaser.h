#pragma once

#include "game/Prelude.h"
#include "game/base/AppBehaviour.h"
#include "game/base/persistence/SaveMarks.h"
#include "game/economy/offers/IAPOfferPackData.h"

namespace game {

class IAP_Pack;
struct IAPProduct;
struct IAPSettings;

// Takes a pack through the store and grants what it holds. It lasts for the whole run of the app, so
// a purchase that completes away from the battle waits here until there is one again.
class Purchaser : public AppBehaviour {
public:
    static constexpr std::string_view SAVE_IAPEventStats = "IAP_EventStats";
    // Event boosts that were bought and that the event stage has not used yet.
    struct IAPEventStats {
        // Declared, so that the record counts as default-constructible while Purchaser, which holds one, is still
        // being defined.
        IAPEventStats() {}  // NOLINT(modernize-use-equals-default)

        bool IsEmpty() const { return spawnSpeed == 0 && spawnLevels == 0; }

        static constexpr void Describe(auto& d) { FIELDS(d, spawnSpeed, spawnLevels); }

        bool save_dirty = false;
        int spawnSpeed = 0;
        int spawnLevels = 0;
    };

    void OnInitialize() override;
    void Save(ISaveController& store);
    void Save() { Save(*appScene->save); }
    // The record comes and goes, so the mark is one of the purchaser's own, set whenever the record is handed out
    // to be changed.
    void AddSaveMarks(SaveMarks& into) const { into.push_back(&statsHandedOut); }
    // Null when there are none.
    IAPEventStats* ConsumableEventStats();
    IAPEventStats& ConsumableEventStatsHandler();

    void ConnectStore(const IAPSettings& settings);
    bool IsStoreReady() const;
    // Does nothing while another purchase is under way.
    void Buy(IAP_Pack& button);

    void HandlePack(std::string_view id, int amount);
    // Only the starter pack has no size.
    void HandleOfferPack(std::string_view id, std::optional<std::string_view> size, const IAPOfferPackData& data);
    void HandleStarterPack();

    bool boughtStarterPack = false;

    APP_PARTS(save, app);
    // A purchase is granted in the battle, to its balances and offers.
    HUB_PARTS(run, gameSettings, premium, mediumCurrency, offerController, economy);

private:
    struct CurrencyAmounts {
        int gems = 0;
        int medium = 0;
    };

    void SelfAssign(AppController& controller) override;
    Task GrantWhenInBattle(IAPProduct product);
    void HandleOfferPart(CurrencyAmounts& amount, IAPOfferPackData::PackType valueType, int valueAmount,
                         const std::string& lootbox);
    void InformIAP_PackTracking();

    std::optional<IAPEventStats> iapEventStats;
    bool statsHandedOut = false;
    Ref<IAP_Pack> packTrack;
    TaskHandle granting;
};

}  // namespace game
