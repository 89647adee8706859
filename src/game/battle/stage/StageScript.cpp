/*
 * Runs one island from loading to its final goal: it restores or creates the saved state, sets up
 * paths, spots and the stash panel, and then moves the wave counters as waves are won and lost.
 * OnInitialize builds everything in a fixed order and leaves the towers to a task one frame later.
 * After that, HandleUpdate does the work of each frame, while ClearWave and RestartInvasion change
 * the counters on which boss waves, chests, prices and enemy health depend. The steps after a boss
 * run as timed tasks that read the same state after their waits, so the order in which counters
 * and flags change matters throughout.
 */
#include "game/battle/stage/StageScript.h"

#include "game/base/identity/CardID.h"
#include "game/base/utility/RandomExtensions.h"
#include "game/base/utility/UtilityExtensions.h"
#include "game/battle/stage/BossLootboxes.h"
#include "game/battle/stage/IslandCompletion.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StashLanding.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/WaveComposition.h"
#include "game/battle/stage/display/StageCamera.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/spots/TrashScript.h"
#include "game/battle/towers/stash/RouletteButtonScript.h"
#include "game/battle/towers/stash/StashBorderScript.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/economy/rewards/AchievementSettings.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/app/AppController.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/remote/RemoteController.h"
#include "game/tutorial/InteractionBlocker.h"
#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/overlay/DirectedPlacementScript.h"
#include "game/tutorial/overlay/HideWhenCovered.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/hud/UI_Overlay.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldMapSetup.h"

