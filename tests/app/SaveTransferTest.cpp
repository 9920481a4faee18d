#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "tests/engine/services/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app::testing::Contents;
using app::testing::DumpAt;
using app::testing::DumpedText;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::RunProgram;
using Json = nlohmann::json;

constexpr const char* gear = "Canvas/SafeAreaPanel/SettingsButton";
constexpr const char* settings = "Canvas/Effects/PopupWindowSettings(Clone)";
constexpr const char* importYes = "Canvas/Effects/PopupWindowImportConfirm(Clone)/Button1";
constexpr const char* startOverYes = "Canvas/Effects/PopupWindowStartOverConfirm(Clone)/Button1";
constexpr const char* startOverNo = "Canvas/Effects/PopupWindowStartOverConfirm(Clone)/Button2";
constexpr const char* notice = "Canvas/Effects/PopupWindowMessage(Clone)/MainText";
constexpr const char* startOverTag = "data.json.before-start-over-";

Json Click(double at, const std::string& path) {
    return {{"at", at}, {"click", path}};
}

std::string Transfer(const std::string& button) {
    return std::string(settings) + "/SaveTransfer/" + button;
}

// The store levels a save holds, by store: the designer saves' levels stay while nobody buys.
std::map<std::string, int> Levels(const Json& save) {
    std::map<std::string, int> levels;
    if (!save.is_object() || !save.contains("storeSaveDatas")) return levels;
    for (const Json& store : save["storeSaveDatas"]) levels[store["id"]] = store["level"];
    return levels;
}

bool AllZero(const std::map<std::string, int>& levels) {
    for (const auto& [id, level] : levels) {
        if (level != 0) return false;
    }
    return true;
}

// A headless run of a data folder of its own that starts from the field's designer save (store levels
// that no run changes), with a script and an interface dump at `dumpAt` seconds.
class SaveTransferTest : public ::testing::Test {
protected:
    // The designer save played twice: a save the game wrote and read back, whose levels every later run
    // keeps (the first load of the designer save already drops a few).
    void SetUp() override {
        fs::remove_all(data);
        fs::create_directories(data);
        fs::copy_file(fs::path(IDLEFARM_SAVES_DIR) / "field.json", data / "data.json");
        for (int run = 0; run < 2; ++run) {
            const Ending warmUp = Run(1, Json::array(), "0.5");
            ASSERT_EQ(warmUp.exitCode, 0) << warmUp.err;
        }
        fieldLevels = Levels(ReadJson(data / "data.json"));
        ASSERT_FALSE(AllZero(fieldLevels));
    }

    Ending Run(int seconds, const Json& script, const std::string& dumpAt,
               std::vector<std::string> arguments = {}) const {
        std::ofstream(folder.Path() / "script.json") << script.dump();
        arguments.insert(arguments.end(),
                         {"--headless", "--seed", "1", "--seconds", std::to_string(seconds), "--data-dir",
                          data.string(), "--script", (folder.Path() / "script.json").string(), "--dump-ui",
                          dump.string(), "--dump-ui-at", dumpAt});
        return RunProgram(arguments);
    }
    std::string NoticeAt(const std::string& seconds) const {
        return DumpedText(DumpAt(dump, seconds), notice);
    }
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().filename().string().find(".before-start-over-") != std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    engine::TempFolder folder;
    fs::path data = folder.Path() / "data";
    fs::path dump = folder.Path() / "ui.json";
    std::map<std::string, int> fieldLevels;
};

// The export is the save as it stands, byte for byte (the kill keeps the quit's save from replacing it).
TEST_F(SaveTransferTest, TheExportFileIsTheSave) {
    const Ending ending =
        Run(4, {Click(1, gear), Click(2, Transfer("ExportFile"))}, "2.5", {"--kill-at", "2.6"});
    ASSERT_EQ(ending.exitCode, 4) << ending.err;
    ASSERT_TRUE(fs::exists(data / "export.json"));
    EXPECT_EQ(Contents(data / "export.json"), Contents(data / "data.json"));
    EXPECT_EQ(Levels(ReadJson(data / "export.json")), fieldLevels);
    EXPECT_EQ(NoticeAt("2.5"),
              "The save is exported as export.json in the data folder: keep it somewhere safe.");
}

// Another save in the export file's place: asked, then played on from, and it is the save from then on.
TEST_F(SaveTransferTest, AnImportedFilePlaysOnFromThatSave) {
    fs::remove_all(data);  // a new game takes it in
    fs::create_directories(data);
    fs::copy_file(fs::path(IDLEFARM_SAVES_DIR) / "field.json", data / "export.json");
    const Ending ending =
        Run(5, {Click(1, gear), Click(2, Transfer("ImportFile")), Click(3, importYes)}, "3.5");
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    EXPECT_EQ(NoticeAt("3.5"), "The save is imported: your farm plays on from it.");
    EXPECT_EQ(Levels(ReadJson(data / "data.json")), Levels(ReadJson(data / "export.json")));
}

