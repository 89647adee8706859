/*
 * Keeps typed values in memory and saves them as XML, beside four older generations to fall back
 * on. Load takes the newest generation that the checks find sound, else the newest blank one, else
 * the newest damaged one that can still be read; AddCheck may make it choose again. A write first
 * sets rejected files aside, then passes older generations on, then replaces the current file, on
 * the calling thread or on the Worker's. The worker gets a Job of its own and never touches the
 * values: CollectFinishedWrites takes its outcomes in on the caller's thread, and only then do
 * they count.
 */
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/PreferencesXml.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kCurrentFile = "preferences.xml";
constexpr std::string_view kPreviousFile = "preferences.previous.xml";
constexpr std::string_view kMinutesFile = "preferences.minutes.xml";
constexpr std::string_view kHoursFile = "preferences.hours.xml";
constexpr std::string_view kDaysFile = "preferences.days.xml";
// Newest first.
constexpr std::array kGenerations{kCurrentFile, kPreviousFile, kMinutesFile, kHoursFile, kDaysFile};

// The minutes file is renewed when it is this old, and the hours file when it is a day old; each passes what
// it held on to the next one.
constexpr fs::file_time_type::duration kMinutesLast = 10min;
constexpr fs::file_time_type::duration kHoursLast = 24h;

// A failed write is tried again after this long, even when nothing asks for one.
constexpr auto kRetryDelay = 2s;

// Null when the key is missing and also when it holds another type, so GetInt on a key that was
// stored as a float returns the fallback and converts nothing.
template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
}

// An error while looking counts as missing, so callers need not handle a throw.
bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

fs::path AsidePath(const fs::path& file, std::string_view why, int number) {
    return fmt::format("{}.{}-{}", file.string(), why, number);
}

// Takes the first free number: with preferences.xml.unreadable-1 already there, the file becomes
// preferences.xml.unreadable-2. An earlier file set aside is thus not written over.
fs::path MoveAside(const fs::path& file, std::string_view why) {
    int number = 1;
    while (Exists(AsidePath(file, why, number))) ++number;
    fs::path aside = AsidePath(file, why, number);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) throw StorageError("set aside", file, error.value());
    return aside;
}

// A file whose size cannot be told is not called too big; the attempt to read it decides instead.
bool IsTooBig(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return !error && size > Preferences::kLargestFile;
}

// Keeps a copy of a generation that loaded without some of its values, once for the same bytes.
void KeepCopyAside(const fs::path& file, std::string_view why, std::string_view bytes) {
    int number = 1;
    // Comparing the bytes with every numbered copy keeps a file that loads the same way at each
    // start from gaining another copy each time. The loop ends on the first free number, which the
    // new copy takes.
    for (; Exists(AsidePath(file, why, number)); ++number)
        if (ReadFile(AsidePath(file, why, number)) == bytes) return;
    try {
        LinkOrCopy(file, AsidePath(file, why, number));
        Log::Info(fmt::format("{} was kept as {}", file.string(), AsidePath(file, why, number).string()));
    } catch (const StorageError& error) {
        Log::Error(fmt::format("Preferences: {}", error.what()));
    }
}

// Missing counts as due. A file from the future, after the clock was set back, waits for the clock.
bool IsDue(const fs::path& file, fs::file_time_type::duration lasts) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    return error || fs::file_time_type::clock::now() - written >= lasts;
}

// Runs while the new file waits beside the current one. Every step leaves each kept file whole under some
// name, so a crash in between costs at most the oldest copy. Copies are a second line of defence: one that
// cannot be made does not stop the write.
void KeepGenerations(const fs::path& folder) {
    const fs::path current = folder / kCurrentFile;
    if (!Exists(current)) return;
    const fs::path minutes = folder / kMinutesFile;
    const fs::path hours = folder / kHoursFile;
    // A file that cannot move on stops the steps that would write over it.
    const auto moveOn = [](const fs::path& from, const fs::path& to) {
        // A missing `from` leaves the error clear and so is no failure: on a first run there is no
        // hours file to pass on, and the steps after it still run.
        std::error_code error;
        if (Exists(from)) fs::rename(from, to, error);
        if (error) throw StorageError("keep a copy of", from, error.value());
    };
    try {
        // Links, copies and renames keep the modification time, so a file's age is that of its
        // content. With minutes 12 min old and hours 3 h old, only minutes is replaced by the
        // current file. With hours 25 h old, hours becomes days, minutes becomes hours, and the
        // current file becomes minutes. The oldest must move first, or each step would write over
        // a file not yet passed on.
        if (IsDue(minutes, kMinutesLast)) {
            if (IsDue(hours, kHoursLast)) {
                moveOn(hours, folder / kDaysFile);
                moveOn(minutes, hours);
            }
            LinkOrCopy(current, minutes);
        }
    } catch (const StorageError&) {
        // The write goes on without them.
    }
    // Last, as the current file may move to its name: the new one takes the current name next.
    try {
        LinkOrMove(current, folder / kPreviousFile);
    } catch (const StorageError&) {
    }
}

}  // namespace

