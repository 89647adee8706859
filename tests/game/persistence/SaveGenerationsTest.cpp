#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesXml.h"
#include "engine/text/Text.h"
#include "game/base/persistence/format/AESEncryptor.h"
#include "game/base/persistence/format/Base64.h"
#include "game/base/persistence/format/ZipUtility.h"
#include "game/core/HubFixture.h"
#include "game/hub/EveryHubPart.h"
#include "game/persistence/CustomSaveHandler.h"
#include "game/persistence/SaveFailureNotice.h"
#include "game/persistence/SaveSettings.h"
#include "game/persistence/SaveStatus.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/QuitConfirmationUI.h"
#include "playtest/Sight.h"
#include "support/FileSizeLimit.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Values = Preferences::Values;

class SaveGenerations : public HubFixture {
protected:
    fs::path Folder() { return simulation.Options().app.dataFolder; }
    fs::path Current() { return Folder() / "preferences.xml"; }

    // The current file holds the name "second", and the one before it "first".
    void SaveTwoNames() {
        for (const char* name : {"first", "second"}) {
            Player().SetName(name);
            PartsOf(Hub()).run.SaveAll();
            Frame();
        }
        simulation.Kill();
    }

    void EditCurrent(const std::function<void(Values&)>& edit) {
        Values values = PreferencesFromXml(engine::ReadFile(Current()).value()).value();
        edit(values);
        WriteFileAtomically(Current(), PreferencesToXml(values), Durability::Unsynced);
    }

    static std::string WithAnotherKey(const std::string& text, SymmetricKey key) {
        const std::string xml = *ZipUtility::Unzip(*AESEncryptor::Decrypt(*Base64::Decode(text), key));
        key.key[0] ^= 1;
        return Base64::Encode(AESEncryptor::Encrypt(ZipUtility::Zip(xml), key));
    }

    SymmetricKey saveKey;

    bool NoticeShows() { return playtest::Sight::IsVisible(*Find<SaveFailureNotice>()->GetObject().Find("Banner")); }
    std::string NoticeText() {
        return Find<SaveFailureNotice>()->GetObject().Find("Banner/Message")->GetComponent<Text>()->PlainText();
    }
    std::string QuitQuestion() {
        const Ref<QuitConfirmationUI> prompt = PartsOf(Hub()).infoBox->quitConfirmation();
        prompt->ShowModal();
        Wait(0.5);
        std::string text = prompt->GetObject().Find("Window/Question")->GetComponent<Text>()->PlainText();
        prompt->Close();
        Wait(0.5);
        return text;
    }
};

// A save text with one byte changed, emptied, removed or made with another key: the game goes on from the
// newest generation that decodes, says so once, and keeps the damaged file.
TEST_F(SaveGenerations, ASaveTextThatDoesNotDecodeFallsBackToTheNewestThatDoes) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        const char* setAsideAs;
    };
    const Case cases[] = {
        {"one byte changed",
         [](std::string& text) { text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A'; }, "undecodable"},
        {"emptied", [](std::string& text) { text.clear(); }, "undecodable"},
        {"removed", nullptr, "without-progress"},
        {"another key", [this](std::string& text) { text = WithAnotherKey(text, saveKey); }, "undecodable"},
    };
    for (const Case& test : cases) {
        saveKey = *Content::LoadAsset<SaveSettings>("settings/save")->GetLayers().encryption;
        SaveTwoNames();
        EditCurrent([&](Values& values) {
            if (!test.damage) return void(values.erase("Secrets"));
            test.damage(std::get<std::string>(values.at("Secrets")));
        });
        const std::string damaged = engine::ReadFile(Current()).value();
        const std::size_t asideBefore = std::distance(fs::directory_iterator(Folder()), fs::directory_iterator());
        Launch();
        EXPECT_EQ(Player().Username(), "first") << test.name;
        const std::vector<std::string> errors = simulation.TakeErrors();
        ASSERT_EQ(errors.size(), 1U) << test.name;
        EXPECT_THAT(errors[0], testing::HasSubstr("preferences.previous.xml was loaded")) << test.name;

        bool kept = false;
        for (const auto& entry : fs::directory_iterator(Folder()))
            kept = kept ||
                   (entry.path().filename().string().starts_with(fmt::format("preferences.xml.{}-", test.setAsideAs)) &&
                    engine::ReadFile(entry.path()) == damaged);
        EXPECT_TRUE(kept) << test.name;
        EXPECT_GT(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), asideBefore) << test.name;

        // The saves that follow build on the restored progress.
        Wait(12);
        simulation.Kill();
        Launch();
        EXPECT_EQ(Player().Username(), "first") << test.name;
    }
}

