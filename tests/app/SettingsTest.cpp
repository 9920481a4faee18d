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
using app::testing::DumpedObject;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::RunProgram;
using Json = nlohmann::json;

constexpr const char* gear = "Canvas/SafeAreaPanel/SettingsButton";
constexpr const char* popup = "Canvas/Effects/PopupWindowSettings(Clone)";

Json Click(double at, const std::string& path) {
    return {{"at", at}, {"click", path}};
}

std::string Row(const std::string& row, const std::string& button) {
    return std::string(popup) + "/" + row + "/" + button;
}

Json DefaultSettings() {
    return {{"notation", "myriad"},
            {"sound", 100},
            {"music", 100},
            {"effects", "full"},
            {"confirmDiamonds", "on"}};
}

// A headless run of a data folder of its own, with a script (none: null), a report and interface dumps.
class SettingsTest : public ::testing::Test {
protected:
    Ending Run(int seconds, const Json& script, std::vector<std::string> arguments = {}) const {
        fs::create_directories(data);
        arguments.insert(arguments.end(), {"--headless", "--seed", "1", "--seconds", std::to_string(seconds),
                                           "--data-dir", data.string(), "--report", report.string(),
                                           "--dump-ui", (folder.Path() / "ui.json").string()});
        if (script.is_null()) return RunProgram(arguments);
        std::ofstream(folder.Path() / "script.json") << script.dump();
        arguments.insert(arguments.end(), {"--script", (folder.Path() / "script.json").string()});
        return RunProgram(arguments);
    }
    void WriteSettings(const std::string& text) const {
        fs::create_directories(data);
        std::ofstream(settings, std::ios::binary) << text;
    }
    Json Dump() const { return ReadJson(folder.Path() / "ui.json"); }

    engine::TempFolder folder;
    fs::path data = folder.Path() / "data";
    fs::path settings = data / "settings.json";
    fs::path report = folder.Path() / "report.json";
};

// The popup's buttons step each setting; each step is written at once and is what the report says.
TEST_F(SettingsTest, ThePopupsButtonsChangeTheSettingsAndWriteThem) {
    const Json script = {Click(1, gear),
                         Click(2, Row("Notation", "Next")),
                         Click(2.5, Row("Notation", "Next")),
                         Click(3, Row("Sound", "Previous")),
                         Click(3.5, Row("Music", "Previous")),
                         Click(4, Row("Effects", "Next")),
                         Click(4.5, Row("ConfirmDiamonds", "Previous"))};
    const Ending ending = Run(5, script);
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const Json expected = {{"notation", "scientific"},
                           {"sound", 90},
                           {"music", 90},
                           {"effects", "reduced"},
                           {"confirmDiamonds", "off"}};
    EXPECT_EQ(ReadJson(report)["settings"], expected);
    EXPECT_EQ(ReadJson(settings), expected);
    const Json dump = Dump();
    for (const auto& [row, shown] : {std::pair{"Notation", "scientific"}, std::pair{"Sound", "90%"},
                                     std::pair{"Effects", "reduced"}, std::pair{"ConfirmDiamonds", "off"}}) {
        const auto value = DumpedObject(dump, Row(row, "Value"));
        ASSERT_TRUE(value) << row;
        EXPECT_EQ(value->value("text", ""), shown) << row;
    }
    const auto about = DumpedObject(dump, std::string(popup) + "/MainText");
    ASSERT_TRUE(about);
    const std::string text = about->value("text", "");
    EXPECT_TRUE(text.starts_with("Version ")) << text;
    EXPECT_NE(text.find("Data folder " + data.string()), std::string::npos) << text;
}

TEST_F(SettingsTest, TheFilesSettingsAreThoseOfTheNextRun) {
    WriteSettings(R"({"notation": "engineering", "sound": 0, "effects": "reduced"})");
    const Ending ending = Run(1, Json::array());
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    Json expected = DefaultSettings();
    expected["notation"] = "engineering";
    expected["sound"] = 0;
    expected["effects"] = "reduced";
    EXPECT_EQ(ReadJson(report)["settings"], expected);
}

// A file that cannot be used never stops the game: the defaults play, and the log names the file and key.
TEST_F(SettingsTest, AnUnusableFileMeansTheDefaultsAndAWarning) {
    struct Case {
        std::string text;
        std::string said;
    };
    const Case cases[] = {
        {"{\"notation\": ", "is not a JSON object"},
        {R"({"sound": "loud"})", "settings.json: sound must be a whole number from 0 to 100, not \"loud\""},
    };
    for (const Case& test : cases) {
        WriteSettings(test.text);
        const Ending ending = Run(1, Json::array());
        ASSERT_EQ(ending.exitCode, 0) << ending.err;
        EXPECT_EQ(ReadJson(report)["settings"], DefaultSettings()) << test.text;
        EXPECT_NE(ending.err.find(settings.string()), std::string::npos) << ending.err;
        EXPECT_NE(ending.err.find(test.said), std::string::npos) << ending.err;
    }
}