// Carries out one whole write and reports failure in its outcome rather than by throwing a
// StorageError, so that the worker's thread and a direct caller can use it alike.
WriteOutcome WritePreferencesFile(const fs::path& folder, const Preferences::Job& job, Durability durability) {
    // The next start would set such a file aside, and fall back on an older one: better the older one stays.
    if (job.bytes.size() > Preferences::kLargestFile)
        return {false, EFBIG,
                fmt::format("{} would take {} bytes, more than a save may", (folder / kCurrentFile).string(),
                            job.bytes.size())};
    try {
        // This comes before the write because KeepGenerations would otherwise pass a rejected file
        // on as if it were good, or write over it. If one cannot be moved, nothing is written. A
        // retry skips those already moved, since they no longer exist under their old names.
        for (const auto& [file, why] : job.toSetAside)
            if (Exists(file)) MoveAside(file, why);
        WriteFileAtomically(folder / kCurrentFile, job.bytes, durability, [&] { KeepGenerations(folder); });
    } catch (const StorageError& error) {
        return {false, error.Code(), error.what()};
    }
    return {};
}

// Takes one finished byte string at a time. Only the newest one that waits is kept.
class Preferences::Worker {
public:
    struct Finished {
        WriteOutcome outcome;
        // How many entries the job carried from the front of `rejectedFiles`, which Finish drops
        // from there after a success.
        std::size_t setAsideCount = 0;
    };

    Worker(fs::path folder, Durability durability, std::function<void()> onWriteStarting)
        : folder(std::move(folder)),
          durability(durability),
          onWriteStarting(std::move(onWriteStarting)),
          thread([this] { Run(); }) {}

    // A job that still waits is dropped, while one being written is finished before the join
    // returns. Whoever needs the last job on disk calls WaitForWrites first.
    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            pending.reset();
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    // Replaces a job that still waits. Nothing but a state in between is lost, as each job holds
    // the complete values.
    void Submit(Job job) {
        {
            const std::lock_guard lock(mutex);
            pending = std::move(job);
        }
        wake.notify_all();
    }

    std::vector<Finished> TakeFinished() {
        const std::lock_guard lock(mutex);
        return std::exchange(finished, {});
    }

    // Waits for the running job as well as the waiting one. Its outcome is then in `finished`,
    // because Run adds it there under the same lock that clears `busy`.
    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return !pending && !busy; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || pending; });
            if (!pending) return;
            // The exchange empties `pending`; a plain move out of the optional would leave it
            // engaged, and the loop would take a hollow job next.
            const Job job = std::move(*std::exchange(pending, std::nullopt));
            // Set before the lock is released, so that WaitUntilIdle cannot see a moment with
            // neither a waiting nor a running job while this one is still to be written.
            busy = true;
            lock.unlock();
            // Called on the worker's thread and without the lock, so Submit does not have to wait
            // for it or for the write.
            if (onWriteStarting) onWriteStarting();
            WriteOutcome outcome = WritePreferencesFile(folder, job, durability);
            lock.lock();
            finished.push_back({std::move(outcome), job.toSetAside.size()});
            busy = false;
            idle.notify_all();
        }
    }

    const fs::path folder;
    const Durability durability;
    const std::function<void()> onWriteStarting;
    // Guards `pending`, `finished`, `busy` and `stopping`. The const members above are set before
    // the thread starts and are read without it.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::optional<Job> pending;
    std::vector<Finished> finished;
    bool busy = false;
    bool stopping = false;
    // Last, so that it starts once everything else is ready.
    std::thread thread;
};

