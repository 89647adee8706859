/*
 * Pins down the form in which records and the whole save are stored, and what reading does with
 * text that is damaged, hostile or from other versions. The tests work on two levels: XmlUtility
 * turns a described record into XML and back, and the store keeps such records as Base64 in one
 * dictionary, which is zipped, encrypted and encoded again under the preference "Secrets". A
 * second store opened on the same preferences plays the next launch, so it sees what the first one
 * saved and nothing else. Damage is expected to cost a single field where possible, to be logged
 * by name, and to leave the original text in a file.
 */
#include "engine/storage/Preferences.h"
#include "game/base/CohortType.h"
#include "game/base/persistence/format/Base64.h"
#include "game/base/persistence/format/ZipUtility.h"
#include "game/base/values/BigValue.h"
#include "game/battle/stage/StageState.h"
#include "game/economy/offers/OfferState.h"
#include "game/persistence/CustomSaveHandler.h"
#include "platform/Services.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using XmlUtility::ReadResult;

// Described with ATTRIBUTE, so the level is written inside the tag, as in level="3", and not as a
// child element.
struct Spot {
    static constexpr void Describe(auto& d) { ATTRIBUTE(d, "level", &Spot::level); }
    int level = 0;
};

// Has a field of each kind the format must carry: text, optional, enum, nested record, fraction,
// date, list and dictionary. The order in FIELDS is the order of the elements in the XML, so
// changing it changes the expected text below.
struct Sample {
    static constexpr void Describe(auto& d) { FIELDS(d, name, absent, cohort, money, ratio, when, marks, spots); }

    std::string name = "unnamed";
    // While empty it is written as no element at all, which is why the expected XML does not
    // mention it.
    std::optional<std::string> absent;
    CohortType cohort = CohortType::None;
    BigValue money;
    float ratio = 0;
    DateTime when;
    std::vector<std::uint32_t> marks;
    SerializableDictionary<std::string, Spot> spots;
};

class SaveFormat : public EngineTest {
protected:
    // A store that has just read the preferences, as after a launch.
    static Ref<ISaveController> OpenStore() {
        const auto store =
            Build("CustomSaveHandler: {settings: settings/save, saveOnQuit: false}")->GetComponent<ISaveController>();
        // Initialize is what reads the preferences. Changes that another store has not saved are
        // invisible here, and with saveOnQuit off a store does not write behind a test's back.
        store->Initialize();
        return store;
    }
    static Preferences& Stored() { return Engine::Current().GetPreferences(); }
    static SerializationExtensions::Layers Layers() {
        return Content::LoadAsset<SaveSettings>("settings/save")->GetLayers();
    }
    // Applies the layers in the order of a save: zip, encrypt, encode. Damaged XML packed like
    // this passes the outer layers, so the XML reader is what has to cope with it.
    static std::string Packed(std::string_view xml) {
        return Base64::Encode(AESEncryptor::Encrypt(ZipUtility::Zip(xml), *Layers().encryption));
    }

    // Pipes a text through shell commands, in which $AES stands for the key's options.
    static std::string Pipe(std::string_view input, std::string_view commands) {
        const auto hex = [](const std::string& bytes) {
            return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
        };
        // Copies the key, since the layers it is taken from are a temporary.
        const SymmetricKey key = *Layers().encryption;
        const std::filesystem::path folder = Stored().Folder();
        WriteFileAtomically(folder / "in", input);
        // The shell splits the unquoted $AES into separate options when the commands run. The
        // cipher is fixed at 256 bits, so the key in the settings must have 32 bytes.
        const std::string line = fmt::format("cd '{}' && AES='-aes-256-cbc -K {} -iv {}' && cat in | {} > out",
                                             folder.string(), hex(key.key), hex(key.iv), commands);
        EXPECT_EQ(std::system(line.c_str()), 0);
        return engine::ReadFile(folder / "out").value_or("");
    }

