#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/Files.h"

namespace engine {

// How the latest write that finished went.
struct WriteOutcome {
    bool succeeded = true;
    // The system's error number, 0 when it gave none.
    int errorCode = 0;
    // Names the file and the reason.
    std::string message;
};

// The typed values that outlive a run, kept in preferences.xml in the data folder. The file is always replaced
// whole, so a crash at any instant leaves either the old values or the new ones.
//
// Older copies are kept beside it, its generations: preferences.previous.xml is the file before the current one;
// preferences.minutes.xml is at most ten minutes old, preferences.hours.xml between ten minutes and a day, and
// preferences.days.xml a day or more. Loading takes the newest that reads and passes every check. What fails is
// moved aside under a name that says why, and is never overwritten.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    // Far more than any player's progress takes. A bigger file would hold up every start and every write, so it
    // is set aside unread.
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t{4} << 20;
    using Values = std::map<std::string, Value, std::less<>>;

    // What a check makes of one generation.
    struct Verdict {
        enum class Kind { Sound, Blank, Damaged };

        static Verdict Sound() { return {Kind::Sound, {}}; }
        // Sound, but without the progress it judges: an older sound generation is taken before it.
        static Verdict Blank() { return {Kind::Blank, {}}; }
        // `why` is a word or two joined by hyphens, fit for a file name: "undecodable".
        static Verdict Damaged(std::string why) { return {Kind::Damaged, std::move(why)}; }

        Kind kind = Kind::Sound;
        std::string why;
    };
    using Check = std::function<Verdict(const Values&)>;

    struct Options {
        Durability durability = Durability::Synced;
        // With it, writing and syncing happen on a thread of their own, and the caller never waits for the disk.
        bool writeInBackground = false;
        // Runs on the writing thread as each write begins, so that a test can hold a write under way.
        std::function<void()> onWriteStarting;
    };

    // Loads what the folder holds. Trouble is logged, never thrown.
    explicit Preferences(std::filesystem::path folder, Options options);
    explicit Preferences(std::filesystem::path folder, Durability durability = Durability::Synced)
        : Preferences(std::move(folder), Options{durability}) {}
    // A write still pending is dropped, as if the process had died; one under way is finished.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Judges the loaded generation by one more check, and goes on to older ones while it fails. Call it before
    // anything reads or changes the values.
    void AddCheck(Check check);
    // The generation that was loaded, or nothing for a fresh start.
    const std::filesystem::path& LoadedFile() const { return loadedFile; }
    using Generation = std::pair<std::filesystem::path, Values>;
    // The generations older than the loaded one, newest first, with their values as they were at load, before any
    // write moved them on: for an owner that finds one of its values damaged and looks for it whole in an older
    // copy. Files that do not read, and those that a check finds damaged, are left out. The list is this object's
    // own and changes with a later check or load.
    const std::vector<Generation>& OlderGenerations() const { return olderFiles; }
    // Keeps the loaded generation under "<file>.<suffix>" before it is written over. Does nothing when such a
    // file is already there. Returns false, with an error line, when the copy could not be made: the file itself
    // is then moved aside under that suffix by the next write, which fails for as long as it cannot be.
    bool KeepLoadedFileAs(std::string_view suffix);

    // A key that is missing, or that holds another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }
    // Goes up whenever keys may have gone, so that a key seen while it stays the same is still there.
    std::uint64_t Removals() const { return removals; }
    const Values& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Asks for a write. It waits for the end of the frame, so that what one frame changed is stored together.
    void Flush() { writeRequested = true; }

    // Both return false when a write is known to have failed. It has been logged, is shown through LastWrite,
    // and is tried again: at the next flush, and a few seconds later on its own. In the background a write
    // counts as not failed until it has finished; the newest one replaces any that waits.
    bool WriteIfRequested();
    bool WriteIfChanged();
    // Waits until every write that was asked for has finished.
    void WaitForWrites();
    const WriteOutcome& LastWrite() const { return lastWrite; }

    // Runs on the caller's thread after every write that finished, well or not.
    std::function<void(const WriteOutcome&)> onWriteFinished;
    // For storage that takes the folder on after a write, such as a browser's. Once this is called, a write that
    // finished well counts only when the storage reports that it took the folder too; a refusal counts as the
    // write's own failure, logged, shown through LastWrite and tried again.
    void AwaitLateOutcomes() { awaitsLateOutcomes = true; }
    void ReportLateOutcome(WriteOutcome outcome) { Settle(std::move(outcome)); }

    // Keeps a text that its owner cannot read in a file of its own, before the owner overwrites it.
    // Returns false, with an error line, when it could not be kept.
    bool SetAside(std::string_view name, std::string_view text) const;

    const std::filesystem::path& Folder() const { return folder; }

    // A file to move out of the way before the next write, and the word that says why.
    using Rejected = std::pair<std::filesystem::path, std::string>;
    struct Job {
        std::string bytes;
        std::vector<Rejected> toSetAside;
    };

private:
    class Worker;

    void Set(std::string_view key, Value value);
    void Load();
    Verdict Judge(const Values& candidate) const;
    void KeepOlderFiles(std::vector<Generation> readOnTheWay);
    // Sets aside the older generations that these checks find damaged, before the writes that pass them on could
    // replace them. Each generation is read once and judged once by each check.
    void JudgeOlderFiles(std::span<const Check> by);
    void RejectOlderFile(const std::filesystem::path& file, std::string why);
    void SetRejectedFilesAside();
    void CollectFinishedWrites();
    // Everything that follows a finished write, on the caller's thread.
    void Finish(WriteOutcome outcome, std::size_t setAsideCount);
    // Makes the outcome the last write's: logs a change, and schedules the retry of a failure.
    void Settle(WriteOutcome outcome);

    std::filesystem::path folder;
    Options options;
    std::vector<Check> checks;
    Values values;
    std::uint64_t removals = 0;
    std::filesystem::path loadedFile;
    // What the checks so far made of it: sound, or blank when no older generation is sound.
    Verdict::Kind loadedVerdict = Verdict::Kind::Sound;
    // Whether a write has been started since the folder was read.
    bool writtenSinceLoad = false;
    // The generations after it, newest first, as they read at load, and what the checks so far made of each.
    std::vector<Generation> olderFiles;
    std::vector<Verdict::Kind> olderVerdicts;
    // Nothing is written while one of these is still in the way.
    std::vector<Rejected> rejectedFiles;
    std::unique_ptr<Worker> worker;
    WriteOutcome lastWrite;
    std::chrono::steady_clock::time_point retryAt;
    bool changed = false;
    bool writeRequested = false;
    bool awaitsLateOutcomes = false;
};

// Writes the job into the folder: moves its rejected files aside, keeps the older generations and replaces the
// current file. Safe to run on any thread; it logs nothing.
WriteOutcome WritePreferencesFile(const std::filesystem::path& folder, const Preferences::Job& job,
                                  Durability durability);

}  // namespace engine