Preferences::Preferences(fs::path folder, Options options) : folder(std::move(folder)), options(options) {
    // No check is known yet, so any generation that can be read passes as sound here; each
    // AddCheck then tests that choice.
    Load();
    // Uses `this->folder`, as the parameter of the same name has been moved from.
    if (options.writeInBackground)
        worker = std::make_unique<Worker>(this->folder, options.durability, options.onWriteStarting);
}

// Defined here, where Worker is a complete type that can be deleted. It saves nothing by itself.
Preferences::~Preferences() = default;

// Judges what is loaded, and the older generations, by one more check. It may load again, which
// replaces all values in memory, including those set but not yet written.
void Preferences::AddCheck(Check check) {
    checks.push_back(std::move(check));
    if (loadedFile.empty() || writtenSinceLoad) {
        // What was read at load may be gone: the folder is judged afresh, all checks at once.
        if (Judge(values).kind != Verdict::Kind::Sound) return Load();
        JudgeOlderFiles(checks);
        return SetRejectedFilesAside();
    }
    // The checks before this one have judged every generation that is still here, and a check only ever makes a
    // verdict worse: the new one alone is asked.
    const std::span<const Check> added(&checks.back(), 1);
    const Verdict verdict = checks.back()(values);
    if (verdict.kind == Verdict::Kind::Damaged) return Load();
    // A newer generation that could not be set aside is still there to be chosen again.
    const bool newerInTheWay = !rejectedFiles.empty();
    JudgeOlderFiles(added);
    // If the loaded file was blank already, no generation was sound at load, and a further check
    // cannot make one so: loading again would gain nothing.
    if (verdict.kind == Verdict::Kind::Blank && loadedVerdict == Verdict::Kind::Sound) {
        // Loading again takes an older generation that is still sound before this one.
        const bool soundOlder =
            std::find(olderVerdicts.begin(), olderVerdicts.end(), Verdict::Kind::Sound) != olderVerdicts.end();
        if (soundOlder || newerInTheWay) return Load();
        loadedVerdict = Verdict::Kind::Blank;
    }
    SetRejectedFilesAside();
}

// Copies the loaded file once per suffix; an existing copy is left as it is and counts as success.
// After a failure the file joins the rejected ones, so that the next write moves it away instead
// of replacing it.
bool Preferences::KeepLoadedFileAs(std::string_view suffix) {
    if (loadedFile.empty()) return true;
    const fs::path copy = loadedFile.string() + "." + std::string(suffix);
    if (Exists(copy)) return true;
    try {
        LinkOrCopy(loadedFile, copy);
    } catch (const StorageError& error) {
        Log::Error(fmt::format("{} was not kept, and is moved aside before it is written over: {}", loadedFile.string(),
                               error.what()));
        rejectedFiles.emplace_back(loadedFile, std::string(suffix));
        return false;
    }
    Log::Info(fmt::format("{} was kept as {}", loadedFile.string(), copy.string()));
    return true;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values, key);
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values, key);
    return value != nullptr ? *value : std::string(fallback);
}

// Setting an equal value causes no write. A value of another type under the same key counts as
// different and replaces the old one.
void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry == values.end()) {
        values.emplace(key, std::move(value));
        changed = true;
    } else if (entry->second != value) {
        entry->second = std::move(value);
        changed = true;
    }
}

void Preferences::DeleteKey(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    values.erase(entry);
    // Goes up wherever keys may have vanished: here, in DeleteAll and in Load. Set only adds or
    // replaces, and leaves it alone.
    ++removals;
    changed = true;
}

void Preferences::DeleteAll() {
    // An earlier unsaved change stays marked, and clearing what is already empty marks none.
    changed = changed || !values.empty();
    values.clear();
    ++removals;
}

// Returns true when nothing is due, which includes the wait before a retry. If a failure is taken
// in at 0 s and nothing asks for a write, a call at 1 s does nothing and returns true, and one at
// 2 s writes again.
bool Preferences::WriteIfRequested() {
    CollectFinishedWrites();
    const bool retryDue = !lastWrite.succeeded && changed && std::chrono::steady_clock::now() >= retryAt;
    return !(writeRequested || retryDue) || WriteIfChanged();
}