    // Compares whole file contents, whatever the files are called.
    static bool IsSetAside(const std::string& text) {
        for (const auto& file : std::filesystem::directory_iterator(Stored().Folder()))
            if (engine::ReadFile(file) == text) return true;
        return false;
    }
};

TEST_F(SaveFormat, RecordsHaveAFixedXmlForm) {
    Sample sample;
    sample.name = "a < b";
    sample.cohort = CohortType::GemsLow;
    sample.money = 1500;
    sample.ratio = 0.1f;
    sample.when = DateTime(2026, 1, 5, 9, 0, 0, DateTimeKind::Utc);
    sample.marks = {7};
    sample.spots["Stash1"].level = 3;
    const std::string xml = XmlUtility::Write(ValueOf(sample));
    // The expected text covers the byte order mark, the tabs, the escaped "<" and the attribute on
    // its own line. The 1500 is stored as 1.5 with exponent 3, and 0.1f as its shortest form, not
    // as 0.100000001.
    EXPECT_EQ(xml,
              "\xEF\xBB\xBF"
              R"(<Sample>
	<name>a &lt; b</name>
	<cohort>GemsLow</cohort>
	<money>
		<coreValue>1.5</coreValue>
		<coreExponent>3</coreExponent>
	</money>
	<ratio>0.1</ratio>
	<when>2026-01-05T09:00:00Z</when>
	<marks>
		<unsignedInt>7</unsignedInt>
	</marks>
	<spots>
		<item>
			<key>
				<string>Stash1</string>
			</key>
			<value>
				<Spot
					level="3" />
			</value>
		</item>
	</spots>
</Sample>
)");
    Sample read;
    ASSERT_EQ(XmlUtility::Read(xml, ValueOf(read)), ReadResult::Complete);
    // Comparing the rewritten text checks all fields at once and spares Sample an equality
    // operator.
    EXPECT_EQ(XmlUtility::Write(ValueOf(read)), xml);
}

TEST_F(SaveFormat, ReadingToleratesOtherVersionsButNotBrokenXml) {
    Sample read;
    // An element that no field claims is skipped without counting as damage, a missing one keeps
    // its default, and blanks around a number are allowed.
    EXPECT_EQ(XmlUtility::Read("<Sample><retired>1</retired><ratio> 2 </ratio></Sample>", ValueOf(read)),
              ReadResult::Complete);
    EXPECT_EQ(read.ratio, 2);
    EXPECT_EQ(read.name, "unnamed");
    // Empty text, a root of another name and a missing closing tag: none of them gives a record.
    for (const char* xml : {"", "<Other/>", "<Sample>"})
        EXPECT_EQ(XmlUtility::Read(xml, ValueOf(read)), ReadResult::Unreadable) << xml;
}

