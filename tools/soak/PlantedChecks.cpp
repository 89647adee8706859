/*
 * Plants one fault in a copy of a starting save, plays the game on it for a little while and
 * judges what is left on disk. The link check compares a folder outside the save before and after
 * play. The other two play a second copy, prepared as the game should see the save once it has
 * coped with the fault, and demand the same entries from both and an error line that names the
 * key. The case number alone picks fault and start, by remainders and divisions, so a case can be
 * repeated by its number.
 */
#include <pugixml.hpp>
#include <sstream>

#include "engine/storage/PreferencesXml.h"
#include "game/base/persistence/format/Base64.h"
#include "playtest/Rush.h"
#include "playtest/Script.h"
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

constexpr Start kPlayedStarts[] = {Start::MidGame, Start::Tournament, Start::Late, Start::Tutorial};
constexpr const char* kGenerationNames[] = {"preferences.xml", "preferences.previous.xml", "preferences.minutes.xml",
                                            "preferences.hours.xml", "preferences.days.xml"};

// Plays a little from the folder's save, through a few writes and a restart, and answers the error lines.
std::vector<std::string> PlayALittle(const SaveCopy& copy, int number, double seconds) {
    // The simulation runs on the copy's own folder, so what it writes stays there for the caller
    // to read after quitting.
    Simulation simulation(copy.Options(number));
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    simulation.Wait(seconds);
    simulation.Quit();
    std::vector<std::string> errors = simulation.TakeErrors();
    // Ordinary error lines are allowed, as planted faults are meant to cause some; only an
    // unhandled error fails the case here.
    for (const std::string& line : errors) Expect(!line.starts_with("Unhandled error"), line);
    return errors;
}

// Every file below the folder, with what it holds; a link as where it leads.
std::map<std::string, std::string> Everything(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // Links are tested first, because is_regular_file follows a link and would report what it
        // leads to.
        if (entry.is_symlink())
            found[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            found[name] = ReadFile(entry.path()).value_or("(unreadable)");
        else
            found[name] = "(folder)";
    }
    return found;
}

// The save's records and plain entries after a little play, for comparing two starts with each other.
CustomSaveHandler::Entries PlayedEntries(const SaveCopy& copy, int number, std::vector<std::string>* errors) {
    std::vector<std::string> lines = PlayALittle(copy, number, 2);
    if (errors) *errors = std::move(lines);
    // The entries are read back from the folder, so this compares what the game saved, not what it
    // held in memory.
    return SaveFile(copy.Folder()).entries;
}

void ExpectSameEntries(const CustomSaveHandler::Entries& expected, const CustomSaveHandler::Entries& found,
                       std::string_view what) {
    for (const auto& [key, text] : expected) {
        const std::string* other = found.Find(key);
        // The next line dereferences the pointer, so it counts on Expect not returning when its
        // condition is false.
        Expect(other != nullptr, fmt::format("{}: {} was lost", what, key));
        Expect(*other == text, fmt::format("{}: {} is not as it would be:\nexpected {:.300}\nfound    {:.300}", what,
                                           key, RecordXml(text).value_or(text), RecordXml(*other).value_or(*other)));
    }
    // The loop above finds lost and changed entries; this one finds extra ones, which it could not
    // see.
    for (const auto& [key, text] : found)
        Expect(expected.Find(key) != nullptr, fmt::format("{}: {} came from nowhere", what, key));
}

void WriteSave(const fs::path& file, const SaveFile& save) {
    const auto written = fs::last_write_time(file);
    WriteFileAtomically(file, save.Pack(), Durability::Unsynced);
    // The earlier write time is put back, so the replaced save looks no newer than the one it
    // stands for.
    fs::last_write_time(file, written);
}

}  // namespace