bool Preferences::WriteIfChanged() {
    writeRequested = false;
    CollectFinishedWrites();
    if (!changed) return lastWrite.succeeded;
    Job job{PreferencesToXml(values), rejectedFiles};
    // Cleared when the job is made, not when it ends: a Set during a background write marks it
    // again for the next write, and a failure marks it again in Settle.
    changed = false;
    // Set even before the worker begins, since from now on the files may move at any time and the
    // verdicts made at load no longer describe them.
    writtenSinceLoad = true;
    if (worker) {
        worker->Submit(std::move(job));
    } else {
        const std::size_t setAsideCount = job.toSetAside.size();
        Finish(WritePreferencesFile(folder, job, options.durability), setAsideCount);
    }
    // With a worker this is the last outcome taken in, not that of the job just submitted.
    return lastWrite.succeeded;
}

void Preferences::WaitForWrites() {
    if (worker) worker->WaitUntilIdle();
    CollectFinishedWrites();
}

void Preferences::CollectFinishedWrites() {
    if (!worker) return;
    for (Worker::Finished& finished : worker->TakeFinished())
        Finish(std::move(finished.outcome), finished.setAsideCount);
}

void Preferences::Finish(WriteOutcome outcome, std::size_t setAsideCount) {
    if (outcome.succeeded) {
        // Files rejected after the job was made stand behind those it carried, and stay. The `min`
        // is for two jobs made with the same list: if both carried 2 files, the first success
        // removes them and the second finds 0 left.
        rejectedFiles.erase(rejectedFiles.begin(), rejectedFiles.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                               setAsideCount, rejectedFiles.size())));
        // The storage beyond the folder has yet to take it, and settles it when it has.
        if (awaitsLateOutcomes) {
            if (onWriteFinished) onWriteFinished(outcome);
            return;
        }
    }
    // A failure is settled at once, even when late outcomes are awaited. Settle moves the outcome
    // into `lastWrite`, which is why the callback below gets that.
    Settle(std::move(outcome));
    if (onWriteFinished) onWriteFinished(lastWrite);
}

void Preferences::Settle(WriteOutcome outcome) {
    if (outcome.succeeded) {
        if (!lastWrite.succeeded) Log::Info("Preferences were saved again");
    } else {
        // The values in memory are still unsaved, so the next write must not skip them as
        // unchanged.
        changed = true;
        retryAt = std::chrono::steady_clock::now() + kRetryDelay;
        // A failure that goes on is reported once.
        if (lastWrite.succeeded || lastWrite.message != outcome.message)
            Log::Error(fmt::format("Preferences were not saved: {}", outcome.message));
    }
    lastWrite = std::move(outcome);
}

bool Preferences::SetAside(std::string_view name, std::string_view text) const {
    // Only the last part of the name is used, so the text lands directly in the folder:
    // "old/slot.xml" is kept there as slot.xml.unreadable-1.
    const fs::path base = folder / fs::path(name).filename();
    int number = 1;
    for (; Exists(AsidePath(base, "unreadable", number)); ++number) {
        if (ReadFile(AsidePath(base, "unreadable", number)) == text) return true;
    }
    try {
        WriteFileAtomically(AsidePath(base, "unreadable", number), text, options.durability);
    } catch (const StorageError& error) {
        Log::Error(fmt::format("{} was not set aside: {}", name, error.what()));
        return false;
    }
    Log::Info(fmt::format("{} was set aside as {}", name, AsidePath(base, "unreadable", number).string()));
    return true;
}

Preferences::Verdict Preferences::Judge(const Values& candidate) const {
    bool blank = false;
    for (const Check& check : checks) {
        Verdict verdict = check(candidate);
        // Damage settles the verdict at once, but a blank does not end the loop, as a later check
        // may still find damage. Without checks everything is sound.
        if (verdict.kind == Verdict::Kind::Damaged) return verdict;
        blank = blank || verdict.kind == Verdict::Kind::Blank;
    }
    return blank ? Verdict::Blank() : Verdict::Sound();
}

