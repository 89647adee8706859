/*
 * Lists what the battle saves, so that the saving code can go through one table without knowing
 * the parts. Each row pairs a name and the type of the record with a function that writes it and,
 * for most rows, one that collects the part's change marks. The functions are templates over a
 * pointer to a field of the hub, so a row holds no part itself, and the hub and store are passed
 * in at each call.
 */
#include "game/hub/HubSavers.h"

#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/StageState.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyState.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/offers/OfferState.h"
#include "game/economy/offers/Purchaser.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/GameController.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/BaseRewardTrack.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialState.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

namespace {

// Each saver is asked with the one verb, Save, and handed the store to write into: a part of the hub by its field.
template <auto part>
void SavePart(GameController& hub, ISaveController& store) {
    (hub.*part)->Save(store);
}

// Adds to the collection passed in instead of returning one, so the marks of several parts can be
// gathered together. The field is dereferenced, so the hub must already have its part when this is
// called.
template <auto part>
void MarksOf(GameController& hub, SaveMarks& into) {
    (hub.*part)->AddSaveMarks(into);
}

// The whole island: where its towers stand, then its record.
template <auto stage>
void SaveStage(GameController& hub, ISaveController& store) {
    (hub.*stage)->Save(store, true);
}

// Analytics saves through its class, not a part of the hub. The unnamed hub parameter is there
// only to give this the same signature as the other savers.
void SaveAnalytics(GameController&, ISaveController& store) {
    Analytics::Save(store);
}

}  // namespace

// The span views a static array, so it stays valid after the return and callers may keep it.
std::span<const HubSaver> HubSavers() {
    using Hub = GameController;
    // A null last entry means that the row has no marks to collect, as with the island and the
    // analytics, so test it before calling. The first entry is not always a key in the store: the
    // island and the boost tracks have a descriptive text there. A new part needs both Save and
    // AddSaveMarks to use the two templates.
    static constexpr HubSaver kSavers[] = {
        {TournamentState::SAVE_Tournaments, TypeGetterOf<TournamentState>(), &SavePart<&Hub::tournament>,
         &MarksOf<&Hub::tournament>},
        {TutorialState::SAVE_TutorialState, TypeGetterOf<TutorialState>(), &SavePart<&Hub::tutorialController>,
         &MarksOf<&Hub::tutorialController>},
        {"the island's own", TypeGetterOf<StageState>(), &SaveStage<&Hub::stageActive>, nullptr},
        {PlayerController::SAVE_PlayerID, TypeGetterOf<PlayerController::PlayerState>(),
         &SavePart<&Hub::playerController>, &MarksOf<&Hub::playerController>},
        {MediumCurrencyController::SAVE_MediumCurrency, TypeGetterOf<MediumCurrencyState>(),
         &SavePart<&Hub::mediumCurrency>, &MarksOf<&Hub::mediumCurrency>},
        {PremiumCurrencyController::SAVE_PremiumCurrency, TypeGetterOf<PremiumCurrencyState>(),
         &SavePart<&Hub::premium>, &MarksOf<&Hub::premium>},
        {CardController::SAVE_CardCollection, TypeGetterOf<OrderedMap<CardID, std::shared_ptr<CardData>>>(),
         &SavePart<&Hub::cardController>, &MarksOf<&Hub::cardController>},
        {AchievementController::SAVE_AchievedStats, TypeGetterOf<AchievementController::AchieveState>(),
         &SavePart<&Hub::achievements>, &MarksOf<&Hub::achievements>},
        {OfferState::SAVE_OfferState, TypeGetterOf<OfferState>(), &SavePart<&Hub::offerController>,
         &MarksOf<&Hub::offerController>},
        {ReimbursementController::SAVE_Reimbursement, TypeGetterOf<ReimbursmentState>(), &SavePart<&Hub::reimbursement>,
         &MarksOf<&Hub::reimbursement>},
        {Purchaser::SAVE_IAPEventStats, TypeGetterOf<Purchaser::IAPEventStats>(), &SavePart<&Hub::purchases>,
         &MarksOf<&Hub::purchases>},
        {"the boost tracks' own", TypeGetterOf<BoosterRewardState>(), &SavePart<&Hub::adRewards>,
         &MarksOf<&Hub::adRewards>},
        // The game time goes up every frame of play.
        {Analytics::SAVE_Analytics, TypeGetterOf<AnalyticsData>(), &SaveAnalytics, nullptr},
    };
    // The span takes its length from the array, now 13 rows, so adding a row needs no count to be
    // changed.
    return kSavers;
}

}  // namespace game
