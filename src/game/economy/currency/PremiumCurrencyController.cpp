#include "game/economy/currency/PremiumCurrencyController.h"

#include <charconv>
#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/economy/Economy.h"
#include "game/economy/PublisherEvent.h"
#include "game/economy/currency/WholeAmount.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialGates.h"

namespace game {

REGISTER(PremiumCurrencyController);

namespace {

constexpr std::size_t kLongestSource = 16;
constexpr std::string_view kOldValueKey = "PlayerPremiumCurrencyValue";
constexpr std::string_view kOldExponentKey = "PlayerPremiumCurrencyExponent";
constexpr std::string_view kOldDailyRewardKey = "lastDailyReward";
constexpr std::string_view kOldGiftKey = "lastGiftLootboxReceived";
constexpr std::string_view kOldLevelsKey = "premium_levels_";

std::int64_t WholeOrZero(const std::string& text) {
    std::int64_t value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? value : 0;
}

// The old saves wrote no plus sign and no special values.
double NumberOrZero(const std::string& text) {
    const std::optional<double> value = text.starts_with('+') ? std::nullopt : ParseDouble(text);
    return value && std::isfinite(*value) ? *value : 0;
}

}  // namespace

void PremiumCurrencyController::Load() {
    levels.reset();
    state = saveGame().GetObject<PremiumCurrencyState>(SAVE_PremiumCurrency);
    if (!state) {
        state.emplace(PremiumCurrencyState{});
        ConvertToSecure();
        LoadLevelsData();
    }
    BigValue balance = state->Balance();
    balance.MakeSafe();
    OnPremiumCurrencyAltered(balance);
    UpdateDailyDealUI(false);
    CalculateNextGiftTime();
}

void PremiumCurrencyController::Save(ISaveController& store) {
    if (!state || !state->isDirty) return;
    store.SetObject(SAVE_PremiumCurrency, *state);
    state->isDirty = false;
}

void PremiumCurrencyController::SetDirty() {
    state.value().isDirty = true;
}

void PremiumCurrencyController::HandleUpdate() {
    if (state) UpdateDailyDeal();
}

// Older versions kept these in the preferences. For a new player this starts the gift chest's timer.
void PremiumCurrencyController::ConvertToSecure() {
    const ISaveController& old = preferences();
    const DateTime now = BaseGameController::CurrentTime();
    state->SetBalance(
        BigValue::FromRaw(NumberOrZero(old.GetString(kOldValueKey)), WholeOrZero(old.GetString(kOldExponentKey))));
    if (old.HasKey(kOldDailyRewardKey)) state->lastDailyReward = old.ReadTimestamp(kOldDailyRewardKey, now);
    state->lastGiftLootboxReceived = old.ReadTimestamp(kOldGiftKey, now);
}

void PremiumCurrencyController::LoadLevelsData() {
    levels = saveGame().GetObject<PremiumShopLevels>(kOldLevelsKey);
    if (!levels) levels = preferences().GetObject<PremiumShopLevels>(kOldLevelsKey);
    if (!ShouldReimburse()) levels.reset();
}

bool PremiumCurrencyController::ShouldReimburse() const {
    return levels && std::max({levels->towerStrength, levels->towerSpeed, levels->worthBoss, levels->worthEnemy,
                               levels->currencySoft, levels->currencyHard}) > 0;
}

void PremiumCurrencyController::FinalizeReimbursement(const BigValue& amount) {
    GainPremiumCurrency(amount, ResourceItemType::Loot, "Reimburse");
    levels.reset();
    Save();
    saveGame().Save();
}

void PremiumCurrencyController::OnPremiumCurrencyAltered(const BigValue& newBalance) {
    state.value().SetBalance(WholeAmount(newBalance));
    premiumValueString = Balance().ValueString();
    SetDirty();
    controllers->economy->OnPremiumCurrencyChange();
}

void PremiumCurrencyController::GainPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                    std::string_view source) {
    if (source.size() > kLongestSource) throw std::invalid_argument(fmt::format("Cannot log {} it's too long", source));
    if (amount <= 0) return;
    OnPremiumCurrencyAltered(Balance() + amount);
    controllers->economy->OnPremiumCurrencyGained(amount);
    Analytics::LogGemSource(type, source, amount.ToFloat());
}

bool PremiumCurrencyController::AreGemsIntroduced() const {
    return !controllers->stageActive->IsFirstStage() || Tutorial().HasUnlockedFreeGems();
}

void PremiumCurrencyController::DelayGainPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                         std::string source) {
    if (!AreGemsIntroduced()) return;
    controllers->economy->GrantAfter(delayGainPremiumCurrency, {this, [this, amount, type, source = std::move(source)] {
                                                                    GainPremiumCurrency(amount, type, source);
                                                                }});
}

void PremiumCurrencyController::RewardBossDefeat(int bossLevel) {
    if (!AreGemsIntroduced()) return;
    const GameSettings& settings = gameSettings();
    const int steps = FloorToInt(settings.multiplierPremiumCurrencyBoss * static_cast<float>(bossLevel) + 1);
    const BigValue amount = settings.premiumCurrencyBossBase * steps;
    controllers->economy->GrantAfter(
        delayBossReward, {this, [this, amount] { GainPremiumCurrency(amount, ResourceItemType::Loot, "Boss"); }});
}

bool PremiumCurrencyController::CanAffordPremium(const BigValue& amount) const {
    return amount >= 0 && Balance() >= amount;
}

bool PremiumCurrencyController::TrySpend(const BigValue& amount) {
    if (!CanAffordPremium(amount)) return false;
    OnPremiumCurrencyAltered(Balance() - amount);
    return true;
}

bool PremiumCurrencyController::SpendPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                     std::string_view sinkID) {
    if (!TrySpend(amount)) return false;
    Analytics::LogGemSink(type, sinkID, amount.ToInt());
    return true;
}

bool PremiumCurrencyController::SpendPremiumCurrency(const BigValue& amount, ResourceItemType type) {
    const auto report = [type](std::string_view outcome) {
        LogPublisherEvent(fmt::format("Diamond_{}", outcome));
        LogPublisherEvent(fmt::format("Diamond{}_{}", EnumName(type), outcome));
    };
    report("click");
    if (!TrySpend(amount)) return false;
    report("success");
    return true;
}

}  // namespace game