// Each damaged field takes its default and is named; every other field is read.
TEST_F(SaveFormat, AFieldThatFailsCostsOnlyThatField) {
    const DateTime now(2026, 1, 5, 9, 0, 0, DateTimeKind::Utc);
    Sample good;
    good.name = "kept";
    good.cohort = CohortType::GemsLow;
    good.money = 1500;
    good.ratio = 0.5f;
    good.when = now;
    good.marks = {7, 8, 9};
    good.spots["A"].level = 1;
    good.spots["B"].level = 2;
    const std::string xml = XmlUtility::Write(ValueOf(good));
    // Exchanges the first occurrence of a text. It has to be present, or replace would throw on
    // the position find returns.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string damaged = xml;
        damaged.replace(damaged.find(from), from.size(), to);
        return damaged;
    };
    // The field is the path by which the damage is reported: a list element goes by its index, a
    // dictionary entry by its key, or by its position if the key itself cannot be read. A bad list
    // element becomes 0 and keeps its place, so marks stays three long, while an entry with a bad
    // or repeated key is dropped. When B is renamed to A, the first A wins. The exponent
    // 3000000000 is a number but does not fit a 32-bit int, and the whole amount falls back with
    // it.
    const struct {
        std::string xml;
        std::string field;
        std::function<void(Sample&)> expected;
    } cases[] = {
        {replaced("GemsLow", "Retired"), "cohort", [](Sample& s) { s.cohort = CohortType::None; }},
        {replaced("<unsignedInt>8", "<unsignedInt>-8"), "marks[1]", [](Sample& s) { s.marks[1] = 0; }},
        {replaced("1.5<", "NaN<"), "money", [](Sample& s) { s.money = {}; }},
        {replaced("1.5<", "INF<"), "money", [](Sample& s) { s.money = {}; }},
        {replaced("1.5<", "-1.5<"), "money", [](Sample& s) { s.money = {}; }},
        {replaced("<coreExponent>3", "<coreExponent>3000000000"), "money", [](Sample& s) { s.money = {}; }},
        {replaced("0.5<", "-INF<"), "ratio", [](Sample& s) { s.ratio = 0; }},
        {replaced("2026-01", "2026-13"), "when", [](Sample& s) { s.when = {}; }},
        {replaced("\"2\"", "\"two\""), "spots[B].level", [](Sample& s) { s.spots["B"].level = 0; }},
        {replaced("<string>B</string>", "<int>B</int>"), "spots[1]",
         [](Sample& s) { s.spots.Remove(std::string("B")); }},
        {replaced("<string>B<", "<string>A<"), "spots[A]", [](Sample& s) { s.spots.Remove(std::string("B")); }},
    };
    for (const auto& damaged : cases) {
        Sample read;
        std::vector<XmlUtility::DamagedField> fields;
        EXPECT_EQ(XmlUtility::Read(damaged.xml, ValueOf(read), {.damaged = &fields}), ReadResult::Partial)
            << damaged.field;
        // One damage has to be reported once, and not again by the record around it.
        ASSERT_EQ(fields.size(), 1u) << damaged.field;
        EXPECT_EQ(fields[0].path, damaged.field);
        // The expectation starts from the good sample and changes the damaged field alone, so a
        // loss anywhere else shows up as a difference.
        Sample expected = good;
        damaged.expected(expected);
        EXPECT_EQ(XmlUtility::Write(ValueOf(read)), XmlUtility::Write(ValueOf(expected))) << damaged.field;
    }
}

struct Times {
    static constexpr void Describe(auto& d) { FIELDS(d, lastSeen, end); }
    DateTime lastSeen;
    DateTime end;
};

TEST_F(SaveFormat, AMomentAheadOfTheClockIsRefusedButAnEndIsNot) {
    const DateTime now(2026, 1, 5, 9, 0, 0, DateTimeKind::Utc);
    // Names the fields that tell of something past. The end is not among them, as a deadline may
    // rightly lie ahead.
    const std::array<std::string_view, 1> moments{"lastSeen"};
    for (const int days : {0, 2}) {
        Times times{now.AddDays(days), now.AddDays(days)};
        Times read;
        std::vector<XmlUtility::DamagedField> fields;
        // The limit is one day after now. With days = 2 both fields lie beyond it, but just
        // lastSeen is refused and falls back to its default.
        XmlUtility::Read(XmlUtility::Write(ValueOf(times)), ValueOf(read), {moments, now.AddDays(1), &fields});
        EXPECT_EQ(read.lastSeen, days == 0 ? now : DateTime{}) << days;
        EXPECT_EQ(read.end, times.end);
        EXPECT_EQ(fields.size(), days == 0 ? 0u : 1u);
    }
}