void CheckPlantedLinks(int number) {
    static constexpr const char* kNames[] = {
        "preferences.xml.tmp",
        "preferences.previous.xml.tmp",
        "preferences.minutes.xml.tmp",
        "preferences.hours.xml",
        "preferences.days.xml",
        "preferences.previous.xml",
        "preferences.minutes.xml",
        "lock",
        "lock.tmp",
        "services.log",
        "services.previous.log",
        "Secrets.unreadable-1.tmp",
    };
    // Even and odd numbers share a name and differ in the target. Number 29 gives 29 / 2 = 14, so
    // name 14 % 12 = 2, "preferences.minutes.xml.tmp", start 14 / 12 = 1, Tournament, and, being
    // odd, a link to nothing. All 12 names, 2 targets and 4 starts take 96 cases.
    const char* name = kNames[number / 2 % std::size(kNames)];
    const bool toAFile = number % 2 == 0;
    const SaveCopy copy(kPlayedStarts[number / 2 / std::size(kNames) % std::size(kPlayedStarts)]);
    const engine::TemporaryFolder outside;
    const fs::path target = outside.Path() / "target";
    if (toAFile) WriteFileAtomically(target, "not the game's\n", Durability::Unsynced);
    // The name must be free, as create_symlink fails on one that exists.
    fs::remove(copy.Folder() / name);
    fs::create_symlink(target, copy.Folder() / name);
    // With a link to nothing the folder is still empty here, so a write through the link would
    // show as a new file.
    const auto before = Everything(outside.Path());
    const auto modified = toAFile ? fs::last_write_time(target) : fs::file_time_type();

    PlayALittle(copy, number, 25);
    // The second run starts from whatever the first one made of the link and the files around it.
    PlayALittle(copy, number, 12);
    // The write time is compared as well, since rewriting the target with the same bytes would
    // leave its contents equal.
    Expect(Everything(outside.Path()) == before && (!toAFile || fs::last_write_time(target) == modified),
           fmt::format("with {} a link to {} outside the data folder, the game changed what is outside", name,
                       toAFile ? "a file" : "nothing"));
    Tally(toAFile ? "links to a file" : "links to nothing");
}

void CheckRecordParsing(int number) {
    // The zero byte is built by count, because a string made from the literal "\0" would end
    // before it and be empty.
    static const std::string kDamages[] = {std::string(1, '\0'), "<", "<x>", "</username>"};
    const std::string& damage = kDamages[number % std::size(kDamages)];
    const Start start = kPlayedStarts[number / std::size(kDamages) % std::size(kPlayedStarts)];
    const SaveCopy damaged(start);
    const SaveCopy expected(start);

    // A record with a text field, picked by the case's number, and its text as the generation before holds it.
    SaveFile save(damaged.Folder());
    const SaveFile previous(damaged.Folder(), "preferences.previous.xml");
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, entry] : save.entries) {
        const std::optional<std::string> xml = RecordXml(entry);
        // Only a record that the generation before also holds, and that reads whole there, will
        // do: that older copy is the expected outcome.
        if (!xml || !previous.entries.Find(key) || !ReadsWhole(*RecordXml(*previous.entries.Find(key)))) continue;
        pugi::xml_document document;
        document.load_buffer(xml->data(), xml->size());
        // Numbers are passed over, so the damage lands in a text that does not read as one.
        for (const pugi::xpath_node& found : document.select_nodes("//text()"))
            if (!ParseDouble(found.node().value())) texts.emplace_back(key, found.node().value());
    }
    Expect(!texts.empty(), "the save has no record with a text");
    // Not a structured binding: lambdas below capture the key.
    const std::string key = texts[static_cast<std::size_t>(number) * 7919 % texts.size()].first;
    // The large multiplier spreads neighbouring cases over the list: with 100 texts, case 3 takes
    // 23757 % 100 = 57 and case 4 takes 76.
    const std::string text = texts[static_cast<std::size_t>(number) * 7919 % texts.size()].second;
    std::string xml = *RecordXml(*save.entries.Find(key));
    const std::size_t at = xml.find(">" + text + "<");
    Expect(at != std::string::npos, "the text was not found again");
    // The damage goes into the middle of the text. With "Stage_1" and at = 10, the place is 10 + 1
    // + 3 = 14, between "Sta" and "ge_1".
    xml.insert(at + 1 + text.size() / 2, damage);
    *save.entries.Find(key) = Base64::Encode(xml);
    WriteSave(damaged.Folder() / kSaveFileName, save);

    // What the game should make of it: the record of the generation before, and the rest of the current one.
    SaveFile mended(expected.Folder());
    *mended.entries.Find(key) = *previous.entries.Find(key);
    WriteSave(expected.Folder() / kSaveFileName, mended);

    std::vector<std::string> errors;
    const auto found = PlayedEntries(damaged, number, &errors);
    // Both copies are played with the same case number and for the same time, so that the planted
    // fault is the difference between them.
    const auto wanted = PlayedEntries(expected, number, nullptr);
    const std::string what = fmt::format("{} with {:?} put into its text", key, damage);
    ExpectSameEntries(wanted, found, what);
    Expect(std::ranges::any_of(errors, [&](const std::string& line) { return line.find(key) != std::string::npos; }),
           fmt::format("{}: no error line names the record", what));
    Tally("records damaged");
}

