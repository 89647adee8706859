/*
 * Spoils saves and clocks and expects the game to lose no more than it must. One check damages
 * single fields of saved records without launching the game, and another fills every amount with
 * an extreme value and plays on. A third writes numbered saves, damages the newest files and
 * expects the newest intact one to load. The last moves the device's clock between sessions and
 * looks at offline earnings and the gift chest. All work on copies of starting saves, and the case
 * number decides the start and the kind of damage.
 */
#include <pugixml.hpp>
#include <regex>
#include <sstream>

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/persistence/format/Base64.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/world/PlayerController.h"
#include "playtest/Monkey.h"
#include "playtest/Rush.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Autoplay.h"
#include "soak/Checks.h"
#include "soak/Decode.h"
#include "soak/Runner.h"
#include "soak/SaveFile.h"
#include "soak/StartingSaves.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using namespace game;
using playtest::Simulation;

// The order matters: CheckClock picks from the first three alone, which leaves the tutorial out.
constexpr Start kPlayedStarts[] = {Start::MidGame, Start::Tournament, Start::Late, Start::Tutorial};
constexpr const char* kSerialKey = "SoakSerial";

// Gives one fixed layout, so that two documents can be compared as text. It leaves out the
// declaration.
std::string XmlOf(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "\t", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

// Parsing drops the white space between elements, so indentation neither adds nodes to the places
// counted below nor shows up as a difference.
pugi::xml_document Parse(std::string_view xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    return document;
}

// Where a node lies, as its index among its siblings and those of each of its ancestors, so that it can be found
// again in another reading of the same record.
std::vector<int> PlaceOf(pugi::xml_node node) {
    // Climbs to the document, which has no parent, and puts each index in front, so the outermost
    // comes first. In <a><b/><c><d/></c></a> the place of d is 0, 1, 0.
    std::vector<int> place;
    for (; node.parent(); node = node.parent()) {
        int index = 0;
        for (pugi::xml_node before = node.previous_sibling(); before; before = before.previous_sibling()) ++index;
        place.insert(place.begin(), index);
    }
    return place;
}

// Answers an empty node when the path leads nowhere, as it may once an entry has been dropped. An
// empty place is the document itself.
pugi::xml_node NodeAt(const pugi::xml_document& document, const std::vector<int>& place) {
    pugi::xml_node node = document;
    for (const int index : place) {
        node = node.first_child();
        for (int i = 0; i < index && node; ++i) node = node.next_sibling();
        if (!node) return {};
    }
    return node;
}

// A value that a reader has to interpret, and that text of another kind makes unreadable.
bool IsTyped(std::string_view text) {
    // "12", "true" or a date count. Plain words do not, since the "#" put in as damage would be
    // just another valid text there.
    const std::string value(text);
    return ParseDouble(value) || value == "true" || value == "false" || DateTime::FromXml(value);
}

// The first line in which two texts differ, for the report.
std::string FirstDifference(const std::string& expected, const std::string& found) {
    std::istringstream left(expected);
    std::istringstream right(found);
    for (std::string a, b; std::getline(left, a) || std::getline(right, b);) {
        // A line that the found text lacks is shown as "(nothing)".
        if (!std::getline(right, b)) b = "(nothing)";
        if (a != b) return fmt::format("expected  {}\nfound     {}", a, b);
    }
    return "(the same)";
}

// Damages one field in a copy of the record, and expects every other field to read as before.
void ExpectOnlyFieldLost(const std::string& key, const pugi::xml_document& sound, pugi::xml_node field,
                         const pugi::char_t* attribute) {
    // The field belongs to the sound document, which must stay unchanged for the later fields, so
    // its counterpart in the copy is looked up by place.
    pugi::xml_document damaged;
    damaged.reset(sound);
    pugi::xml_node target = NodeAt(damaged, PlaceOf(field));
    // A big number is one amount: a damaged part costs the whole of it, and no more.
    const std::string_view name = field.name();
    // For either part of a big number the place is that of its parent: damage at 0, 3, 1 is judged
    // at 0, 3.
    const std::vector<int> place = PlaceOf(name == "coreValue" || name == "coreExponent" ? field.parent() : field);
    const std::string what =
        fmt::format("{} {}{}{}", key, field.path(), attribute ? "@" : "", attribute ? attribute : "");
    // "#" reads as neither a number, a truth value nor a date. Without an attribute name the
    // element's text is damaged instead.
    attribute ? target.attribute(attribute).set_value("#") : target.text().set("#");

    const std::optional<std::string> again = Reread("\xEF\xBB\xBF" + XmlOf(damaged));
    Expect(again.has_value(), fmt::format("{} made unreadable cost the whole record", what));
    // Both this and the sound document come out of Reread, so differences in layout or in how
    // values are written cancel out.
    const pugi::xml_document found = Parse(*again);
    // The damaged field takes its default or, as an entry of a list, is left out; the rest must be as it was.
    const pugi::xml_node read = NodeAt(found, place);
    const std::string right = XmlOf(found);
    std::string left;
    // Tries the two accepted outcomes in turn. In the first, whatever was read at the place stands
    // in for the original, or the element alone is gone. In the second, the whole entry around it
    // is gone.
    for (const bool keepsPlace : {true, false}) {
        pugi::xml_document expected;
        expected.reset(sound);
        pugi::xml_node mended = NodeAt(expected, place);
        // The name must match, or a neighbour that moved up would be copied in as if it were the
        // default.
        if (keepsPlace && read && std::string_view(read.name()) == mended.name())
            mended.parent().insert_copy_after(read, mended);
        // A dictionary's entry goes whole, its key with it.
        if (!keepsPlace)
            for (pugi::xml_node entry = mended; entry.parent(); entry = entry.parent())
                if (std::string_view(entry.name()) == "item") {
                    // Stops at the nearest item, so that in nested lists only the inner entry may
                    // be lost. With no item around it, the element itself is removed.
                    mended = entry;
                    break;
                }
        mended.parent().remove_child(mended);
        left = XmlOf(expected);
        // The whole text has to match, so a change anywhere else in the record fails both
        // attempts.
        if (left == right) return;
    }
    throw playtest::Failure(
        fmt::format("{} made unreadable cost more than itself:\n{}", what, FirstDifference(left, right)));
}

// Writes the same number as the player's name and as a preference, so that a load which mixed two
// generations would show as a mismatch.
void SaveSerial(Simulation& simulation, int serial) {
    PartsOf(*HubControls::Current()).playerController->SetName(std::to_string(serial));
    PartsOf(*AppController::Instance()).preferences->SetInt(kSerialKey, serial);
    PartsOf(*HubControls::Current()).run.SaveAll();
    simulation.Frame();
}

// The serial of a generation whose progress reads whole, 0 for one from before the first serial, or nothing.
std::optional<int> IntactSerial(const fs::path& file) {
    // Whatever goes wrong while reading, a file that cannot be used or a serial of another type,
    // counts as not intact. That differs from 0, which is a good save without a serial.
    try {
        const SaveFile save(file.parent_path(), file.filename());
        for (const auto& [key, entry] : save.entries)
            if (const auto xml = RecordXml(entry); xml && !ReadsWhole(*xml)) return std::nullopt;
        const auto found = save.preferences.find(kSerialKey);
        return found == save.preferences.end() ? 0 : std::get<int>(found->second);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Only files ending in .xml count. They are sorted because a folder lists its files in no
// particular order, and a case must run the same way each time.
std::vector<fs::path> Generations(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(folder))
        if (file.path().extension() == ".xml") files.push_back(file.path());
    std::ranges::sort(files);
    return files;
}

// Changes one character of the progress, empties it or takes it out; the file stays sound XML.
std::string DamageSecrets(std::string file, int kind, RandomSource& random) {
    // The middle group is the encoded progress. The whole match also takes in the tags and a line
    // break after them.
    static const std::regex secrets(R"((<string key="Secrets">)([^<]*)(</string>\n?))");
    std::smatch found;
    Expect(std::regex_search(file, found, secrets), "the save has no progress");
    // Read before the text changes, because the match refers into that text and does not survive
    // an edit.
    const auto at = static_cast<std::size_t>(found.position(2));
    const auto length = static_cast<std::size_t>(found.length(2));
    switch (kind) {
        case 0: {
            static constexpr std::string_view kDigits =
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            // Hits the middle half, away from any padding at the end: with 400 characters the
            // place lies from 100 to no further than 300.
            const std::size_t where = at + length / 4 + static_cast<std::size_t>(random.Range(0, int(length / 2)));
            char& digit = file[where];
            const std::size_t old = kDigits.find(digit);
            // Steps round the alphabet of 64, so the result is again a valid digit: Z, at 25,
            // moved by 3 becomes c, and +, at 62, moved by 5 wraps to 3, D.
            digit = kDigits[(old + static_cast<std::size_t>(random.Range(1, 64))) % 64];
            return file;
        }
        // Leaves an empty element behind, whereas the last kind removes the element with its tags.
        case 1: return file.erase(at, length);
        default:
            return file.erase(static_cast<std::size_t>(found.position(0)), static_cast<std::size_t>(found.length(0)));
    }
}

// The player sets the device's clock and restarts it, so that the game has nothing to compare the clock with.
void Reboot(ManualClock& clock, DateTime at) {
    // The UTC offset is kept, so that only the time changes.
    clock = ManualClock(at, clock.UtcOffset());
}

// Starts the game, answers what it offers for the time away and takes it, and quits.
BigValue OfferForTimeAway(Simulation& simulation) {
    // The game must not be running when this is called, and it has quit again on return, so the
    // clock can be changed between two calls.
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    simulation.Wait(3);
    // Noted before it is received, since the answer is what was offered and not what remains.
    const BigValue offered = PartsOf(*HubControls::Current()).economy->offlineEarnings;
    if (offered > 0) PartsOf(*HubControls::Current()).economy->ReceiveOfflineEarnings();
    simulation.Wait(1);
    simulation.Quit();
    return offered;
}

}  // namespace

void CheckFields(int number) {
    // The copy lives only until the end of this statement; from here on the save is used from
    // memory.
    const SaveFile save(SaveCopy(kPlayedStarts[number % std::size(kPlayedStarts)]).Folder());
    const Log::Capture silence([](Log::Level, std::string_view) {});
    for (const auto& [key, entry] : save.entries) {
        const std::optional<std::string> xml = RecordXml(entry);
        if (!xml) continue;
        const std::optional<std::string> again = Reread(*xml);
        Expect(again.has_value(), fmt::format("the sound record {} does not read", key));
        // The standard of comparison has itself been through Reread, so each field is measured
        // against what a sound reading gives.
        const pugi::xml_document sound = Parse(*again);
        for (const pugi::xpath_node& found : sound.select_nodes("//*")) {
            const pugi::xml_node node = found.node();
            for (const pugi::xml_attribute attribute : node.attributes()) {
                // Names with a colon, such as xsi:nil, belong to the XML notation and are not
                // fields.
                if (!IsTyped(attribute.value()) ||
                    std::string_view(attribute.name()).find(':') != std::string_view::npos)
                    continue;
                ExpectOnlyFieldLost(key, sound, node, attribute.name());
                Tally("fields damaged");
            }
            // Only an element whose single child is text holds a value of its own. Containers are
            // passed over, as their fields come up by themselves.
            if (node.first_child().type() != pugi::node_pcdata || node.first_child().next_sibling() ||
                !IsTyped(node.text().get()))
                continue;
            ExpectOnlyFieldLost(key, sound, node, nullptr);
            Tally("fields damaged");
        }
        Tally("records");
    }
}

void CheckAmounts(int number) {
    static constexpr const char* kValues[] = {"NaN", "INF", "-INF", "1E+308", "-1"};
    // Values change with each case and starts after every five, so 20 cases cover all pairs. Case
    // 7 takes 7 % 5 = 2, "-INF", with start 7 / 5 = 1, the tournament.
    const char* value = kValues[number % std::size(kValues)];
    const SaveCopy copy(kPlayedStarts[number / std::size(kValues) % std::size(kPlayedStarts)]);
    SaveFile save(copy.Folder());
    int amounts = 0;
    for (auto& [key, entry] : save.entries) {
        const std::optional<std::string> xml = RecordXml(entry);
        if (!xml) continue;
        pugi::xml_document document = Parse(*xml);
        for (const pugi::xpath_node& found : document.select_nodes("//text()")) {
            const std::string text = found.node().value();
            const bool isMantissa = found.parent().name() == std::string_view("coreValue");
            // Whole numbers such as 12 are left alone and 2.5 is replaced. A coreValue is replaced
            // even when it happens to be whole, because it is still part of an amount.
            if (!ParseDouble(text) || (ParseLong(text) && !isMantissa)) continue;
            found.node().set_value(value);
            ++amounts;
        }
        // Packs the record again as Base64 behind a byte order mark. The entry is a reference, so
        // this changes the save that is written below.
        entry = Base64::Encode("\xEF\xBB\xBF" + XmlOf(document));
    }
    for (auto& [key, stored] : save.preferences)
        if (std::holds_alternative<float>(stored)) stored = *ParseFloat(value), ++amounts;
    WriteFileAtomically(copy.Folder() / kSaveFileName, save.Pack(), Durability::Unsynced);
    fmt::print("every one of {} amounts = {}\n", amounts, value);

    playtest::SimulationOptions options = copy.Options(number);
    options.keepGoing = true;
    Simulation simulation(options);
    simulation.Launch();
    simulation.onFrame = [&] {
        // Limits the search to about once for each simulated second: at 12.01 the fraction is
        // below 1/60 and the view is checked, at 12.5 it is not.
        if (simulation.PlayedSeconds() - std::floor(simulation.PlayedSeconds()) < 1.0 / 60)
            ExpectFinite(playtest::Sight::Describe(), "view");
    };
    simulation.SetVideoAnswer(platform::VideoAnswer::Reward);
    simulation.Wait(3);
    playtest::AwaitBattle(simulation);
    playtest::Autoplay(simulation, {.seconds = 30, .lazy = true});
    simulation.Away(8 * 3600);
    simulation.Wait(5);
    playtest::PlayAtRandom(simulation, 20);
    // Taken off before quitting, so that no view is described while the game closes.
    simulation.onFrame = nullptr;
    simulation.Quit();
    // Other complaints are accepted here, since the values are absurd on purpose; only an
    // unhandled error fails the case.
    for (const std::string& line : simulation.TakeErrors()) Expect(!line.starts_with("Unhandled error"), line);
    ExpectFiniteSave(copy);
    Tally("amounts set", amounts);
}

void CheckSecrets(int number) {
    // Newest first, as the game tries them.
    static constexpr const char* kDamageable[] = {kSaveFileName, "preferences.previous.xml", "preferences.minutes.xml"};
    const SaveCopy copy(kPlayedStarts[number % std::size(kPlayedStarts)]);
    RandomSource random(number);
    Simulation simulation(copy.Options(number));
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    // Saves of different ages, some of them apart by more than the age of a backup. The files age with the
    // simulated clock, as they would have on the device.
    const auto age = [&](double seconds) {
        for (const fs::path& file : Generations(copy.Folder()))
            fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(std::llround(seconds)));
    };
    const int saves = random.Range(2, 8);
    // Serials rise from 1, so a higher one always means a later save.
    for (int serial = 1; serial <= saves; ++serial) {
        SaveSerial(simulation, serial);
        simulation.Wait(random.Range(0, 4));
        if (random.Range(0, 3) != 0) continue;
        const int away = random.Range(60, 2 * 24 * 3600);
        simulation.Skip(away);
        age(away);
    }
    // The files are damaged only after the game has quit, so that it cannot write over the damage.
    simulation.Quit();

    // The current file is damaged, and in some cases the backups after it too, as long as one generation with
    // progress stays intact.
    const int kind = number / 4 % 3;
    // Start, kind and depth together repeat after 4 * 3 * 3 = 36 cases. Case 29 takes the
    // tournament, kind 29 / 4 % 3 = 1, which empties the progress, and depth 1 + 29 / 12 % 3 = 3.
    const int depth = 1 + number / 12 % static_cast<int>(std::size(kDamageable));
    const auto intactCount = [&] {
        return engine::algo::CountIf(Generations(copy.Folder()),
                                     [](const fs::path& file) { return IntactSerial(file).has_value(); });
    };
    std::vector<std::string> damaged;
    for (int i = 0; i < depth; ++i) {
        const fs::path file = copy.Folder() / kDamageable[i];
        // The current file is always a candidate. A backup is spared, and the damage ends there,
        // when it is the last intact generation.
        if (i > 0 && IntactSerial(file) && intactCount() < 2) break;
        const std::optional<std::string> sound = ReadFile(file);
        if (!sound || sound->find("<string key=\"Secrets\">") == std::string::npos) continue;
        damaged.push_back(DamageSecrets(*sound, kind, random));
        // Writing would make the file look new, so its old time is put back.
        const auto written = fs::last_write_time(file);
        WriteFileAtomically(file, damaged.back(), Durability::Unsynced);
        fs::last_write_time(file, written);
    }
    std::optional<int> expected;
    std::string newestIntact;
    for (const fs::path& file : Generations(copy.Folder()))
        if (const std::optional<int> serial = IntactSerial(file); serial && *serial >= expected.value_or(0)) {
            expected = serial;
            newestIntact = file.filename().string();
        }
    std::vector<std::string> kept;
    for (const fs::path& file : Generations(copy.Folder())) kept.push_back(file.filename().string());
    Expect(expected.has_value(),
           fmt::format("no generation of the save is intact to begin with: {}", fmt::join(kept, ", ")));

    simulation.Launch();
    simulation.Wait(1);
    // Taken before the battle is awaited, so that these are the complaints from loading.
    const std::vector<std::string> errors = simulation.TakeErrors();
    playtest::AwaitBattle(simulation);
    const int serial = PartsOf(*AppController::Instance()).preferences->GetInt(kSerialKey);
    const std::string name = PartsOf(*HubControls::Current()).playerController->Username();
    // Before the first serial the name is the player's own.
    const bool named = *expected > 0 ? name == std::to_string(*expected) : !ParseLong(name).has_value();
    Expect(serial == *expected && named,
           fmt::format("save {} in {} is the newest intact one, but the game loaded save {} with the name \"{}\"",
                       *expected, newestIntact, serial, name));
    Expect(!errors.empty(), "the damaged save was not logged");

    // The first saves after the start must not overwrite a damaged file.
    simulation.Wait(15);
    simulation.Quit();
    // Looks for the exact bytes in any file of the folder, so the name under which a damaged one
    // is kept does not matter.
    for (const std::string& bytes : damaged)
        Expect(std::ranges::any_of(fs::directory_iterator(copy.Folder()),
                                   [&](const auto& file) { return ReadFile(file.path()) == bytes; }),
               "a damaged generation was not kept aside");
    Tally("damaged saves");
    Tally("generations damaged", static_cast<double>(damaged.size()));
    Tally(fmt::format("of them loaded from {}", newestIntact));
}