// A saved moment more than a day past the clock was written under a clock set forward, or is damaged: that field
// alone takes its default, named in the log, and the rest of the record reads.
TEST_F(SaveFormat, ARecordsMomentMoreThanADayAheadOfTheClockIsADamagedField) {
    // The store measures against the simulation's clock, so the cases are laid out from the same
    // one.
    const DateTime now = platform::Get().clock.UtcNow();
    // The two cases at one second either side of a full day fix where the limit lies.
    const struct {
        const char* name;
        DateTime when;
        bool kept;
    } cases[] = {
        {"a year ago", now.AddDays(-365), true},
        {"now", now, true},
        {"a second inside the day of grace", now.AddDays(1).AddSeconds(-1), true},
        {"a second past it", now.AddDays(1).AddSeconds(1), false},
        {"decades ahead", now.AddDays(30 * 365), false},
    };
    const Ref<ISaveController> store = OpenStore();
    for (const auto& test : cases) {
        OfferState offer;
        offer.currentOffer = IAP_OfferID::MediumA;
        offer.startedOffer = true;
        offer.offerStarted = test.when;
        // Each round writes over the same key, so a refused moment must yield the default and not
        // the value of the round before.
        store->SetObject(OfferState::SAVE_OfferState, offer);
        const std::optional<OfferState> read = store->GetObject<OfferState>(OfferState::SAVE_OfferState);
        ASSERT_TRUE(read) << test.name;
        EXPECT_EQ(read->offerStarted, test.kept ? test.when : DateTime{}) << test.name;
        EXPECT_EQ(read->currentOffer, IAP_OfferID::MediumA) << test.name;
        EXPECT_TRUE(read->startedOffer) << test.name;
        // Takes the errors out in each round, so that the exact match below sees those of this
        // case alone.
        const std::vector<std::string> errors = simulation.TakeErrors();
        if (test.kept)
            EXPECT_THAT(errors, testing::IsEmpty()) << test.name;
        else
            EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("OfferState: 'offerStarted' could not be read")))
                << test.name;
    }
}

// A timer or rate that reads as no number would be counted down from and saved again as such.
TEST_F(SaveFormat, ANumberThatIsNotFiniteReadsAsItsDefault) {
    const Ref<ISaveController> store = OpenStore();
    // 3e38 lies below the largest float, about 3.4e38, so it is unusual but finite and must
    // survive.
    const std::pair<const char*, float> cases[] = {
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"inf", std::numeric_limits<float>::infinity()},
        {"minusInf", -std::numeric_limits<float>::infinity()},
        {"large", 3e38f},
    };
    for (const auto& [key, value] : cases) store->SetFloat(key, value);
    store->Save();
    const Ref<ISaveController> loaded = OpenStore();
    // The fallback 7 differs from all the stored values, so it can have come from nowhere else.
    for (const auto& [key, value] : cases) EXPECT_EQ(loaded->GetFloat(key, 7), std::isfinite(value) ? value : 7) << key;
}

TEST_F(SaveFormat, EveryKindOfValueComesBackAfterASave) {
    const DateTime now = Time::UtcNow();
    const Ref<ISaveController> store = OpenStore();
    store->SetFloat("float", 1.25f);
    store->SetBool("bool", false);
    // The counter does not exist yet, so it starts from the given 4 and is stored as 5, which is
    // read back below.
    store->IncrementCounter("counter", 4);
    store->WriteTimestamp("time", now);
    store->SetObject("record", BigValue(2e9));
    // An empty text, a lone blank, a line break that XML readers shorten to "\n", markup
    // characters and a letter beyond ASCII. Each is also part of its key, so keys go through the
    // same escaping.
    const std::string texts[] = {"", " ", "a\r\nb", "<&>\"é"};
    for (const std::string& text : texts) store->SetString("text" + text, text);
    store->Save();

    const Ref<ISaveController> loaded = OpenStore();
    EXPECT_EQ(loaded->GetFloat("float"), 1.25f);
    // A fraction is not cut down to an int: the stored 1.25 gives the fallback.
    EXPECT_EQ(loaded->GetInt("float", -1), -1);
    EXPECT_FALSE(loaded->GetBool("bool", true));
    EXPECT_EQ(loaded->GetInt("counter"), 5);
    EXPECT_EQ(loaded->ReadTimestamp("time", {}), now);
    // A record that is no timestamp gives the fallback as well.
    EXPECT_EQ(loaded->ReadTimestamp("record", now), now);
    EXPECT_EQ(loaded->GetObject<BigValue>("record"), BigValue(2e9));
    // Neither a record of another type nor a plain number may pass as a Sample.
    EXPECT_FALSE(loaded->GetObject<Sample>("record") || loaded->GetObject<Sample>("counter"));
    for (const std::string& text : texts) EXPECT_EQ(loaded->GetString("text" + text, "missing"), text);
}

