#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/CardRarity.h"
#include "game/base/identity/ResourceItemType.h"
#include "game/base/persistence/SaveMarks.h"
#include "game/base/settings/PremiumShopData.h"
#include "game/economy/currency/GiftLootboxState.h"
#include "game/economy/currency/PremiumCurrencyState.h"

namespace game {

// Keeps the player's gems. It also runs the two timed features that share their saved record: the daily
// deal and the free gift chest.
class PremiumCurrencyController : public GameBehaviour {
public:
    static constexpr const char* SAVE_PremiumCurrency = "PremiumCurrency";

    void Load();
    void Save(ISaveController& store);
    void Save() { Save(*controllers->save); }
    // The record, once loaded, is never emptied, so its flag stays where it is.
    void AddSaveMarks(SaveMarks& into) const {
        if (state) into.push_back(&state->isDirty);
    }
    void SetDirty();
    void HandleUpdate() override;

    BigValue Balance() const { return state ? state->Balance() : BigValue(); }
    const std::string& PremiumValueString() const { return premiumValueString; }
    // Throws for a source of more than 16 characters, which analytics cannot take.
    void GainPremiumCurrency(const BigValue& amount, ResourceItemType type, std::string_view source);
    // Pays nothing on the first stage until the tutorial has introduced gems.
    void DelayGainPremiumCurrency(const BigValue& amount, ResourceItemType type, std::string source);
    void RewardBossDefeat(int bossLevel);
    bool CanAffordPremium(const BigValue& amount) const;
    bool SpendPremiumCurrency(const BigValue& amount, ResourceItemType type, std::string_view sinkID);
    // For gems paid in place of watching a video.
    bool SpendPremiumCurrency(const BigValue& amount, ResourceItemType type);

    bool ShouldReimburse() const;
    void FinalizeReimbursement(const BigValue& amount);

    void GenerateNewDailyDeal();
    int GetDailyDealPrice(CardRarity rarity) const;
    TimeSpan GetDailyDealDuration() const;
    DateTime GetDailyDealEndTime() const;
    std::string GetDailyDealCountdownTime() const;
    std::string GetDailyDealCountdownTimeCompact() const;
    const DailyDealInfo& GetDailyDeal(int index) const;
    DailyDealPurchaseResult TryPurchaseDailyDeal(int index);
    void UpdateDailyDealUI(bool newDailyDeal);

    void CalculateNextGiftTime();
    bool CanReceiveGiftLootbox() const;
    bool CanRVforGiftLootbox() const;
    bool CanReceiveFreeLootbox() const { return CanRVforGiftLootbox() || CanReceiveGiftLootbox(); }
    GiftLootboxState GetGiftLootboxState() const;
    std::string GetGiftCountdownTime() const;
    bool ReceiveGiftLootbox();
    void ReceiveRVLootbox();

    HUB_PARTS(cardController, economy, infoBox, mediumCurrency, playerController, stageActive, clock, adService, prefs,
              save, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, delayBossReward, delayGainPremiumCurrency);
        OPERATIONS(d, RewardBossDefeat);
    }

    // Absent until Load.
    std::optional<PremiumCurrencyState> state;
    // Levels of the retired premium shop that still wait to be paid back.
    std::optional<PremiumShopLevels> levels;
    DateTime nextGiftLootbox;

private:
    void OnPremiumCurrencyAltered(const BigValue& newBalance);
    bool TrySpend(const BigValue& amount);
    bool AreGemsIntroduced() const;
    void ConvertToSecure();
    void LoadLevelsData();
    void UpdateDailyDeal();

    float delayBossReward = 0.5f;
    float delayGainPremiumCurrency = 0.5f;
    std::string premiumValueString;
};

}  // namespace game