// Starts from nothing and reads the generations from the newest on, stopping at the first sound
// one. Say current is damaged, previous blank and minutes sound: minutes is loaded and the other
// two are rejected. Were there no sound one, previous would be loaded and only current rejected.
void Preferences::Load() {
    values.clear();
    ++removals;
    loadedFile.clear();
    loadedVerdict = Verdict::Kind::Sound;
    writtenSinceLoad = false;
    olderFiles.clear();
    olderVerdicts.clear();
    rejectedFiles.clear();
    changed = false;
    writeRequested = false;

    struct Candidate {
        fs::path file;
        Values values;
        // The keys whose values could not be read, and the bytes that held them.
        std::vector<std::string> unreadable;
        std::string bytes;
    };
    std::optional<Candidate> chosen;
    std::optional<Candidate> newestDamaged;
    std::vector<Candidate> blanks;
    Verdict::Kind chosenVerdict = Verdict::Kind::Sound;
    for (const std::string_view name : kGenerations) {
        const fs::path file = folder / name;
        if (!Exists(file)) continue;
        if (IsTooBig(file)) {
            rejectedFiles.emplace_back(file, "too-big");
            continue;
        }
        Candidate candidate{file, {}, {}, ReadFile(file).value_or("")};
        std::optional<Values> loaded = PreferencesFromXml(candidate.bytes, &candidate.unreadable);
        if (!loaded) {
            rejectedFiles.emplace_back(file, "unreadable");
            continue;
        }
        candidate.values = std::move(*loaded);
        const Verdict verdict = Judge(candidate.values);
        if (verdict.kind == Verdict::Kind::Damaged) {
            rejectedFiles.emplace_back(file, verdict.why);
            if (!newestDamaged) newestDamaged = std::move(candidate);
        } else if (verdict.kind == Verdict::Kind::Blank) {
            blanks.push_back(std::move(candidate));
        } else {
            chosen = std::move(candidate);
            break;
        }
    }
    if (chosen) {
        // With a sound generation found, the newer blank ones are rejected too, and kept under a
        // name that no later write replaces.
        for (const Candidate& blank : blanks) rejectedFiles.emplace_back(blank.file, "without-progress");
    } else if (!blanks.empty()) {
        chosen = std::move(blanks.front());
        chosenVerdict = Verdict::Kind::Blank;
    }

    std::vector<std::string> failures;
    for (const auto& [file, why] : rejectedFiles) failures.push_back(fmt::format("{} is {}", file.string(), why));
    if (const Candidate* used = chosen          ? &*chosen
                                : newestDamaged ? &*newestDamaged
                                                : nullptr;
        used && !used->unreadable.empty()) {
        std::vector<std::string> keys;
        for (const std::string& key : used->unreadable) keys.push_back(fmt::format("{:.60}", key));
        Log::Error(fmt::format("Preferences: in {}, the value of {} could not be read and takes its default",
                               used->file.string(), fmt::join(keys, ", ")));
        // The next write holds only the values that were understood, so the original bytes are
        // kept before they can be lost.
        KeepCopyAside(used->file, "unreadable-value", used->bytes);
    }
    if (chosen) {
        values = std::move(chosen->values);
        // Stays empty when only a damaged generation could be used, which makes the next AddCheck
        // judge the values by all checks again.
        loadedFile = chosen->file;
        loadedVerdict = chosenVerdict;
        // When the loaded generation is blank, those after it were read on the way and are not read again.
        std::vector<Generation> readOnTheWay;
        if (chosenVerdict == Verdict::Kind::Blank)
            for (auto blank = std::next(blanks.begin()); blank != blanks.end(); ++blank)
                readOnTheWay.emplace_back(std::move(blank->file), std::move(blank->values));
        KeepOlderFiles(std::move(readOnTheWay));
        JudgeOlderFiles(checks);
    } else if (newestDamaged) {
        // The checks' owners deal with what they judged; everything else is kept.
        values = std::move(newestDamaged->values);
    }
    // An older file may be loaded without any failure: where files have no second names, a crash
    // after the current file moved to the previous name, and before the new one took its place,
    // leaves no current file.
    if (!failures.empty() || (chosen && loadedFile.filename() != kCurrentFile)) {
        const std::string outcome = chosen          ? fmt::format("{} was loaded", loadedFile.string())
                                    : newestDamaged ? "no generation passes, so the newest readable one was loaded"
                                                    : "no generation could be read, so they start afresh";
        Log::Error(fmt::format("Preferences were restored: {}{}{}", fmt::join(failures, ", "),
                               failures.empty() ? "" : "; ", outcome));
        // The good values become the current file at once.
        changed = chosen.has_value();
        Flush();
    }
    SetRejectedFilesAside();
}