// Timers are set every frame; whatever reads or saves sees the latest, and what replaces one outlasts it.
TEST_F(SaveFormat, ANumberSetOftenKeepsOnlyItsLatestValue) {
    const Ref<ISaveController> store = OpenStore();
    for (const float seconds : {5.0f, 4.5f, 4.25f}) store->SetFloat("timer", seconds);
    EXPECT_EQ(store->GetFloat("timer", -1), 4.25f);
    // Read before any save and as text, so a number that was just set must be visible to the other
    // getters too.
    EXPECT_EQ(store->GetString("timer", ""), "4.25");
    // A number that is still waiting to be written must not come back over the text that replaced
    // it, nor revive a key deleted after it.
    store->SetFloat("replaced", 1);
    store->SetString("replaced", "text");
    store->SetFloat("deleted", 2);
    store->DeleteKey("deleted");
    store->SetInt("count", 1);
    store->SetInt("count", 2);
    store->Save();
    // A change after a save is saved again.
    store->SetFloat("timer", 3);
    store->Save();

    const Ref<ISaveController> loaded = OpenStore();
    EXPECT_EQ(loaded->GetFloat("timer", -1), 3);
    EXPECT_EQ(loaded->GetString("replaced", "missing"), "text");
    EXPECT_FALSE(loaded->HasKey("deleted"));
    EXPECT_EQ(loaded->GetInt("count", -1), 2);
}

TEST_F(SaveFormat, ARecordThatCannotBeWrittenLeavesTheOldOne) {
    const Ref<ISaveController> store = OpenStore();
    Sample sample;
    sample.name = "good";
    store->SetObject("record", sample);
    sample.name = "bad";
    // Enums are stored by name and 99 has none, so writing the record has to fail.
    sample.cohort = CohortType{99};
    Allow("Error on Serialization: ");
    store->SetObject("record", sample);
    // The failed write must not leave a half-written record or an empty one under the key.
    EXPECT_EQ(store->GetObject<Sample>("record")->name, "good");
}

TEST_F(SaveFormat, ARecordWithADamagedFieldIsKeptAsideAndTheFieldNamed) {
    const Ref<ISaveController> store = OpenStore();
    // Inside the store a record is Base64 around XML, without the zip and encryption that wrap the
    // store as a whole.
    const std::string text = Base64::Encode("<Sample><name>kept</name><cohort>Retired</cohort></Sample>");
    store->SetString("record", text);
    // The unknown cohort falls back to its default while the name is still read, so the caller
    // gets a record and not an empty optional.
    EXPECT_EQ(store->GetObject<Sample>("record").value().name, "kept");
    EXPECT_THAT(simulation.TakeErrors(), testing::ElementsAre(HasSubstr("record: 'cohort' could not be read")));
    EXPECT_TRUE(IsSetAside(text));

    // Cut in the middle of an element, so there is no document to take even the name from.
    const std::string unreadable = Base64::Encode("<Sample><name>cut");
    store->SetString("record", unreadable);
    EXPECT_FALSE(store->GetObject<Sample>("record"));
    EXPECT_TRUE(IsSetAside(unreadable));
}