namespace {

// A gift chest taken under a clock days ahead, and then the clock put right.
void ExpectGiftLootboxWithinItsWait(Simulation& simulation, int daysAhead) {
    constexpr double kHour = 3600;
    ManualClock& clock = simulation.Clock();
    const DateTime now = clock.UtcNow();
    Reboot(clock, now.AddDays(daysAhead));
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    PremiumCurrencyController& lootboxOwner = *PartsOf(*HubControls::Current()).premium;
    // A played save may still be waiting for its next chest. Setting the last one to the epoch and
    // working out the time again makes a chest due now.
    lootboxOwner.state->lastGiftLootboxReceived = DateTime::UnixEpoch();
    lootboxOwner.CalculateNextGiftTime();
    Expect(lootboxOwner.ReceiveGiftLootbox(), "the gift chest could not be taken");
    simulation.Wait(1);
    simulation.Quit();
    // The save now remembers a chest taken days in the future, while the clock is only a minute
    // past the true start.
    Reboot(clock, now.AddMinutes(1));
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    simulation.Wait(1);
    const PremiumCurrencyController& premium = *PartsOf(*HubControls::Current()).premium;
    // The setting is in minutes: 240 would allow 14400 seconds. Counted from a clock 365 days
    // ahead, the wait would be some 8760 hours. A chest already due gives a negative wait and
    // passes.
    const double longest = PartsOf(*HubControls::Current()).gameSettings->intervalTimerGift.max * 60.0;
    const double wait = (premium.nextGiftLootbox - PartsOf(*HubControls::Current()).clock.Now()).TotalSeconds();
    Expect(wait <= longest,
           fmt::format("the gift chest waits {:.0f} hours, longer than its {:.0f}", wait / kHour, longest / kHour));
    simulation.Quit();
    Tally("clock changes", 2);
}

}  // namespace