// A stray character in one of a record's texts leaves XML that no longer parses. That is damage: the record comes
// back whole from the newest generation that holds it, with an error line naming it, and the rest of the save is the
// current file's.
TEST_F(SaveGenerations, ARecordThatDoesNotParseIsTakenFromTheNewestGenerationThatHasItWhole) {
    using namespace std::string_literals;
    const std::string damages[] = {"\0"s, "<", "<x>", "</username>"};
    const SerializationExtensions::Layers layers = Content::LoadAsset<SaveSettings>("settings/save")->GetLayers();
    for (const std::string& damage : damages) {
        const std::string label = "with \"" + damage + "\" in the name";
        for (const int serial : {1, 2}) {
            Player().SetName(serial == 1 ? "first" : "second");
            SaveGame().SetInt("Serial", serial);
            SaveGame().SetObject("SerialRecord", BigValue(serial * 1000.0));
            PartsOf(Hub()).run.SaveAll();
            Frame();
        }
        simulation.Kill();
        EditCurrent([&](Values& values) {
            std::string& packed = std::get<std::string>(values.at("Secrets"));
            CustomSaveHandler::Entries entries;
            ASSERT_EQ(SerializationExtensions::DeserializeFromBase64(packed, ValueOf(entries), layers),
                      XmlUtility::ReadResult::Complete);
            std::string xml = *Base64::Decode(*entries.Find("PlayerState"));
            xml.insert(xml.find("second</username>") + 3, damage);
            *entries.Find("PlayerState") = Base64::Encode(xml);
            packed = SerializationExtensions::SerializeToBase64(ValueOf(entries), layers);
        });
        Launch();
        const std::vector<std::string> errors = simulation.TakeErrors();
        ASSERT_EQ(errors.size(), 1U) << label << ": " << fmt::format("{}", fmt::join(errors, " | "));
        EXPECT_THAT(errors[0], testing::HasSubstr("PlayerState")) << label;
        EXPECT_THAT(errors[0], testing::HasSubstr("preferences.previous.xml")) << label;
        EXPECT_EQ(Player().Username(), "first") << label;
        EXPECT_EQ(SaveGame().GetInt("Serial"), 2) << label;
        EXPECT_EQ(SaveGame().GetObject<BigValue>("SerialRecord"), BigValue(2000.0)) << label;

        // The restored record is saved with the rest.
        Wait(12);
        simulation.Kill();
        Launch();
        EXPECT_EQ(Player().Username(), "first") << label;
        EXPECT_EQ(SaveGame().GetInt("Serial"), 2) << label;
        EXPECT_TRUE(simulation.TakeErrors().empty()) << label;
    }
}

TEST_F(SaveGenerations, ASaveFromANewerVersionIsKeptOnceBeforeItIsWrittenOver) {
    PartsOf(Hub()).run.SaveAll();
    Frame();
    simulation.Kill();
    EditCurrent([](Values& values) { values["LatestAppVersion"] = std::string("99.1.0"); });
    const std::string newer = engine::ReadFile(Current()).value();
    Launch();
    EXPECT_TRUE(simulation.LogHolds("newer than this one"));
    Wait(12);
    EXPECT_NE(engine::ReadFile(Current()), newer);

    EditCurrent([](Values& values) { values["LatestAppVersion"] = std::string("99.1.0"); });
    KillAndRelaunch();
    EXPECT_EQ(engine::ReadFile(Folder() / "preferences.xml.version-99.1.0"), newer);

    // The kept file's name is made of the version's numbers, whatever else the saved text holds.
    Wait(12);
    EditCurrent([](Values& values) { values["LatestAppVersion"] = std::string("100.2.0/../elsewhere"); });
    const std::string other = engine::ReadFile(Current()).value();
    KillAndRelaunch();
    EXPECT_EQ(engine::ReadFile(Folder() / "preferences.xml.version-100.2.0"), other);
}

// The window closed while the last write fails: the quit question says so and the game plays on, until the player
// closes it again or quits from the question. With the progress saved, closing quits at once.
TEST_F(SaveGenerations, ClosingTheWindowWhileTheProgressCannotBeSavedAsksFirst) {
    Allow("Preferences were not saved");
    const Ref<QuitConfirmationUI> prompt = PartsOf(Hub()).infoBox->quitConfirmation();
    const auto question = [&] {
        return prompt->GetObject().Find("Window/Question")->GetComponent<Text>()->PlainText();
    };
    {
        const testing_support::FileSizeLimit fullDisk(100);
        Player().SetName("during");
        Engine::Current().RequestClose();
        EXPECT_FALSE(Engine::Current().IsQuitRequested());
        Wait(0.5);
        EXPECT_TRUE(prompt->IsVisible());
        EXPECT_THAT(question(), testing::StartsWith("Your progress could not be saved: the disk is full"));
        Engine::Current().RequestClose();
        EXPECT_TRUE(Engine::Current().IsQuitRequested());
    }
    KillAndRelaunch();
    Engine::Current().RequestClose();
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
    EXPECT_FALSE(PartsOf(Hub()).infoBox->quitConfirmation()->IsRequestedOrVisible());
}

// A full disk: the player is told within a second, in either language, the quit prompt does not call the
// progress saved, and once there is room again the session is saved whole.
TEST_F(SaveGenerations, AFailedWriteIsShownUntilTheProgressIsSavedAgain) {
    Allow("Preferences were not saved");
    EXPECT_THAT(QuitQuestion(), testing::StartsWith("Your progress is saved"));
    {
        const testing_support::FileSizeLimit fullDisk(100);
        Player().SetName("during");
        PartsOf(Hub()).run.SaveAll();
        Wait(1);
        EXPECT_TRUE(NoticeShows());
        EXPECT_THAT(NoticeText(), testing::HasSubstr("not being saved: the disk is full"));
        EXPECT_THAT(QuitQuestion(), testing::StartsWith("Your progress could not be saved: the disk is full"));
        Localization::Get().SetLanguage("Spanish");
        Frame();
        EXPECT_THAT(NoticeText(), testing::HasSubstr("el disco está lleno"));
        EXPECT_THAT(QuitQuestion(), testing::StartsWith("No se pudo guardar tu progreso: el disco está lleno"));
        Localization::Get().SetLanguage("English");
        Wait(12);
        EXPECT_TRUE(NoticeShows());
    }
    Wait(12);
    EXPECT_FALSE(NoticeShows());
    EXPECT_THAT(QuitQuestion(), testing::StartsWith("Your progress is saved"));
    KillAndRelaunch();
    EXPECT_EQ(Player().Username(), "during");
}

}  // namespace
}  // namespace game