// A record that nothing reads in a run, such as another island's stage, would otherwise go back to the disk
// as it was read.
TEST_F(SaveFormat, EveryRecordIsCheckedAtLoadWhetherItIsReadOrNot) {
    StageState stage;
    // These values fix the texts that the cases search for: 1500 gives a coreValue of 1.5, and 0.5
    // and 12.5 print without rounding.
    stage.money = 1500;
    stage.dynamicHealth.percentageRef = 0.5f;
    stage.timeSpentStage = 12.5;
    const std::string sound = SerializationExtensions::SerializeToBase64(ValueOf(stage));
    const std::string xml = *Base64::Decode(sound);
    // Each case damages one field of its own stage. 1E+308 is finite as a double but far beyond
    // the range of a float, so it is refused for percentageRef.
    const struct {
        const char* key;
        const char* from;
        const char* to;
        const char* field;
    } cases[] = {
        {"Stage_2", "<coreValue>1.5<", "<coreValue>NaN<", "money"},
        {"Stage_3", "<coreValue>1.5<", "<coreValue>-INF<", "money"},
        {"Stage_4", "<coreValue>1.5<", "<coreValue>-1.5<", "money"},
        {"Stage_5", "<percentageRef>0.5<", "<percentageRef>1E+308<", "dynamicHealth.percentageRef"},
        {"Stage_6", "<timeSpentStage>12.5<", "<timeSpentStage>INF<", "timeSpentStage"},
    };
    const Ref<ISaveController> store = OpenStore();
    store->SetString("Stage_1", sound);
    std::vector<std::string> damagedTexts;
    for (const auto& each : cases) {
        std::string damaged = xml;
        // Makes sure the text to be replaced is there, since replace would throw on a failed
        // search.
        ASSERT_NE(damaged.find(each.from), std::string::npos) << each.from;
        damaged.replace(damaged.find(each.from), std::string_view(each.from).size(), each.to);
        damagedTexts.push_back(Base64::Encode(damaged));
        // Stored as plain text, which the store does not look into, so the damage reaches the disk
        // as it is.
        store->SetString(each.key, damagedTexts.back());
    }
    store->Save();

    const Ref<ISaveController> loaded = OpenStore();
    // Taken before any record is asked for, so these errors come from the load itself.
    const std::vector<std::string> errors = simulation.TakeErrors();
    EXPECT_EQ(errors.size(), std::size(cases)) << fmt::format("{}", fmt::join(errors, "\n"));
    // The sound record keeps its exact text: checking must not rewrite what is in order.
    EXPECT_EQ(loaded->GetString("Stage_1"), sound);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& each = cases[i];
        const std::string line = fmt::format("{}: '{}' could not be read", each.key, each.field);
        // Searches all the errors, so the order in which the records are checked does not matter.
        EXPECT_TRUE(algo::AnyOf(errors, [&](const std::string& error) {
            return error.find(line) != std::string::npos;
        })) << line;
        EXPECT_TRUE(IsSetAside(damagedTexts[i])) << each.key;
        // What is stored now reads whole, with the damaged field at its default and the others as they were.
        StageState mended;
        // Complete, and not Partial, means the stored record was replaced by a mended one and not
        // just skipped over at reading.
        EXPECT_EQ(XmlUtility::Read(*Base64::Decode(loaded->GetString(each.key)), ValueOf(mended)), ReadResult::Complete)
            << each.key;
        const std::string_view field = each.field;
        EXPECT_EQ(mended.money, field == "money" ? BigValue() : stage.money) << each.key;
        EXPECT_EQ(mended.dynamicHealth.percentageRef, field == "dynamicHealth.percentageRef" ? 0 : 0.5f) << each.key;
        EXPECT_EQ(mended.timeSpentStage, field == "timeSpentStage" ? 0 : 12.5) << each.key;
    }
    // The mended records are what the next write stores: the damage is reported once.
    loaded->Save();
    // Opened for its errors alone: a third load finds nothing left to report.
    OpenStore();
    EXPECT_THAT(simulation.TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveFormat, StandardToolsOpenTheSaveAndMakeOneThatLoads) {
    const Ref<ISaveController> store = OpenStore();
    store->SetInt("Answer", 42);
    store->Save();
    // The layers come off in the reverse order of a save: Base64, AES, gzip.
    std::string xml = Pipe(Stored().GetString("Secrets"), "base64 -d | openssl enc -d $AES | gunzip");
    EXPECT_THAT(xml, testing::StartsWith("\xEF\xBB\xBF<dictionary>"));
    ASSERT_THAT(xml, HasSubstr("<string>42</string>"));

    // Both numbers have two digits and the first "42" in the document is the one replaced, so it
    // must not occur ahead of the answer.
    xml.replace(xml.find("42"), 2, "43");
    // Plain gzip does not add the game's digest, and base64 breaks its output into lines. The save
    // has to load all the same.
    Stored().SetString("Secrets", Pipe(xml, "gzip | openssl enc $AES | base64"));
    EXPECT_EQ(OpenStore()->GetInt("Answer"), 43);
}

