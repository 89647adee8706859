#include "game/persistence/SavedRecords.h"

#include "game/base/persistence/format/XmlValues.h"
#include "game/base/settings/PremiumShopData.h"
#include "game/battle/stage/StageState.h"
#include "game/battle/stage/events/EventStageBossAutoSpawn.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyState.h"
#include "game/economy/offers/OfferState.h"
#include "game/economy/offers/Purchaser.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/services/ads/BaseRewardTrack.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/remote/RemotelySet.h"
#include "game/tutorial/TutorialState.h"
#include "game/world/IslandState.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentState.h"

namespace game::SavedRecords {

namespace {

// Each kind is made empty before its record is read into it; a nested record with member initialisers that its
// outer class holds by value can lose its default constructor to some compilers, so that is checked here.
template <class... Records>
std::array<TypeGetter, sizeof...(Records)> KindsOf() {
    static_assert((std::is_default_constructible_v<Records> && ...), "a saved record must be default-constructible");
    return {TypeGetterOf<Records>()...};
}

const auto kKinds = KindsOf<PlayerController::PlayerState, StageState, BossAutoSpawnState,
                            OrderedMap<CardID, std::shared_ptr<CardData>>, TutorialState, TournamentState, IslandState,
                            OfferState, PremiumCurrencyState, MediumCurrencyState, AchievementController::AchieveState,
                            NotificationController::NotificationState, AnalyticsData, ReimbursmentState, BigValue,
                            BoosterRewardState, Purchaser::IAPEventStats, PremiumShopLevels, RemotelySet>();

}  // namespace

std::span<const TypeGetter> Kinds() {
    return kKinds;
}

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
        kinds.reserve(kKinds.size());
        for (const TypeGetter kind : kKinds) kinds.emplace_back(XmlValues::ElementName(kind()), &kind());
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
