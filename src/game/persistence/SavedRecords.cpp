#include "game/persistence/SavedRecords.h"

#include "game/battle/stage/StageState.h"
#include "game/cards/collection/CardController.h"
#include "game/core/PlayerController.h"
#include "game/economy/boosts/BaseRewardTrack.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyState.h"
#include "game/economy/offers/OfferState.h"
#include "game/economy/offers/Purchaser.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/persistence/format/XmlValues.h"
#include "game/persistence/reimbursement/PremiumShopData.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/remote/RemotelySet.h"
#include "game/tutorial/TutorialState.h"
#include "game/world/IslandState.h"
#include "game/world/events/EventStageBossAutoSpawn.h"
#include "game/world/tournament/TournamentState.h"

namespace game::SavedRecords {

namespace {

const std::array<TypeGetter, 19> kKinds{
    &TypeOf<PlayerController::PlayerState>,
    &TypeOf<StageState>,
    &TypeOf<BossAutoSpawnState>,
    &TypeOf<OrderedMap<CardID, std::shared_ptr<CardData>>>,
    &TypeOf<TutorialState>,
    &TypeOf<TournamentState>,
    &TypeOf<IslandState>,
    &TypeOf<OfferState>,
    &TypeOf<PremiumCurrencyState>,
    &TypeOf<MediumCurrencyState>,
    &TypeOf<AchievementController::AchieveState>,
    &TypeOf<NotificationController::NotificationState>,
    &TypeOf<AnalyticsData>,
    &TypeOf<ReimbursmentState>,
    &TypeOf<BigValue>,
    &TypeOf<BoosterRewardState>,
    &TypeOf<Purchaser::IAPEventStats>,
    &TypeOf<PremiumShopLevels>,
    &TypeOf<RemotelySet>,
};

}  // namespace

std::string_view FirstElementName(std::string_view xml) {
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        if (at + 1 >= xml.size() || xml[at + 1] == '?' || xml[at + 1] == '!') continue;
        const std::size_t end = xml.find_first_of(" \t\r\n/>", at + 1);
        return xml.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
    }
    return {};
}

Reading Read(std::string_view xml, const XmlUtility::ReadOptions& options) {
    static const std::vector<std::pair<std::string, const Type*>> named = [] {
        std::vector<std::pair<std::string, const Type*>> kinds;
        // A kind that cannot be made cannot be read on its own either.
        for (const TypeGetter kind : kKinds)
            if (kind().make) kinds.emplace_back(XmlValues::ElementName(kind()), &kind());
        return kinds;
    }();
    const std::string_view name = FirstElementName(xml);
    Reading best;
    if (name.empty()) return best;
    // Reading reports a dictionary that breaks off; the caller reports what it makes of the reading.
    const Log::Capture silence([](Log::Level, std::string_view) {});
    for (const auto& [element, kind] : named) {
        if (element != name) continue;
        const std::shared_ptr<void> record = kind->make();
        std::vector<XmlUtility::DamagedField> damaged;
        XmlUtility::ReadOptions quiet = options;
        quiet.damaged = &damaged;
        const XmlUtility::ReadResult result = XmlUtility::Read(xml, {record.get(), kind}, quiet);
        if (!best.kind || result < best.result) best = {kind, result};
    }
    return best;
}

}  // namespace game::SavedRecords