TEST_F(SaveFormat, DamagedTextStartsAnEmptyStoreAndIsKept) {
    const Ref<ISaveController> store = OpenStore();
    store->SetObject("record", Sample{});
    store->Save();
    const std::string good = Stored().GetString("Secrets");
    const std::string bytes = *Base64::Decode(good);

    std::string deep;
    // Nests 200000 elements without closing them, which would exhaust the stack of a reader that
    // calls itself for each level.
    for (int i = 0; i < 200000; ++i) deep += "<item>";
    // Each text fails one layer further in: not Base64, Base64 of something that was never
    // encrypted, XML nested too deep, and XML with an entry whose key is empty.
    std::vector<std::string> damaged{"not base64!", Base64::Encode("plain"), Packed("<dictionary>" + deep),
                                     Packed("<dictionary><item><key/></item></dictionary>")};
    // Steps of 37 cut the text at lengths that are and are not multiples of four, so some cuts are
    // whole Base64 and fail in a later layer.
    for (std::size_t length = 1; length < good.size(); length += 37) damaged.push_back(good.substr(0, length));
    for (std::size_t at = 0; at < bytes.size(); at += 23) {
        std::string flipped = bytes;
        flipped[at] ^= 0x10;
        damaged.push_back(Base64::Encode(flipped));
    }

    for (const std::string& text : damaged) {
        Stored().SetString("Secrets", text);
        const Ref<ISaveController> opened = OpenStore();
        // A flip that lands in the gzip header's comment harms nothing.
        if (opened->GetString("record") == store->GetString("record")) continue;
        // Nothing of a damaged store is taken over. It opens empty, logs the reason, and the text
        // it could not read is kept in a file.
        EXPECT_FALSE(opened->HasKey("record"));
        EXPECT_THAT(simulation.TakeErrors(), testing::Contains(HasSubstr("Savegame error: ")));
        EXPECT_TRUE(IsSetAside(text));
    }
}

TEST_F(SaveFormat, HostileTextIsNotExpanded) {
    // A hundred million zero bytes shrink to well under a megabyte. Unzip has to give up on them
    // and return nothing. The empty input is not used, as head reads from /dev/zero.
    const std::string bomb = Pipe("", "head -c 100000000 /dev/zero | gzip -1");
    EXPECT_FALSE(ZipUtility::Unzip(bomb));

    Sample read;
    // The document declares an entity that stands for a local file. It is neither opened nor
    // replaced, so the reference stays in the name as written.
    XmlUtility::Read(R"(<!DOCTYPE x [<!ENTITY e SYSTEM "file:///etc/passwd">]><Sample><name>&e;</name></Sample>)",
                     ValueOf(read));
    EXPECT_EQ(read.name, "&e;");
}

TEST_F(SaveFormat, ADictionaryLeavesOutOnlyItsBadEntries) {
    const auto item = [](const char* key, const char* value = "1") {
        return fmt::format("<item><key><string>{}</string></key><value><int>{}</int></value></item>", key, value);
    };
    // The read below passes no list for the damage, so the bad entries go to the log, which is why
    // both messages are allowed first.
    SerializableDictionary<std::string, int> read;
    Allow("[Save] '[a]' could not be read");
    Allow("[Save] '[d]' could not be read");
    EXPECT_EQ(XmlUtility::Read("<dictionary>" + item("a") + item("b") + item("a") + item("c") + item("d", "x") +
                                   item("e") + "</dictionary>",
                               ValueOf(read)),
              ReadResult::Partial);
    // Of the six items the second "a" is a repeated key and the value of "d" is no number. That
    // leaves a, b, c and e.
    EXPECT_EQ(read.size(), 4u);
    EXPECT_FALSE(read.Contains("d"));
}