void CheckBadValues(int number) {
    struct Bad {
        const char* type;
        const char* key;
        const char* text;
    };
    // None of these texts is a finite number that fits its declared type: 1e39 is beyond a float,
    // and 2147483648 is one more than an int can hold.
    static constexpr Bad kBad[] = {
        {"float", "MoneyBoostTime", "inf"},  {"float", "MoneyBoostTime", "1e39"},
        {"float", "MoneyBoostTime", ""},     {"int", "GameCount", "2147483648"},
        {"int", "GameCount", "-2147483649"}, {"float", "TowerSpeedBoostTime", "-nan"},
    };
    // The 6 values and 4 starts make 24 pairs. Case 20 takes value 20 % 6 = 2, the empty text, and
    // start 20 / 6 = 3, Tutorial.
    const Bad& bad = kBad[number % std::size(kBad)];
    const Start start = kPlayedStarts[number / std::size(kBad) % std::size(kPlayedStarts)];
    const SaveCopy damaged(start);
    const SaveCopy expected(start);
    const std::string entry = fmt::format(R"(<{0} key="{1}">{2}</{0}>)", bad.type, bad.key, bad.text);
    int generations = 0;
    for (const char* name : kGenerationNames) {
        const std::optional<std::string> sound = ReadFile(damaged.Folder() / name);
        if (!sound) continue;
        // Every generation has it, so that no older one can stand in.
        std::string text = *sound;
        Preferences::Values values = PreferencesFromXml(text).value();
        values.erase(bad.key);
        // Both copies are written from this same text, with the key removed, so they differ in
        // nothing but the bad entry.
        const std::string without = PreferencesToXml(values);
        text = without;
        // The entry is put in as text, because the typed values could not hold a number that does
        // not fit its type.
        text.insert(text.find("<preferences>") + std::strlen("<preferences>"), "\n\t" + entry);
        const auto written = fs::last_write_time(damaged.Folder() / name);
        WriteFileAtomically(damaged.Folder() / name, text, Durability::Unsynced);
        fs::last_write_time(damaged.Folder() / name, written);
        WriteFileAtomically(expected.Folder() / name, without, Durability::Unsynced);
        fs::last_write_time(expected.Folder() / name, written);
        ++generations;
    }
    std::vector<std::string> errors;
    const auto found = PlayedEntries(damaged, number, &errors);
    const auto wanted = PlayedEntries(expected, number, nullptr);
    const std::string what = fmt::format("{} of {:?} in {} generations", bad.key, bad.text, generations);
    ExpectSameEntries(wanted, found, what);
    // Matching entries are not enough: the game must also say which value it passed over.
    Expect(
        std::ranges::any_of(errors, [&](const std::string& line) { return line.find(bad.key) != std::string::npos; }),
        fmt::format("{}: no error line names the value", what));
    Tally("bad values");
}

}  // namespace soak