// What cannot be imported is said, and the farm goes on as it was.
TEST_F(SaveTransferTest, WhatCannotBeImportedChangesNothingAndSaysWhy) {
    struct Case {
        std::string name;
        std::optional<std::string> exportFile;  // nothing: no file
        Json steps;
        std::string said;
    };
    const std::string refused = "This save was not imported, and your farm is as it was: ";
    const Case cases[] = {
        {"missing file",
         std::nullopt,
         {Click(2, Transfer("ImportFile"))},
         refused + "there is no export.json in the data folder."},
        {"broken file",
         "{\"storeSaveDatas\": [",
         {Click(2, Transfer("ImportFile")), Click(3, importYes)},
         refused + "this is not a save of the game"},
        {"file of no game",
         "{}",
         {Click(2, Transfer("ImportFile")), Click(3, importYes)},
         refused + "this save holds no game to go on with."},
        {"empty clipboard",
         std::nullopt,
         {Click(2, Transfer("PasteSave"))},
         refused + "the clipboard holds no text; copy a save first."},
        {"huge clipboard",
         std::nullopt,
         {{{"at", 1.5}, {"clipboard", std::string(5 * 1024 * 1024, ' ')}}, Click(2, Transfer("PasteSave"))},
         refused + "this text is 5242880 bytes long, longer than any save (4194304 at most)."},
    };
    for (const Case& test : cases) {
        SetUp();
        fs::remove(data / "export.json");
        if (test.exportFile) std::ofstream(data / "export.json") << *test.exportFile;
        Json script = {Click(1, gear)};
        for (const Json& step : test.steps) script.push_back(step);
        const Ending ending = Run(5, script, "4");
        ASSERT_EQ(ending.exitCode, 0) << test.name << ending.err;
        EXPECT_TRUE(NoticeAt("4").starts_with(test.said)) << test.name << ": " << NoticeAt("4");
        EXPECT_EQ(Levels(ReadJson(data / "data.json")), fieldLevels) << test.name;
    }
}

// A copy, a change, then the paste: the farm is back as it was copied.
TEST_F(SaveTransferTest, APastedCopyPlaysOnFromWhereItWasCopied) {
    const Json script = {Click(1, gear),
                         Click(2, Transfer("CopySave")),
                         Click(3, "Canvas/Effects/PopupWindowMessage(Clone)/Button2"),
                         {{"at", 4}, {"key", "A"}},  // a new game in its place
                         Click(5, gear),
                         Click(6, Transfer("PasteSave")),
                         Click(7, importYes)};
    const Ending ending = Run(9, script, "2.5", {"--dev"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    EXPECT_EQ(NoticeAt("2.5"), "The save is copied: keep it somewhere safe.");
    EXPECT_EQ(Levels(ReadJson(data / "data.json")), fieldLevels);
}

// The farm goes aside under a name of its own with its backup, and a new game takes its place; the next
// run plays the new game.
TEST_F(SaveTransferTest, StartingOverSetsTheFarmAsideAndStartsANewGame) {
    const Ending ending =
        Run(5, {Click(1, gear), Click(2, std::string(settings) + "/StartOver"), Click(3, startOverYes)}, "4");
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const std::vector<fs::path> aside = SetAside();
    ASSERT_EQ(aside.size(), 2u);
    for (const fs::path& file : aside) {
        const std::string name = file.filename().string();
        EXPECT_TRUE(name.starts_with(startOverTag) || name.starts_with("data.json.bak.before-start-over-"))
            << name;
        EXPECT_EQ(Levels(ReadJson(file)), fieldLevels) << name;
    }
    EXPECT_TRUE(AllZero(Levels(ReadJson(data / "data.json"))));
    EXPECT_TRUE(NoticeAt("4").starts_with(
        std::string("A new farm has started. The farm before it is kept as ") + startOverTag))
        << NoticeAt("4");
    const Ending next = Run(2, Json::array(), "1");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_TRUE(AllZero(Levels(ReadJson(data / "data.json"))));
}

TEST_F(SaveTransferTest, RefusingTheQuestionKeepsTheFarm) {
    const Ending ending =
        Run(5, {Click(1, gear), Click(2, std::string(settings) + "/StartOver"), Click(3, startOverNo)}, "4");
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    EXPECT_TRUE(SetAside().empty());
    EXPECT_EQ(Levels(ReadJson(data / "data.json")), fieldLevels);
}

// Killed around the start over, the folder holds the old farm as the save, or the new game with the old farm
// set aside: its levels are never lost.
TEST_F(SaveTransferTest, AKillAroundTheStartOverKeepsTheOldFarm) {
    const Json script = {Click(1, gear), Click(2, std::string(settings) + "/StartOver"),
                         Click(3, startOverYes)};
    int olds = 0, news = 0;
    for (const char* at : {"2.99", "3", "3.01", "3.02", "3.5"}) {
        SetUp();
        const Ending ending = Run(4, script, "1", {"--kill-at", at});
        EXPECT_EQ(ending.exitCode, 4) << at << ending.err;
        const std::map<std::string, int> saved = Levels(ReadJson(data / "data.json"));
        const bool old = saved == fieldLevels;
        bool keptAside = false;
        for (const fs::path& file : SetAside()) keptAside |= Levels(ReadJson(file)) == fieldLevels;
        const bool started = AllZero(saved) && keptAside;
        EXPECT_TRUE(old || started) << at << ": " << Contents(data / "data.json").substr(0, 200);
        olds += old;
        news += started;
    }
    EXPECT_GT(olds, 0) << "no kill came before the start over";
    EXPECT_GT(news, 0) << "no kill came after the start over";
}

}  // namespace