void CheckClock(int number) {
    const SaveCopy copy(kPlayedStarts[number % 3]);
    Simulation simulation(copy.Options(number));
    // Takes whatever the starting save still owes, so that the next offer stems from the eight
    // hours alone.
    OfferForTimeAway(simulation);
    ManualClock& clock = simulation.Clock();
    // Odd cases test the gift chest: case 1 with the clock 365 days ahead, case 3 with 3. Even
    // cases go on to the earnings.
    if (number % 2 == 1) return ExpectGiftLootboxWithinItsWait(simulation, number / 2 % 2 == 0 ? 365 : 3);

    const DateTime start = clock.UtcNow();
    Reboot(clock, start.AddHours(8));
    const BigValue paid = OfferForTimeAway(simulation);
    // The control: without it the rest proves nothing.
    Expect(paid > 0, "eight hours away earned nothing");
    // The last session ended eight hours after the start, so the clock now stands well before it.
    Reboot(clock, start.AddMinutes(1));
    const BigValue whenBack = OfferForTimeAway(simulation);
    Expect(!(whenBack > 0), fmt::format("a clock set back earned {}", whenBack.ToString()));
    // About eight hours have passed since the session before, but they are the ones already paid
    // for.
    Reboot(clock, start.AddHours(8).AddMinutes(2));
    const BigValue again = OfferForTimeAway(simulation);
    Expect(!(again > 0),
           fmt::format("the same hours away were paid again: {}, after {}", again.ToString(), paid.ToString()));

    Tally("clock changes", 4);
}

}  // namespace soak