// Reads the generations behind the loaded one, because later writes will pass them on or replace
// them, and a bad one has to be found before that. A file that exists but cannot be read from the
// disk is neither kept nor rejected.
void Preferences::KeepOlderFiles(std::vector<Generation> readOnTheWay) {
    const auto loaded = std::find_if(kGenerations.begin(), kGenerations.end(),
                                     [&](std::string_view name) { return folder / name == loadedFile; });
    for (auto name = loaded; name != kGenerations.end(); ++name) {
        const fs::path file = folder / *name;
        if (name == loaded) continue;
        // Rejected on the way: it is set aside already.
        if (std::any_of(rejectedFiles.begin(), rejectedFiles.end(),
                        [&](const Rejected& each) { return each.first == file; }))
            continue;
        if (const auto read = std::find_if(readOnTheWay.begin(), readOnTheWay.end(),
                                           [&](const Generation& each) { return each.first == file; });
            read != readOnTheWay.end()) {
            olderFiles.push_back(std::move(*read));
            // Only a starting value: JudgeOlderFiles, which Load calls next, lowers it where a
            // check says so.
            olderVerdicts.push_back(Verdict::Kind::Sound);
            continue;
        }
        if (!Exists(file)) continue;
        if (IsTooBig(file)) {
            RejectOlderFile(file, "too-big");
        } else if (const std::optional<std::string> bytes = ReadFile(file)) {
            if (std::optional<Values> read = PreferencesFromXml(*bytes)) {
                olderFiles.emplace_back(file, std::move(*read));
                olderVerdicts.push_back(Verdict::Kind::Sound);
            } else {
                RejectOlderFile(file, "unreadable");
            }
        }
    }
}

void Preferences::JudgeOlderFiles(std::span<const Check> by) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < olderFiles.size(); ++i) {
        // Starts from the earlier verdict, so a file that one check found blank stays blank when a
        // later check has no objection.
        Verdict::Kind kind = olderVerdicts[i];
        for (const Check& check : by) {
            Verdict verdict = check(olderFiles[i].second);
            if (verdict.kind == Verdict::Kind::Damaged) {
                RejectOlderFile(olderFiles[i].first, std::move(verdict.why));
                kind = Verdict::Kind::Damaged;
                break;
            }
            if (verdict.kind == Verdict::Kind::Blank) kind = Verdict::Kind::Blank;
        }
        if (kind == Verdict::Kind::Damaged) continue;
        // Closes the gaps in place and keeps both lists in step, newest first. With three files
        // and the middle one damaged, the third moves to index 1 and both lists shrink to 2.
        if (kept != i) olderFiles[kept] = std::move(olderFiles[i]);
        olderVerdicts[kept++] = kind;
    }
    olderFiles.resize(kept);
    olderVerdicts.resize(kept);
}

// Only notes the file for removal. SetRejectedFilesAside moves it, or the next write does if that
// fails.
void Preferences::RejectOlderFile(const fs::path& file, std::string why) {
    Log::Error(
        fmt::format("Preferences: {} is {}, and is set aside before a write can replace it", file.string(), why));
    rejectedFiles.emplace_back(file, std::move(why));
}

// Stops at the first file that cannot be moved. If the second of three fails, `done` is 1, and the
// last two stay listed and travel with the next write. A file that is already gone counts as done.
void Preferences::SetRejectedFilesAside() {
    std::size_t done = 0;
    try {
        for (; done < rejectedFiles.size(); ++done) {
            const auto& [file, why] = rejectedFiles[done];
            if (Exists(file))
                Log::Info(fmt::format("{} was set aside as {}", file.string(), MoveAside(file, why).string()));
        }
    } catch (const StorageError& error) {
        Log::Error(fmt::format("Preferences: {}", error.what()));
    }
    rejectedFiles.erase(rejectedFiles.begin(), rejectedFiles.begin() + static_cast<std::ptrdiff_t>(done));
}

}  // namespace engine