// --settings plays with its values and leaves the player's file as it was, even when the popup steps one.
TEST_F(SettingsTest, TheCommandLinesSettingsActWithoutBeingWritten) {
    const std::string kept = R"({"notation": "short"})";
    WriteSettings(kept);
    const Ending ending = Run(3, {Click(1, gear), Click(2, Row("Music", "Previous"))},
                              {"--settings", "sound=40", "--settings", "confirmDiamonds=off"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    Json expected = DefaultSettings();
    expected["notation"] = "short";
    expected["sound"] = 40;
    expected["music"] = 90;
    expected["confirmDiamonds"] = "off";
    EXPECT_EQ(ReadJson(report)["settings"], expected);
    EXPECT_EQ(Contents(settings), kept);
    EXPECT_FALSE(fs::exists(data / "settings.json.tmp"));
}

// A kill right before, at or right after the frame of a step: the file is the old one or the new one,
// whole.
TEST_F(SettingsTest, AKillAroundAStepLeavesTheOldFileOrTheNewOne) {
    const Json script = {Click(1, gear), Click(2, Row("Notation", "Next")), Click(2, Row("Sound", "Next"))};
    const Json before = {{"notation", "myriad"}, {"sound", 50}};
    int olds = 0, news = 0;
    for (const char* at : {"1.98", "2", "2.01", "2.02", "2.05", "3"}) {
        WriteSettings(before.dump());
        fs::remove(data / "settings.json.bak");
        const Ending ending = Run(4, script, {"--kill-at", at});
        EXPECT_EQ(ending.exitCode, 4) << at << ending.err;
        const Json read = ReadJson(settings);
        ASSERT_TRUE(read.is_object()) << at << ": " << Contents(settings);
        const bool old = read == before;
        const bool stepped = read["notation"] == "short";
        EXPECT_TRUE(old || stepped) << at << ": " << read.dump();
        EXPECT_FALSE(fs::exists(data / "settings.json.tmp")) << at;
        olds += old;
        news += stepped;
    }
    EXPECT_GT(olds, 0) << "no kill came before the step";
    EXPECT_GT(news, 0) << "no kill came after the step";
}

// The diamond purchase's question goes when the setting is off: the tap pays, and the notice says so.
TEST_F(SettingsTest, WithoutTheQuestionADiamondPurchasePaysAtTheTap) {
    const Json script = {{{"at", 0.5}, {"key", "D"}},
                         {{"at", 1}, {"key", "D"}},
                         Click(3, "Canvas/SafeAreaPanel/TabBar/DiamondTab"),
                         Click(5,
                               "Canvas/SafeAreaPanel/---Store---/DiamondScreen/Scroll/CoinShop/"
                               "PermaHourOfEarnings/Button")};
    std::map<std::string, std::string> diamonds;
    for (const std::string confirm : {"on", "off"}) {
        const Ending ending = Run(6, script, {"--dev", "--settings", "confirmDiamonds=" + confirm});
        ASSERT_EQ(ending.exitCode, 0) << ending.err;
        const Json dump = Dump();
        const bool asked = DumpedObject(dump, "Canvas/Effects/PopupWindowPurchaseConfirm(Clone)").has_value();
        const bool told = DumpedObject(dump, "Canvas/Effects/PopupWindowPurchaseNotice(Clone)").has_value();
        EXPECT_EQ(asked, confirm == "on") << confirm;
        EXPECT_EQ(told, confirm == "off") << confirm;
        diamonds[confirm] = ReadJson(report)["coins"]["Diamond"]["amount"];
        fs::remove_all(data);
    }
    EXPECT_EQ(std::stoll(diamonds["on"]) - std::stoll(diamonds["off"]), 30);
}

// Whatever the settings, a seeded run plays the same: its report differs only in its "settings".
TEST_F(SettingsTest, NoSettingChangesWhatASeededRunDoes) {
    const auto played = [this](const std::vector<std::string>& settings) {
        std::vector<std::string> arguments = {"--autoplay", "active"};
        for (const std::string& setting : settings)
            arguments.insert(arguments.end(), {"--settings", setting});
        fs::remove_all(data);
        const Ending ending = Run(40, Json(), arguments);
        EXPECT_EQ(ending.exitCode, 0) << ending.err;
        Json read = ReadJson(report);
        read.erase("settings");
        return read;
    };
    const Json plain = played({});
    ASSERT_GT(plain["plants"]["sold"].get<int>(), 0);
    for (const std::vector<std::string>& settings : {std::vector<std::string>{"effects=reduced"},
                                                     {"notation=scientific"},
                                                     {"sound=0", "music=0"},
                                                     {"confirmDiamonds=off"}}) {
        EXPECT_EQ(played(settings), plain) << settings[0];
    }
}

}  // namespace