namespace game {

REGISTER(StageScript);

namespace {

// A family is drawn from these for each empty unlocked spot when health is derived from tower
// damage. Air is left out because its damage is summed separately.
constexpr std::array kGroundFamilies{TowerType::STC, TowerType::DOT, TowerType::SLOW, TowerType::SPLASH};

// A legendary card would set the bar too high, so the best lesser card of its family stands in for it.
std::shared_ptr<TowerCardState> ReferenceCard(const CardController& cards, TowerType type) {
    auto card = cards.GetActiveSlot(type);
    // An empty slot yields a card only for AIR. Other families give null, which
    // GetReferenceTowerPower counts as zero damage.
    if (!card) return type == TowerType::AIR ? cards.GetPlaceholderTowerCardSetup(CardID::C_TowerAntiAir) : nullptr;
    if (card->GetRarity() != CardRarity::Legendary) return card;
    for (const int steps : {1, 2, 3}) {
        // Ids of one family lie kCardRaritySpan apart, so for a legendary id L and a span S this
        // tries L-S, L-2S and L-3S, the nearest rarity first.
        const auto id = static_cast<CardID>(static_cast<int>(card->CardIDeither()) - steps * kCardRaritySpan);
        if (auto lesser = cards.GetAvailableTowerCardSetup(id)) return lesser;
    }
    // With no lesser card to be had, the family is given up and the STC card sets the bar,
    // whatever type was asked for.
    return cards.GetAvailableTowerCardSetup(CardID::C_TowerSTC);
}

}  // namespace

// Only pathList must have entries: CurrentPath divides by its size and PlacePathEndParticle takes
// its last element. visualPaths may be empty, but neither list may hold a null, as ForEachPath
// dereferences every entry.
void StageScript::Check() const {
    Require(!pathList.empty(), "a stage needs at least one path in pathList");
    for (const auto* paths : {&pathList, &visualPaths})
        for (const Ref<PathListScript>& path : *paths) Require(path, "a path of the stage is missing");
}

// Reads the number after the last underscore, so "Event_Ice_3" gives 3. An empty name gives 0, a
// name without an underscore gives -1, and a tail that is no number, as in "Stage_x", gives 0.
int StageScript::GetStageNumber(std::string_view stageName) {
    if (stageName.empty()) return 0;
    const std::size_t underscore = stageName.rfind('_');
    if (underscore == std::string_view::npos) return -1;
    return ParseInt(stageName.substr(underscore + 1)).value_or(0);
}

// Throws until LoadState has run. Although the method is const, the reference it returns is
// mutable, so const callers can change the record through it.
StageState& StageScript::State() const {
    if (!state) ThrowEmptyReference("StageState");
    return *state;
}

// A missing record is created and stored at once. currentBalance must be set before this call,
// because a new state takes its starting money from it.
void StageScript::LoadState(std::string_view stageName) {
    state = LoadStageState(*controllers->save, stageName);
    if (state) return;
    CreateNewState();
    SaveState(stageName);
    controllers->app->Save();
}

void StageScript::CreateNewState() {
    state = std::make_shared<StageState>();
    state->money = currentBalance->startMoneyPlayer;
    // A new island inherits the towers of the one before it, if that has a record. An event stage
    // starts without them.
    if (const auto previous = LoadPreviousStageState(); previous && !IsEventStage()) state->towers = previous->towers;
    StartTask(CheckForOffer());
}

std::shared_ptr<StageState> StageScript::LoadPreviousStageState() const {
    const auto island = controllers->worldSetup->GetPreviousIslandByStage(StageName());
    return island ? LoadStageState(*controllers->save, island->stageID) : nullptr;
}

Task StageScript::CheckForOffer() {
    while (!controllers->offerController->IsInitialized()) co_await NextFrame{};
    if (controllers->offerController->IsOfferActive()) controllers->infoBox->PushPackOffer();
}

// The towers on the field reach the record only through SaveTowerSetup, so that step has to come
// before the record is written.
void StageScript::Save(ISaveController& store, bool saveTowerSetup) {
    if (saveTowerSetup) SaveTowerSetup();
    SaveState(store, StageName());
}

void StageScript::SaveState(ISaveController& store, std::string_view id) {
    if (state) store.SetObject(id, *state);
}

int StageScript::GlobalWave() const {
    return controllers->playerController->Wave();
}

// Gives the global number of the current invasion's first wave. Normally that is a subtraction:
// global wave 23 at wave 3 gives 20. In endless play the global wave stands still, so whole
// invasions are added instead: stopped at 99, with 10 waves per invasion and 3 endless invasions,
// it gives 99 + 10 * 2 + 1 = 120.
int StageScript::InvasionStartWaveZeroBased() const {
    if (!IsInEndlessWave()) return GlobalWave() - Wave();
    // The global wave stopped at the last island's last wave.
    return GlobalWave() + InvasionWaveCount() * (EndlessInvasions() - 1) + 1;
}

bool StageScript::IsLastRound() const {
    return GlobalWave() == StageEndWave();
}

bool StageScript::ShouldProgressShowWave(int displayWave) const {
    return displayWave <= StageEndWaveOneBased() || IsLastStage();
}

// Expects a wave counted from the start of the stage. Bosses close each invasion and also the
// stage itself, even if the stage ends in mid-invasion: with 10 waves per invasion and a stage
// running from 20 to 44, waves 9, 19 and 24 are boss waves.
bool StageScript::IsBossWave(int waveZeroBased) const {
    return waveZeroBased == StageEndWave() - StageStartWave() ||
           waveZeroBased % InvasionWaveCount() + 1 == InvasionWaveCount();
}

// Takes a global wave, unlike IsBossWave, and may return that same wave. Searching one invasion's
// length is enough from the stage start onwards: with start 20 and 10 waves per invasion, 23 leads
// to 29. The maximum int means that no boss wave was found in that span.
int StageScript::GetNextBossWave(int waveZeroBased) const {
    for (int wave = waveZeroBased; wave < waveZeroBased + InvasionWaveCount(); ++wave)
        if (IsBossWave(wave - StageStartWave())) return wave;
    return std::numeric_limits<int>::max();
}

Ref<PathListScript> StageScript::CurrentPath() const {
    const int count = static_cast<int>(pathList.size());
    // Paths take turns by waveTotal. The second modulo keeps the index valid for negative counts:
    // with 3 paths, -1 gives (-1 + 3) % 3 = 2.
    return pathList[(State().waveTotal % count + count) % count];
}

// A list in the stage's own balance replaces the general one and is used as it is. The
// minimumStage filter applies only to the general list.
std::vector<Wave> StageScript::EnemyTypes() const {
    if (!currentBalance->enemyTypes.empty()) return currentBalance->enemyTypes;
    std::vector<game::Wave> kinds = controllers->gameSettings->listWaveEnemyType;
    std::erase_if(kinds, [&](const game::Wave& kind) { return kind.minimumStage > StageNumber(); });
    return kinds;
}

std::optional<Wave> StageScript::GetFixedSpawnFor(int wave, int /*invasion*/) const {
    return WaveComposition::GetFixedSpawnFor(wave, EnemyTypes());
}

// Turns invasion and wave, both zero-based, into a count that starts at 1: invasion 2, wave 3 with
// 10 waves each is 1 + 20 + 3 = 24. A fixed spawn for that count takes precedence over the
// composed kind.
Wave StageScript::WaveKind(int invasion, int wave) const {
    const int waveTotal = 1 + invasion * InvasionWaveCount() + wave;
    if (const auto fixed = GetFixedSpawnFor(waveTotal, invasion)) return *fixed;
    return WaveComposition::GetWaveType(*currentBalance, EnemyTypes(), invasion, waveTotal);
}

Wave StageScript::CurrentWaveKind() const {
    return WaveKind(Invasion(), std::clamp(Wave(), 0, InvasionWaveCount() - 1));
}

// Starts at the first wave of the current invasion, not at the current wave, so the result holds
// invasions * InvasionWaveCount() entries, including waves already played.
std::vector<Wave> StageScript::InvasionKinds(int invasions) const {
    std::vector<game::Wave> track;
    for (int invasion = Invasion(); invasion < Invasion() + invasions; ++invasion)
        for (int wave = 0; wave < InvasionWaveCount(); ++wave) track.push_back(WaveKind(invasion, wave));
    return track;
}

// Built afresh on each call, so the invasion and wave it carries are those of the moment. Don't
// keep one across a change of the counters.
CreepHealth StageScript::Health() const {
    return {State().dynamicHealth,
            *dynamicHealth,
            *currentBalance,
            controllers->gameSettings->Balance(),
            {.invasion = Invasion(), .wave = Wave(), .invasionWaveCount = InvasionWaveCount()}};
}

BigValue StageScript::EstimateHealth() const {
    return Health().EstimateHealth();
}

void StageScript::UpdateDynamicHealth() {
    const RemoteService& remote = controllers->remote;
    if (!remote) return;
    remote->HandleDynamicHealth(*dynamicHealth);
    Analytics::LogDHCohort(remote->DH_Cohort());
}

void StageScript::InitializeDynamicHealthSettings() {
    dynamicHealth = controllers->gameSettings->Balance().dynamicHealth;
}

// A minimum health of 0 marks a record whose health has not been set up yet. Any other value comes
// from an earlier session and is kept.
void StageScript::InitializeDynamicHealthState() {
    if (MinimumHealth() == 0) CreateDynamicHealthState();
}

void StageScript::CreateDynamicHealthState() {
    const auto previous = LoadPreviousStageState();
    // The previous island's health is used only if it was itself set up. Otherwise the level data
    // provides a first value, which step 2 may refine once the towers stand.
    if (previous && previous->dynamicHealth.minimumHealth != 0)
        CreateDynamicHealthStateFromPreviousStage(*previous);
    else
        CreateDynamicHealthStateFromLevelDataStep1();
}

void StageScript::CreateDynamicHealthStateFromPreviousStage(const StageState& previousStage) {
    Health().CreateFromPreviousStage(previousStage.dynamicHealth);
}

void StageScript::CreateDynamicHealthStateFromLevelDataStep1() {
    Health().CreateFromLevelData();
}

// Must run after LoadTowerSetup, because it measures the damage of the towers in play.
// DelayedInitialization keeps that order.
void StageScript::CreateDynamicHealthStateFromLevelDataStep2() {
    CreepHealth health = Health();
    if (!health.WantsTowerDamage()) return;

    const TowerController& towers = *controllers->towers;
    BigValue ground = towers.GetActiveTowersDPS(TowerController::TowerDamageType::Ground);
    BigValue air = towers.GetActiveTowersDPS(TowerController::TowerDamageType::Air);
    // Each empty unlocked spot counts as if a reference tower of a random ground family stood
    // there, so a sparsely filled field does not pull the ground figure down. The draw makes the
    // result vary between runs.
    for (const Ref<TowerLocationScript>& spot : spots->unlockedSpotsTowers)
        if (!spot->CurrentTower) ground += GetReferenceTowerPower(GetRandom(kGroundFamilies));
    if (air == 0) air = GetReferenceTowerPower(TowerType::AIR);
    health.CreateFromTowerDamage(ground, air);
}

BigValue StageScript::GetReferenceTowerPower(TowerType type) const {
    const auto card = ReferenceCard(*controllers->cardController, type);
    return card ? controllers->towers->GetTowerDPS(*card, LevelRoulette()) : 0;
}

BigValue StageScript::GetEnemyHealth() const {
    if (IsBossWave()) return GetBossHealth();
    return GetEnemyHealth(CurrentWaveKind().resistance, false);
}

BigValue StageScript::GetEnemyHealth(TowerType resistance, bool isBoss) const {
    return Health().GetEnemyHealth(resistance, isBoss);
}

// The boss is derived from an ordinary enemy's health without a resistance, together with the
// number of enemies in a wave of this invasion.
BigValue StageScript::GetBossHealth() const {
    return GetBossHealth(GetEnemyHealth(TowerType::NONE, true),
                         controllers->gameSettings->GetEnemyWaveCount(Invasion()));
}

BigValue StageScript::GetBossHealth(const BigValue& enemyHealth, int enemyCount) const {
    return Health().GetBossHealth(enemyHealth, enemyCount);
}

void StageScript::AddWaveLoss() {
    Health().AddWaveLoss();
    State().HandleWaveMinutes();
}

// The loss counter rises only in the tournament cohort and only when easing is due. Events keep a
// counter of their own, and the logged number is the one before the increase.
void StageScript::AdjustDynamicHealth() {
    CreepHealth health = Health();
    if (!health.IsEasingDue()) return;

    if (controllers->run.IsCohort({CohortType::StageTournament})) {
        PlayerController& player = *controllers->playerController;
        const int count = IsEventStage() ? player.LossPercentageCountEvent() : player.LossPercentageCount();
        IsEventStage() ? player.SetLossPercentageCountEvent(count + 1) : player.SetLossPercentageCount(count + 1);
        Analytics::LogLossPercentageAmount(count);
    }
    health.EaseAfterLoss();
}

void StageScript::CompleteRound() {
    Health().CompleteRound();
}

Ref<TowerLocationScript> StageScript::GetSpot(std::string_view name) const {
    return spots->GetSpot(name);
}

Ref<TowerBase> StageScript::GetRandomStashTower() const {
    return spots->GetRandomStashTower();
}

Ref<TowerLocationScript> StageScript::GetNextUnlockLocation() const {
    return spots->GetNextUnlockLocation();
}

// Money and the buy button.

// The island's money is the economy's to change, which announces each change to the stash panel.
void StageScript::GainMoney(const BigValue& amount) {
    controllers->economy->islandMoney.Credit(amount);
}

bool StageScript::CanAfford(const BigValue& amount) const {
    return controllers->economy->islandMoney.CanAfford(amount);
}

bool StageScript::SpendMoney(BigValue amount, bool crowdFunding) {
    return controllers->economy->islandMoney.Debit(amount, crowdFunding);
}

void StageScript::UpdateMoney() {
    stashUI->UpdateMoney(Money());
    stashUI->UpdateRouletteCost(GetRoulettePrice());
}

BigValue StageScript::GetRoulettePrice(int level) const {
    if (!IsEventStage() || UsesMoney()) return currentBalance->GetRoulettePrice(level);

    // Money won in an event goes to the player's island, so it is measured in that island's prices.
    // A damaged profile can name an island that no longer exists: then the first island's prices hold.
    const std::string& island = controllers->playerController->CurrentStage();
    const StageController& stages = *controllers->stageController;
    Ref<StageScript> home = stages.GetStage(island);
    if (!home) home = stages.GetStage(StageController::kFirstStageID);
    if (!home) return currentBalance->GetRoulettePrice(level);
    const auto record = LoadStageState(*controllers->save, island);
    const auto balance = home->balanceController->GetStageBalance(controllers->run.Cohort());
    // Prices are asked for by a level that starts at 1, while the recorded invasion starts at 0: a
    // home island at invasion 4 is priced at level 5. Without a record level 1 applies. The level
    // parameter plays no part on this route.
    return balance->GetRoulettePrice(record ? record->invasion + 1 : 1);
}

int StageScript::LevelRoulette() const {
    return controllers->cardController->GetRouletteLevel();
}

Ref<RouletteButtonScript> StageScript::GetRouletteButton() const {
    return stashUI->buttonRoulette;
}

void StageScript::UpdateUI_RouletteLevel() {
    stashUI->UpdateRouletteCost(GetRoulettePrice());
    stashUI->UpdateRouletteLevel(LevelRoulette());
}

void StageScript::InitRouletteLevel() {
    if (RouletteCanBeLeveled())
        for (const Ref<TowerBase>& tower : spots->GetUpgradableTowers(LevelRoulette()))
            tower->PushLevelUp(LevelRoulette() - tower->Level());
    UpdateUI_RouletteLevel();
}

// An upgrade that comes from an event goes through even where the roulette can't be leveled. Other
// sources are dropped here without touching towers or panel.
void StageScript::HandleRouletteLevel(RouletteUpgradeSource source) {
    if (source != RouletteUpgradeSource::Event && !RouletteCanBeLeveled()) return;
    for (const Ref<TowerBase>& tower : spots->GetUpgradableTowers(LevelRoulette()))
        tower->LevelUpByRoulette(LevelRoulette());
    UpdateUI_RouletteLevel();
    stashUI->UpgradeRoulette();
    controllers->audio->PlayMinimalTowerLevelUpSound();
}

// Made on demand from the spots and the tower that is next at that moment. The card promised to
// the player and the choice of its spot both go through it.
StashLanding StageScript::Landing() const {
    return {*spots, NextTower()};
}

std::shared_ptr<TowerCardState> StageScript::GetNextTower(
    std::span<const std::shared_ptr<TowerCardState>> activeTowers) {
    return Landing().PromisedCard(activeTowers);
}

Ref<TowerLocationScript> StageScript::GetRandomSpawnLocation() {
    return GetRandomSpawnLocation(spots->GetAvailableStashSpots());
}

Ref<TowerLocationScript> StageScript::GetRandomSpawnLocation(const Spots& stashSpots) {
    return Landing().Spot(stashSpots);
}

// Setting the island up, and looking after what stands on it from frame to frame.

namespace {

// Height over width.
constexpr float kNotchedPhoneAspect = 2.15f;
// A ratio of 18:9.
constexpr float kTallPhoneAspect = 2;

// How far a ray goes before it is in the box; 0 when it starts inside or misses.
float DistanceIntoBox(Vec2 start, Vec2 direction, const Rect& box) {
    // Each axis gives a stretch of the ray that lies between the box's two sides, and the ray is
    // in the box where both stretches overlap. From (12, 5) heading (-1, 0) into a box from 0 to
    // 10, x gives 2 to 12 and y sets no limit, so the result is 2.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 1}) {
        // A ray parallel to an axis never crosses that pair of sides, and dividing by its 0 would
        // be useless. It either misses outright or this axis sets no limit.
        if (direction[axis] == 0) {
            if (start[axis] < box.min[axis] || start[axis] > box.max[axis]) return 0;
            continue;
        }
        const float toMin = (box.min[axis] - start[axis]) / direction[axis];
        const float toMax = (box.max[axis] - start[axis]) / direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    // From inside the box the near sides lie behind the start, so enter has stayed 0. A box wholly
    // behind the ray makes leave negative, which counts as a miss.
    return enter <= leave ? enter : 0;
}

// Callers hold their lists across waits, during which a tower can vanish or be switched off. Both
// cases are skipped here.
void ForEachInPlay(std::span<const Ref<TowerBase>> towers, void (TowerBase::*action)()) {
    for (TowerBase* tower : towers)
        if (tower && tower->IsActiveSelf()) (tower->*action)();
}

// The action runs after the caller has moved on, so it captures its own copy of the list. Whether
// a tower is in play is tested when the action runs, not now.
Action<> UpgradeAction(const Tracked& owner, const std::vector<Ref<TowerBase>>& towers, void (TowerBase::*upgrade)()) {
    return {&owner, [towers, upgrade] { ForEachInPlay(towers, upgrade); }};
}

}  // namespace

// The balance comes before LoadState, which needs it for a new record, and the record comes before
// the health state, which is read from it. UpdateMoney writes to the stash panel, which is only
// fetched in OnInitializeDependants.
void StageScript::OnInitialize() {
    UpdateDynamicHealth();
    SetStageNumber(GetStageNumber(StageName()));
    SetIsLastStage(!controllers->worldSetup->GetNextIslandByStage(StageName()));
    InitBalance();
    InitializeDynamicHealthSettings();
    LoadState(StageName());
    Analytics::LogStageLoad(*this);
    InitializeDynamicHealthState();
    OnInitializeDependants();
    UpdateMoney();
    InitializeCamera();
    FinializeInitialization();
}

void StageScript::InitBalance() {
    currentBalance = balanceController->Init(controllers->run.Cohort());
}

void StageScript::ForEachPath(const std::function<void(PathListScript&)>& action) const {
    for (const auto* paths : {&pathList, &visualPaths})
        for (const Ref<PathListScript>& path : *paths) action(*path);
}

// The stash panel has to come first: it supplies the trash spot before the spots are initialized,
// and the buy button that the border is given further down.
void StageScript::OnInitializeDependants() {
    InitializeStashUI();
    spots->Initialize(*this);
    ForEachPath([this](PathListScript& path) { path.Initialize(*this); });
    stashUI->Initialize(*this);
    stashBorder->Initialize(*this);
    stashBorder->SetBuyButton(GetRouletteButton()->GetObject());
    for (const Ref<HideWhenCovered>& hiding : GetObject().GetComponentsInChildren<HideWhenCovered>())
        hiding->Initialize(*this);
}

// The panel belongs to the level manager. The island only borrows it and moves its parts to the
// island's own anchors, so a new island needs those anchors set.
void StageScript::InitializeStashUI() {
    stashUI = controllers->levelManager->stashUI;
    stashUI->Show();
    stashUI->trashcan->SetTransform(*positionTrash);
    stashUI->buttonRoulette->SetTransform(*positionRoulette);
    stashUI->redflash->SetPosition(Position());
    stashUI->txtMoney->SetActive(EarnMoneyFromCreeps());
    stashUI->txtMoney->SetPosition(positionMoney->Position());
    spots->spotTrash = stashUI->trashcan;
}

void StageScript::InitializeCamera() {
    StageCamera& camera = *controllers->gameCamera;
    if (overrideIphoneXSize) camera.OverrideOrthographicSize(iphoneXOrthographicSize, kNotchedPhoneAspect);
    if (override18_9Size) camera.OverrideOrthographicSize(override18_9SizeOrthographicSize, kTallPhoneAspect);
}

void StageScript::FinializeInitialization() {
    Show();
    // An event needs the count too: it decides which cards are unlocked.
    controllers->stageController->UpdateStagesVisited();
    if (!IsEventStage()) {
        OfferController& offers = *controllers->offerController;
        // A trigger of 0 counts as not set yet and starts from the number of visited stages, which
        // is why UpdateStagesVisited runs before this.
        if (offers.NextOfferTrigger() == 0) offers.SetOfferTrigger(controllers->stageController->StagesVisited());
    }
    WorstFunctionNameEver();
    controllers->onGameInit.AddLazyListener(this, &StageScript::HandleAchievementUnlocks);
    UnlockSpots();
    controllers->run.UpdateStageID();
    InitRouletteLevel();
    CheckTheStageGoalOnLoad();
    UpdateRewardWaves();
    StartTask(DelayedInitialization());
}

// Points the camera at the island and grants the island's chest if it has not been claimed. Events
// have no such chest.
void StageScript::WorstFunctionNameEver() {
    controllers->gameCamera->LookAt(cameraSocket->Position());
    if (!IsEventStage() && State().claimedIslandChest == 0) GrantIslandChest();
}

// The first island and events open one more spot for each invasion already completed: loaded at
// invasion 3, they have the default spots and up to three others. Elsewhere all tower spots open
// at once. The loop ends early when nothing is left to unlock.
void StageScript::UnlockSpots() {
    spots->UnlockDefaultSpots();
    if (IsFirstStage() || IsEventStage()) {
        for (int i = 0; i < Invasion(); ++i)
            if (!spots->UnlockNextLocation(true)) break;
    } else {
        spots->UnlockAllTowerSpots();
    }
    spots->RecalcUnlocked(true);
}

// Until the first wait is over the field holds no loaded towers. Code that runs during
// OnInitialize can't count on them.
Task StageScript::DelayedInitialization() {
    co_await NextFrame{};
    LoadTowerSetup();
    CreateDynamicHealthStateFromLevelDataStep2();
    // Twice, as the interface around the level may need another frame to settle.
    for (int i = 0; i < 2; ++i) {
        co_await NextFrame{};
        PlacePathEndParticle();
    }
}

void StageScript::LoadTowerSetup() {
    spots->LoadTowerSetup(!IsFirstStage(), IsFirstStage());
    loadedTowers = true;
}

void StageScript::SaveTowerSetup() {
    // Before the towers are loaded the field does not yet reflect the record, and saving it then
    // would overwrite the stored setup.
    if (loadedTowers) spots->SaveTowerSetup(State());
}

// Puts the marker where the path leaves the visible level. Starting at the path's end, it goes
// back along the last segment until it meets the level's rectangle. An end that is already visible
// keeps the marker in place, since the distance is then 0.
void StageScript::PlacePathEndParticle() {
    const PathListScript& path = pathEnd ? *pathEnd : *pathList.back();
    const Vec2 end = path.EndPosition();
    const Vec2 backwards = Normalized(path.SecondToLastPosition() - end);
    const Rect level = ScreenRectMath::GetBounds(*controllers->inGameMenu->levelSpace);

    Object& marker = *controllers->levelManager->endParticle;
    marker.SetPosition(end + backwards * DistanceIntoBox(end, backwards, level));
    marker.SetRotation(forceEndParticleRotation ? setEndParticleRotation : AngleOf(backwards) - 90);
}

void StageScript::SetPathColor(Color pathColorOverride) {
    ForEachPath([&](PathListScript& path) { path.SetPathColor(pathColorOverride); });
}

void StageScript::ResetPathColor() {
    ForEachPath(&PathListScript::ResetPathColor);
}

void StageScript::HandleUpdate() {
    UpdateTowerDragState();
    stashBorder->HandleUpdate();
    if (!controllers->levelManager->IsOnHold()) State().HandleWaveTime();
    spots->HandleUnplacedTowers(false);
    UpdateQueuedTowers();
}

void StageScript::UpdateQueuedTowers() {
    // The queue argument must be false here. With 5 queued and room for 2, the subtraction leaves
    // 3; passing true would add those 3 to the queue a second time.
    if (queuedTowers > 0) queuedTowers -= SpawnTowers(queuedTowers, false);
}

// Tells the panel only about changes, by comparing with the last reported pair. Before the first
// tutorial steps are done both flags are held at false, and during the trashcan tutorial the panel
// acts as if a tower were being dragged.
void StageScript::UpdateTowerDragState() {
    const bool mayTrash = controllers->tutorial->CompletedFirstSteps();
    const bool isDragging = mayTrash && (controllers->tutorial->CurrentTutorial() == TutorialStage::TRASHCAN ||
                                         controllers->towerDragging->IsDraggingTower());
    const bool isFull = mayTrash && spots->IsStashFull();
    if (isDragging == wasDraggingTower && isFull == wasStashFull) return;
    stashUI->HandleTowerDragState(isDragging, isFull);
    wasDraggingTower = isDragging;
    wasStashFull = isFull;
}

bool StageScript::SpawnTower() {
    if (spots->IsStashFull()) return false;
    const auto card = GetRandom(controllers->cardController->filledSlots());
    const Ref<TowerLocationScript> spot = GetRandomSpawnLocation();
    if (!card || !spot) return false;
    controllers->levelManager->PlaceNewTower(card, *spot);
    return true;
}

// Asked for 5 with 3 spots free, it places 3, returns 3 and, if queue is set, leaves 2 for
// UpdateQueuedTowers to place in later frames.
int StageScript::SpawnTowers(int desiredAmount, bool queue) {
    // Counted first: automatic merges can free spots while the towers arrive.
    const int room = spots->IsStashFull() ? 0 : static_cast<int>(spots->GetAvailableStashSpots().size());
    const int count = std::min(desiredAmount, room);
    for (int i = 0; i < count; ++i) SpawnTower();
    if (queue) queuedTowers += desiredAmount - count;
    return count;
}

bool StageScript::HandleAutoMerge() {
    return CanAutoMerge() && spots->HandleAutoMerge();
}

// delayInfo runs down to 0 and no further, even while an info screen is open. Only the hints wait
// for that screen to close.
void StageScript::HandleTutorial() {
    delayInfo = std::max(delayInfo - Time::Delta(), 0.0f);
    if (!controllers->run.IsInfoView()) HandleAllStageTutorials();
}

void StageScript::HandleAllStageTutorials() {
    onHintsChecked.Invoke();
}

void StageScript::ShowTutorialHand(Object& from, Object& to) {
    directedPlacement->Setup(from, to);
}

void StageScript::HideTutorialHand() {
    directedPlacement->Hide();
}

void StageScript::HandleGachaUpgrading(std::span<const CardID> upgradingIDs) {
    std::vector<Ref<TowerBase>> towers = spots->GetTowersOfCardIDs(upgradingIDs);
    if (!towers.empty()) StartTask(UpgradeTowers(std::move(towers), &TowerBase::VisualizeGachaUpgrade));
}

void StageScript::HandleRouletteBagUpgrading(TowerBase& upgradingTower) {
    StartTask(UpgradeTowers({&upgradingTower}, &TowerBase::RouletteBagLevelUp));
}

// Takes the list by value because the task outlives the call, and callers pass temporaries. The
// game stays paused and input blocked from here to the end, so an added early exit must undo both.
Task StageScript::UpgradeTowers(std::vector<Ref<TowerBase>> towers, void (TowerBase::*upgrade)()) {
    const ArtSettings& art = *controllers->artSettings;
    UI_Overlay& overlay = *controllers->inGameMenu->overlay;

    controllers->run.PauseGame();
    // The block lasts as long as all the waits below together, so a new wait needs its duration
    // added here. Warmup 0.5, show 0.25, upgrade 1 and hide 0.25 make 2 seconds.
    controllers->interactionBlocker->Block(InteractionBlockReason::FieldTowerUpgradeSequence,
                                           art.stage.gachaUpgradeWarmup + art.overlay.showDuration +
                                               art.stage.towerGachaUpgradeDuration + art.overlay.hideDuration);
    // The upgrade is handed to the economy before the first wait, so it does not depend on this
    // task getting any further. It falls due when the overlay has finished appearing, at 0.75
    // seconds with the durations above.
    controllers->economy->GrantAfter(art.stage.gachaUpgradeWarmup + art.overlay.showDuration,
                                     UpgradeAction(*this, towers, upgrade));
    co_await Seconds{art.stage.gachaUpgradeWarmup};
    ForEachInPlay(towers, &TowerBase::SetUpgradeLayer);
    overlay.SetVisible(true);
    co_await Seconds{art.overlay.showDuration + art.stage.towerGachaUpgradeDuration};
    overlay.SetVisible(false);
    co_await Seconds{art.overlay.hideDuration};
    // Switched-off towers are included here, unlike in ForEachInPlay, so that a tower which left
    // play during the sequence doesn't keep the upgrade layer.
    for (TowerBase* tower : towers)
        if (tower) tower->UnsetUpgradeLayer();
    controllers->interactionBlocker->Unblock();
    controllers->run.UnpauseGame();
}

// What the stage makes of won and lost waves: its counters, the chests after a boss, and the island's goal.

namespace {

constexpr float kNextInvasionDelay = 0.3f;
constexpr float kScreenPollInterval = 0.2f;
constexpr float kWorldMapDelay = 5;
constexpr int kFirstBossWaveTotal = 3;

}  // namespace

// Winning a repeated wave changes no counter and only announces itself. Otherwise the result is
// logged first, because IsLastRound compares the global wave, which moves further down.
void StageScript::ClearWave() {
    if (RepeatCurrentWave()) return onWaveRepeated.Invoke();

    State().HandleWaveMinutes();
    Analytics::LogWaveStatus(WaveProgression::Completed, StageName(), IsLastRound());
    if (IsBossWave())
        ClearBossWave();
    else
        ++State().wave;
    // Has to follow ClearBossWave. When the last island's final boss falls, that call raises
    // endlessInvasions, which turns this step into a no-op and leaves the global wave at the
    // stage's end.
    MoveGlobalWave(1);
    ++State().waveTotal;

    HandleWaveRewards();
    UpdateRewardWaves();
    controllers->inGameMenu->UpdateBoostIndicators();
}

// Runs while the global wave still stands on the boss wave, and both the choice of chest and the
// endless test rely on that. clearedInvasion must be set before ProgressToNextInvasion, which
// otherwise stops before starting the next invasion.
void StageScript::ClearBossWave() {
    StageState& record = State();
    if (IsFirstStage() && record.waveTotal == kFirstBossWaveTotal) Analytics::LogFtueBossDefeated(true);
    clearedInvasion = true;
    isCompletingRound = !IsEventStage();

    if (IsEventStage()) {
        ProgressToNextInvasion(true);
    } else {
        PlayerController& player = *controllers->playerController;
        player.SetBossesDefeated(player.BossesDefeated() + 1);
        StartTask(IsBeforeGoalOrDone() ? GiveBossLootbox() : GiveStageCompleteLootbox());
    }

    record.ResetRoundTime();
    record.wave = 0;
    // On the last island an event counts its invasions as endless from the start, a normal run
    // only from the stage's end wave on. All others raise the ordinary invasion number.
    const bool isEndless = IsLastStage() && (IsEventStage() || GlobalWave() >= StageEndWave());
    ++(isEndless ? record.endlessInvasions : record.invasion);
    spots->EndKickstartPremiumSpot();
}

void StageScript::MoveGlobalWave(int by) {
    if (EndlessInvasions() == 0 && !IsEventStage()) controllers->playerController->SetWave(GlobalWave() + by);
}

// A loss steps back one wave but never out of the invasion. After losing boss wave 9 the player
// repeats wave 8: the repeat flag makes ClearWave leave the counters alone, and further losses
// don't step back again. IsBossWave is asked before the counters move.
void StageScript::RestartInvasion() {
    Analytics::LogWaveStatus(WaveProgression::Lost, StageName(), IsLastRound());
    if (RepeatCurrentWave() || Wave() <= 0) return;

    if (IsBossWave()) {
        SetRepeatCurrentWave(true);
        controllers->inGameMenu->UpdateFightBossButtonVisibility();
    }
    --State().waveTotal;
    --State().wave;
    MoveGlobalWave(-1);
    UpdateRewardWaves();
}

// With the end wave at 29 and the goal not reached, wave 28 is before the goal, and from 30 on
// IsGoalDue holds. At 29 itself both are false, which is how ClearBossWave recognizes the final
// boss. Once reachedGoal is set, this is true for good and IsGoalDue false.
bool StageScript::IsBeforeGoalOrDone() const {
    return GlobalWave() < StageEndWave() || State().reachedGoal;
}

bool StageScript::IsGoalDue() const {
    return GlobalWave() > StageEndWave() && !State().reachedGoal;
}

bool StageScript::CanGetBossLootbox() const {
    return IsBeforeGoalOrDone();
}

Task StageScript::GiveBossLootbox() {
    co_await Seconds{controllers->artSettings->delayBossChestWarmup};
    // The game holds until the round is complete, so nothing that decides the chest changes before it drops.
    const bool givesLootbox = CanGetBossLootbox();
    if (givesLootbox) controllers->inGameMenu->TriggerBossChestAppear();
    co_await Seconds{controllers->artSettings->delayChestOnRoundChange};
    HandleBossRewards(true, givesLootbox);
    co_await Seconds{controllers->artSettings->delayRoundOnRoundChange};
    isCompletingRound = false;
    ProgressToNextInvasion(true);
}

// By the time the first wait ends the counters have moved: on most islands the global wave is past
// the end, while on the last it has stopped there and endless invasions have begun. So IsGoalDue
// is false on the last island, and the goal message is left out.
Task StageScript::GiveStageCompleteLootbox() {
    co_await Seconds{controllers->artSettings->delayChestOnRoundChange};
    HandleBossRewards(true);
    CompleteGoal();
    if (IsGoalDue()) controllers->inGameMenu->ReachedGoal();
    co_await Seconds{controllers->artSettings->delayRoundOnRoundChange};
    ProgressToNextInvasion(false);
    isCompletingRound = false;
    // Raised last, because IsGoalDue above turns false as soon as this is set.
    State().reachedGoal = true;
}

void StageScript::HandleBossRewards(bool dropEndlessBoxes) {
    HandleBossRewards(dropEndlessBoxes, EndlessInvasions() == 0 && CanGetBossLootbox());
}

// Before endless play drops go by the boss count, and givesLootbox tells whether a box comes with
// it. In endless play each call drops a box if dropEndlessBoxes allows it.
// HandleAchievementUnlocks passes false, so loading an endless island hands out none.
void StageScript::HandleBossRewards(bool dropEndlessBoxes, bool givesLootbox) {
    if (EndlessInvasions() == 0)
        BossDrops().DropForCount(givesLootbox);
    else if (dropEndlessBoxes)
        BossDrops().Drop();
}

BossLootboxes StageScript::BossDrops() const {
    return {*controllers->playerController, *controllers->achievements, *controllers->gameSettings};
}

void StageScript::DropBossLootboxForCount(bool givebox) {
    BossDrops().DropForCount(givebox);
}

void StageScript::DropBossLootbox() {
    BossDrops().Drop();
}

// The marker and the delay are refreshed in any case. Starting the invasion and unlocking a spot
// need clearedInvasion, which ShowNextInvasion takes back when it is done.
void StageScript::ProgressToNextInvasion(bool shouldWait) {
    PlacePathEndParticle();
    delayInfo = controllers->artSettings->delayWaveOnRoundChange;
    if (!clearedInvasion) return;
    StartTask(ShowNextInvasion(shouldWait));
    spots->UnlockNextLocation(false);
}

// While an info screen is open the wave is put off again every 0.2 seconds, so the delay starts
// anew shortly before or after the player closes it instead of running out behind the screen.
Task StageScript::ShowNextInvasion(bool shouldWait) {
    if (shouldWait) co_await Seconds{kNextInvasionDelay};
    isCompletingRound = false;
    DelayProgress();
    while (controllers->run.IsInfoView()) {
        co_await Seconds{kScreenPollInterval};
        DelayProgress();
    }
    // The invasion number has risen since the boss fell, so the price is asked for again.
    stashUI->UpdateRouletteCost(GetRoulettePrice());
    clearedInvasion = false;
    if (IsGoalDue()) CompleteGoal();
}

void StageScript::DelayProgress() {
    if (IsBeforeGoalOrDone()) delayInfo = controllers->artSettings->delayWaveOnRoundChange;
    MoveToNextWave();
}

void StageScript::MoveToNextWave() {
    controllers->levelManager->DelayWave();
}

void StageScript::ForceWave() {
    controllers->levelManager->PrepareNewWave();
}

void StageScript::HandleAchievementUnlocks() {
    HandleStashLevelUnlocks(true);
    HandleBossRewards(false);
    HandleWaveRewards();
}

void StageScript::HandleWaveRewards() {
    controllers->achievements->HandleWaveCounter(StageNumber(), WaveAllZeroBased(), Rewards());
}

StageRewards StageScript::Rewards() const {
    return IsEventStage() ? StageRewards{}
                          : controllers->gameSettings->Balance().waves.OnStage(IsFirstStage(), StageStartWave());
}

// The smaller of the two numbers limits the loop, so a stash level beyond the list is harmless:
// level 8 with 6 entries unlocks 6. Spots open from the highest index down, and those already open
// are skipped.
void StageScript::HandleStashLevelUnlocks(bool noAnimation) {
    const int count =
        std::min(static_cast<int>(spots->stashUnlock.size()), controllers->cardController->GetStashLevel());
    for (int i = count - 1; i >= 0; --i)
        if (TowerLocationScript* spot = spots->stashUnlock[i]; spot && !spot->isUnlocked) spot->Unlock(noAnimation);
}

// All reward and boss waves must be stored in goal before ShownGoal reads them. The previous
// reward wave is looked up from the next one, so those two calls can't be swapped either.
void StageScript::UpdateRewardWaves() {
    const AchievementController& achievements = *controllers->achievements;
    const int wave = WaveAllZeroBased();
    const StageRewards rewards = Rewards();
    const int nextRewardWave = achievements.GetNextRewardWave(wave, rewards);
    const std::optional<WaveReward> nextReward = achievements.GetNextReward(nextRewardWave, rewards);
    const int previousRewardWave = achievements.GetPreviousRewardWave(nextRewardWave, rewards);
    goal.SetRewardWaves(previousRewardWave, nextRewardWave, nextReward);
    goal.SetNextBossWave(GetNextBossWave(wave));
    goal.SetPreviousBossWave(GetPreviousBossWave());

    const StageGoal::Shown shown = ShownGoal();
    onStageGoalTypeChanged.Invoke(shown.type);
    onStageGoalWaveChanged.Invoke(shown.wave);
    onStageProgressChanged.Invoke(shown.progress);
}

StageGoal::Standing StageScript::GoalStanding() const {
    return {.wave = WaveAllZeroBased(), .stageEndWave = StageEndWave(), .endless = IsInEndlessWave()};
}

int StageScript::GetStageGoalWave() const {
    return goal.GoalWave(GoalStanding());
}

float StageScript::GetStageProgress() const {
    return goal.Progress(GoalStanding());
}

GoalType StageScript::GetStageGoalType() const {
    return goal.Type(GoalStanding());
}

StageGoal::Shown StageScript::ShownGoal() const {
    return goal.Show(GoalStanding());
}

// Picks up a goal that an earlier session left half finished. Past the end with the goal
// unreached, it is completed now; past the end with it reached, the player is sent to the map,
// except in endless play.
void StageScript::CheckTheStageGoalOnLoad() {
    if (IsGoalDue())
        CompleteGoal();
    else if (GlobalWave() > StageEndWave() && !IsInEndlessWave())
        StartTask(MoveToWorldMap());

    if (!State().reachedGoal) return;
    // A goal reached without its chest gets the chest first, and that call also starts the trip to
    // the map. Only with the chest received does the check below for a next island still locked
    // matter.
    if (!State().receivedGoalChest) return ReceiveGoalReward(true);
    if (IsLastStage() || HasUnlockedNextStage()) return;
    CompleteGoal();
    StartTask(MoveToWorldMap());
}

const IslandSetup& StageScript::Island() const {
    const auto island = controllers->worldSetup->GetIslandSetupByStage(StageName());
    if (!island) ThrowEmptyReference("IslandSetup");
    return *island;
}

// The next island is null on the last island, the same condition by which OnInitialize sets
// IsLastStage.
IslandCompletion StageScript::Islands() const {
    return {*controllers->save, controllers->worldSetup->GetNextIslandByStage(StageName()), controllers->app};
}

bool StageScript::CompleteGoal() {
    return Islands().Complete(Island());
}

void StageScript::CompleteIsland(ISaveController& secureSave, const IslandSetup& currentIslandSetup) {
    IslandCompletion::CompleteIsland(secureSave, currentIslandSetup);
}

bool StageScript::HasUnlockedNextStage() const {
    return Islands().HasUnlockedNext();
}

void StageScript::ReceiveGoalReward(bool moveToWorldMap) {
    // The exchange sets the flag and returns its old value in one step, so a second call ends here
    // and the chest is added only once per record.
    if (std::exchange(State().receivedGoalChest, true)) return;
    delayInfo = controllers->artSettings->delayWaveOnRoundChange;
    MoveToNextWave();
    controllers->playerController->AddLootboxName(controllers->gameSettings->lootboxes->stageGoalComplete->name);
    if (moveToWorldMap && !IsLastStage()) StartTask(MoveToWorldMap());
}

// The five seconds come first and any hold is waited out afterwards, so the map does not open over
// a game on hold.
Task StageScript::MoveToWorldMap() {
    co_await Seconds{kWorldMapDelay};
    while (controllers->run.GameOnHold()) co_await NextFrame{};
    controllers->run.OpenWorldMap();
}

// The box is found by name: an island "Sand" needs a box "Sand_Box". If there is none, the claim
// counter stays 0 and the lookup is repeated at the next load.
void StageScript::GrantIslandChest() {
    const std::string lootbox = Island().islandID + "_Box";
    if (!controllers->gameSettings->lootboxes->FindBox(lootbox)) return;
    controllers->playerController->AddLootboxName(lootbox);
    ++State().claimedIslandChest;
    // Stores the claim together with the grant. The tower setup is left out, as this runs before
    // the towers are loaded.
    Save(false);
}

}  // namespace game