TEST_F(SaveFormat, KeysAreCheckedWhenContentLoads) {
    EXPECT_THROW(Build("CustomSaveHandler: {settings: {extends: settings/save, SaveKey: ''}}"), ContentError);
    // '%%' is not Base64, so a mistyped key stops the content from loading instead of failing at
    // the first save.
    EXPECT_THROW(Build("CustomSaveHandler: {settings: {extends: settings/save, AppKey: '%%'}}"), ContentError);

    const SymmetricKey key = AESEncryptor::GenerateSymmetricKey();
    // Builds an application key as the settings hold it: the key's bytes hidden under a word, then
    // encoded. The same word gives the key back, and another one gives no key at all.
    const std::string appKey = Base64::Encode(DeviceStorage::Reset(AESEncryptor::GetRijndaelBytes(key), "tenletters"));
    EXPECT_EQ(DeviceStorage::LoadData(appKey, "tenletters")->key, key.key);
    EXPECT_FALSE(DeviceStorage::LoadData(appKey, "otherwords"));
}

TEST_F(SaveFormat, AStoredRecordCanBeEditedAsADocument) {
    using namespace SerializationExtensions;
    const auto layers = SaveFormat::Layers();
    Sample sample;
    sample.spots["Low"].level = 1;
    sample.spots["High"].level = 2;
    // Text has to be read with the same layers it was written with, which the last check of this
    // test shows from the other side.
    std::optional<XmlDocument> document = XMLFromBase64(SerializeToBase64(ValueOf(sample), layers), layers);
    EXPECT_EQ(document.value().FindNode("name"), "unnamed");
    document->ChangeNode("name", "edited");
    // Changes the attribute where it holds "2", so High goes from 2 to 7 and Low keeps its 1.
    document->ReplaceValueInAttribute("Spot", "level", "2", "7");
    DeserializeFromBase64(XMLToBase64Array(*document, layers), ValueOf(sample), layers);
    EXPECT_EQ(sample.name, "edited");
    EXPECT_EQ(std::pair(sample.spots["Low"].level, sample.spots["High"].level), std::pair(1, 7));

    // Takes no old value to look for, so Low changes from 1 to 9 too. This time the text is
    // written and read without layers.
    document->ReplaceAttributeValue("Spot", "level", "9");
    DeserializeFromBase64(XMLToBase64Array(*document), ValueOf(sample));
    EXPECT_EQ(sample.spots["Low"].level, 9);
    EXPECT_FALSE(XMLFromBase64("") || XMLFromBase64(XMLToBase64Array(*document), layers));
}

TEST_F(SaveFormat, AFileUnderADevicesKeyOpensOnlyOnThatDevice) {
    using namespace SerializationExtensions;
    const std::filesystem::path file = Stored().Folder() / "record";
    Sample written, read;
    written.name = "mine";
    // The key is derived from a name and the device's identity, so the same name on another device
    // gives a different key.
    SerializeToFile(ValueOf(written), file, {true, DeviceStorage::LoadDeviceKey("Key", "this device")});
    EXPECT_EQ(DeserializeFromFile(file, ValueOf(read), {true, DeviceStorage::LoadDeviceKey("Key", "another")}),
              ReadResult::Unreadable);
    DeserializeFromFile(file, ValueOf(read), {true, DeviceStorage::LoadDeviceKey("Key", "this device")});
    EXPECT_EQ(read.name, "mine");
    // A path below a regular file cannot be opened. That throws, while a file that opens with
    // contents that cannot be read returns Unreadable, so callers have to handle both.
    EXPECT_THROW(DeserializeFromFile(file / "missing", ValueOf(read)), StorageError);
}

}  // namespace
}  // namespace game
