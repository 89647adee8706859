/*
 * Feeds bytes and text to the game's save readers and checks that whatever they accept survives
 * being written and read again. DecodeFile goes from preferences to the packed entries,
 * DecodeEntries from those to single records, and DecodeRecord tries every kind in the list;
 * DecodeStore joins at the entries. Refused input simply ends the attempt, whereas an accepted
 * value that cannot be reread throws std::logic_error. Reread, KindOfRecord and ReadsWhole instead
 * go by the text's first element and report what was found.
 */
#include "soak/Decode.h"

#include "engine/storage/PreferencesXml.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/base/persistence/format/Base64.h"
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
#include "game/persistence/SavedRecords.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/services/ads/BaseRewardTrack.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/remote/RemotelySet.h"
#include "game/tutorial/TutorialState.h"
#include "game/world/IslandState.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentState.h"
#include "soak/SaveFile.h"

namespace soak {
namespace {

using namespace game;
using XmlUtility::ReadResult;

template <class Record>
void DecodeAs(std::string_view xml) {
    static const std::string name = XmlValues::ElementName(TypeOf<Record>());
    Record record{};
    // The search for the name is a cheap filter that spares most kinds a full parse. A partial
    // reading passes on to the check below, as only Unreadable counts as refusal.
    if (xml.find(name) == std::string_view::npos || XmlUtility::Read(xml, ValueOf(record)) == ReadResult::Unreadable)
        return;
    Record again{};
    // The first reading may be partial, but what the game itself wrote must be read back
    // completely. The two records are not compared with each other.
    if (XmlUtility::Read(XmlUtility::Write(ValueOf(record)), ValueOf(again)) != ReadResult::Complete)
        throw std::logic_error(fmt::format("a {} was accepted but cannot be saved and read again", name));
}

// Without a known element or a readable record, `again` stays empty.
struct Reading {
    bool known = false;
    ReadResult result = ReadResult::Unreadable;
    std::optional<std::string> again;
};

// Kinds of record may share an element; the one that reads the most of the text is taken.
template <class Record>
void ReadAs(std::string_view xml, Reading& reading) {
    static const std::string name = XmlValues::ElementName(TypeOf<Record>());
    // This is the game's SavedRecords; the alias of the same name is declared further down and
    // does not apply here.
    if (SavedRecords::FirstElementName(xml) != name) return;
    reading.known = true;
    Record record{};
    const ReadResult result = XmlUtility::Read(xml, ValueOf(record));
    // A smaller ReadResult is the better one, so a later kind has to improve on the reading, and a
    // tie keeps the kind listed first.
    if (reading.again && result >= reading.result) return;
    reading.result = result;
    if (result != ReadResult::Unreadable) reading.again = XmlUtility::Write(ValueOf(record));
}

template <class... Records>
struct RecordKinds {
    // The fold runs through the kinds in the order of the list, and an exception from one ends it.
    static void DecodeAsEach(std::string_view xml) { (DecodeAs<Records>(xml), ...); }
    static Reading ReadAsOwn(std::string_view xml) {
        Reading reading;
        (ReadAs<Records>(xml, reading), ...);
        return reading;
    }
    // Goes by the element's name alone and takes the first kind that bears it. For a shared
    // element this need not be the kind that ReadAsOwn settles on.
    static const Type* KindOf(std::string_view xml) {
        const Type* kind = nullptr;
        const std::string_view name = SavedRecords::FirstElementName(xml);
        ((kind = kind ? kind : name == XmlValues::ElementName(TypeOf<Records>()) ? &TypeOf<Records>() : nullptr), ...);
        return kind;
    }
};

using SavedRecords =
    RecordKinds<PlayerController::PlayerState, StageState, OrderedMap<CardID, std::shared_ptr<CardData>>, TutorialState,
                TournamentState, IslandState, OfferState, PremiumCurrencyState, MediumCurrencyState,
                AchievementController::AchieveState, NotificationController::NotificationState, AnalyticsData,
                ReimbursmentState, BossAutoSpawnState, BigValue, BoosterRewardState, Purchaser::IAPEventStats,
                PremiumShopLevels, RemotelySet>;

void DecodeEntries(std::string_view bytes, const SerializationExtensions::Layers& layers) {
    CustomSaveHandler::Entries entries;
    SerializationExtensions::DeserializeFromByteArray(bytes, ValueOf(entries), layers);
    // An entry that is not valid Base64 does not keep the others from being decoded.
    for (const auto& entry : entries) DecodeRecord(Base64::Decode(entry.second).value_or(""));
}

}  // namespace

void DecodeFile(std::string_view bytes) {
    const std::optional<Preferences::Values> values = PreferencesFromXml(bytes);
    if (!values) return;
    // Asks only that the rewritten preferences can be parsed, not that they hold the same values.
    if (!PreferencesFromXml(PreferencesToXml(*values)))
        throw std::logic_error("preferences were accepted but cannot be saved and read again");
    const auto found = values->find(GetSaveSettings().SaveStats);
    // A missing key and a value that is not a string both give null here, and the file then counts
    // as done.
    if (const auto* packed = found == values->end() ? nullptr : std::get_if<std::string>(&found->second))
        DecodeEntries(Base64::Decode(*packed).value_or(""), GetSaveSettings().GetLayers());
}

void DecodeStore(std::string_view bytes) {
    // Bytes alone do not tell whether they are compressed, so they are tried both ways, and a
    // failed check in either one throws.
    for (const bool compressed : {false, true}) DecodeEntries(bytes, {compressed});
}

// Here the name means the list of kinds above, which hides the game's SavedRecords.
void DecodeRecord(std::string_view xml) {
    SavedRecords::DecodeAsEach(xml);
}

std::optional<std::string> Reread(std::string_view xml) {
    return SavedRecords::ReadAsOwn(xml).again;
}

const Type* KindOfRecord(std::string_view xml) {
    return SavedRecords::KindOf(xml);
}

// False for an element that no kind bears, and also when the best reading was partial.
bool ReadsWhole(std::string_view xml) {
    const Reading reading = SavedRecords::ReadAsOwn(xml);
    return reading.known && reading.result == ReadResult::Complete;
}

}  // namespace soak
