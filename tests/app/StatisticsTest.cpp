#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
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

constexpr const char* popup = "Canvas/Effects/PopupWindowStatistics(Clone)";

Json Click(double at, const std::string& path) {
    return {{"at", at}, {"click", path}};
}

// The settings popup, then its Statistics button.
Json OpenStatistics(double at) {
    return {Click(at, "Canvas/SafeAreaPanel/SettingsButton"),
            Click(at + 0.5, "Canvas/Effects/PopupWindowSettings(Clone)/Statistics")};
}

// The storm save's absence popup closed, then a Sun ascension.
Json AscendOnTheSunScreen() {
    return {
        Click(0.5, "Canvas/Effects/PopupWindowOfflineReward(Clone)/Button2"),
        Click(1, "Canvas/SafeAreaPanel/TabBar/SunTab"),
        Click(2, "Canvas/SafeAreaPanel/---Store---/SunScreen/Scroll/CoinShop/SunAscensionRow(Clone)/Button"),
        Click(2.5, "Canvas/Effects/PopupWindowSun(Clone)/Button1")};
}

Json Joined(Json first, const Json& second) {
    for (const Json& step : second) first.push_back(step);
    return first;
}

// The line of a text that holds `label`, from a column of the popup's table: the same line of another.
std::string LineOf(const std::string& column, const std::string& names, const std::string& label) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(column);
    while (std::getline(in, line)) lines.push_back(line);
    std::istringstream labels(names);
    for (std::size_t index = 0; std::getline(labels, line); ++index)
        if (line == label && index < lines.size()) return lines[index];
    return "<no line " + label + ">";
}

// A headless run of a data folder of its own, with a script, a report and interface dumps.
class StatisticsTest : public ::testing::Test {
protected:
    Ending Run(int seconds, const Json& script, std::vector<std::string> arguments = {}) const {
        fs::create_directories(data);
        std::ofstream(folder.Path() / "script.json") << script.dump();
        arguments.insert(arguments.end(),
                         {"--headless", "--seed", "1", "--seconds", std::to_string(seconds), "--data-dir",
                          data.string(), "--report", report.string(), "--dump-ui", dump.string(), "--script",
                          (folder.Path() / "script.json").string()});
        return RunProgram(arguments);
    }
    void UseStormSave() const {
        fs::create_directories(data);
        fs::copy_file(IDLEFARM_SAVES_DIR "/storm.json", data / "data.json",
                      fs::copy_options::overwrite_existing);
    }
    void WriteStatistics(const std::string& text) const { std::ofstream(stats, std::ios::binary) << text; }
    Json Stats() const { return ReadJson(report)["stats"]; }

    engine::TempFolder folder;
    fs::path data = folder.Path() / "data";
    fs::path stats = data / "stats.json";
    fs::path report = folder.Path() / "report.json";
    fs::path dump = folder.Path() / "ui.json";
};

// A first start counts everything from zero and writes it beside the save; the popup shows it as it goes.
TEST_F(StatisticsTest, ANewGameStartsTheStatisticsAtZero) {
    const Ending ending = Run(4, OpenStatistics(0.5), {"--dump-ui-at", "1.5", "--dump-ui-at", "3.5"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const Json read = Stats();
    EXPECT_EQ(read["giantsSold"], (Json{{"run", 0}, {"all", 0}}));
    EXPECT_EQ(read["longestAbsenceSeconds"], 0.0);
    EXPECT_EQ(read["ascensions"], Json::array());
    EXPECT_NEAR(read["playedSeconds"]["all"].get<double>(), 4, 0.1);
    EXPECT_EQ(read["coins"]["Red"]["all"], read["coins"]["Red"]["run"]);
    EXPECT_EQ(ReadJson(stats)["playedSeconds"]["all"].is_number(), true);
    EXPECT_EQ(ending.err.find("stats.json"), std::string::npos) << "a new game has nothing to warn of";

    // The open popup follows the time played.
    const auto timePlayed = [this](const std::string& at) {
        const Json shown = DumpAt(dump, at);
        return LineOf(DumpedText(shown, std::string(popup) + "/Run"),
                      DumpedText(shown, std::string(popup) + "/Names"), "Time played");
    };
    EXPECT_EQ(timePlayed("1.5"), "00:00:01");
    EXPECT_EQ(timePlayed("3.5"), "00:00:03");
    EXPECT_EQ(DumpedText(DumpAt(dump, "3.5"), std::string(popup) + "/Ascensions/List"), "-");
}

// A save with a game but no statistics: what the save cannot tell is unknown, "-" in the popup and null in
// the report, with a warning naming the file; what the flags hold is shown.
TEST_F(StatisticsTest, ASaveWithoutStatisticsShowsWhatIsUnknownAsADash) {
    UseStormSave();
    const Ending ending = Run(
        3,
        Joined(Json{Click(0.5, "Canvas/Effects/PopupWindowOfflineReward(Clone)/Button2")}, OpenStatistics(1)),
        {"--dump-ui-at", "2"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    EXPECT_NE(ending.err.find(stats.string() + " is missing"), std::string::npos) << ending.err;
    const Json read = Stats();
    EXPECT_TRUE(read["giantsSold"]["all"].is_null());
    EXPECT_TRUE(read["playedSeconds"]["all"].is_null());
    EXPECT_TRUE(read["playedSeconds"]["run"].is_null());
    EXPECT_EQ(read["longestAbsenceSeconds"], 86400.0) << "the storm save's absence is paid at the start";
    EXPECT_TRUE(read["coins"]["Sun"]["perSecond"].is_null());
    EXPECT_NE(read["plantsSold"]["all"], "0");

    const Json shown = DumpAt(dump, "2");
    const std::string names = DumpedText(shown, std::string(popup) + "/Names");
    const std::string all = DumpedText(shown, std::string(popup) + "/All");
    EXPECT_EQ(LineOf(all, names, "Giants sold"), "-");
    EXPECT_EQ(LineOf(all, names, "Time played"), "-");
    EXPECT_EQ(LineOf(DumpedText(shown, std::string(popup) + "/Run"), names, "Time played"), "-");
    EXPECT_EQ(DumpedText(shown, std::string(popup) + "/Absence"), "Longest absence paid 24:00:00");
    EXPECT_EQ(DumpedText(shown, std::string(popup) + "/Ascensions/List"), "-");
}

// A file that cannot be used is unknown with a warning; the game starts and the save is untouched by it.
TEST_F(StatisticsTest, AnUnusableFileIsUnknownAndTheSaveIsKept) {
    struct Case {
        std::string text;
        std::string said;
    };
    const Case cases[] = {
        {"{\"giantsSold\": ", "is not a JSON object"},
        {R"({"giantsSold": {"run": "many", "all": 4}, "future": [1]})", "giantsSold.run"},
    };
    for (const Case& test : cases) {
        fs::remove_all(data);
        UseStormSave();
        WriteStatistics(test.text);
        const Ending ending = Run(1, Json::array());
        ASSERT_EQ(ending.exitCode, 0) << ending.err;
        EXPECT_NE(ending.err.find(stats.string()), std::string::npos) << ending.err;
        EXPECT_NE(ending.err.find(test.said), std::string::npos) << ending.err;
        EXPECT_NE(ReadJson(report)["coins"]["Sun"]["amount"], "0") << "the storm save was played";
        EXPECT_TRUE(Stats()["giantsSold"]["run"].is_null()) << test.text;
    }
    EXPECT_EQ(ReadJson(stats)["future"], Json::array({1})) << "a key of a newer version is written back";
    EXPECT_EQ(ReadJson(stats)["giantsSold"]["all"], 4);
}

// An ascension is kept with the reward it paid and the run's length, and the run counts again from zero. The
// Sun earned in the new run is the reward, which its total holds exactly.
TEST_F(StatisticsTest, AnAscensionIsRecordedWithItsRewardAndLength) {
    UseStormSave();
    WriteStatistics(R"({"version": 1, "playedSeconds": {"run": 100, "all": 1000}, "giantsSold": {"run": 2,
                        "all": 5}, "longestAbsenceSeconds": 0, "ascensions": []})");
    const Ending ending = Run(6, AscendOnTheSunScreen());
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const Json read = Stats();
    ASSERT_EQ(read["ascensions"].size(), 1u) << read.dump();
    const Json& ascension = read["ascensions"][0];
    EXPECT_EQ(ascension["layer"], "Sun");
    EXPECT_EQ(ascension["reward"], read["coins"]["Sun"]["run"]) << "the new run's Sun is the reward";
    EXPECT_GT(ascension["reward"].get<std::string>().size(), 20u);
    EXPECT_NEAR(ascension["seconds"].get<double>(), 102.5, 0.2);
    EXPECT_NEAR(read["playedSeconds"]["run"].get<double>(), 3.5, 0.3) << "the curtain is not played";
    EXPECT_EQ(read["giantsSold"]["run"], 0);
    EXPECT_EQ(ReadJson(stats)["ascensions"], read["ascensions"]) << "written at the ascension";
}

// A kill around the ascension's save: stats.json is the one before or the one written, whole.
TEST_F(StatisticsTest, AKillAroundASaveLeavesTheOldFileOrTheNewOne) {
    const Json before = {{"version", 1}, {"giantsSold", {{"run", 7}, {"all", 9}}}};
    int olds = 0, news = 0;
    for (const char* at : {"0.02", "0.5", "2.5", "2.52", "2.55", "3"}) {
        fs::remove_all(data);
        UseStormSave();
        WriteStatistics(before.dump());
        const Ending ending = Run(4, AscendOnTheSunScreen(), {"--kill-at", at});
        EXPECT_EQ(ending.exitCode, 4) << at << ending.err;
        const Json read = ReadJson(stats);
        ASSERT_TRUE(read.is_object()) << at << ": " << Contents(stats);
        const bool old = read == before;
        const bool written = read.contains("ascensions") && read["giantsSold"]["all"] == 9;
        EXPECT_TRUE(old || written) << at << ": " << read.dump();
        EXPECT_FALSE(fs::exists(data / "stats.json.tmp")) << at;
        olds += old;
        news += written;
    }
    EXPECT_GT(olds, 0) << "no kill came before a save";
    EXPECT_GT(news, 0) << "no kill came after a save";
}

// Watching the statistics makes no flag: the run and its save hold the flags of a run that never opens them.
TEST_F(StatisticsTest, OpeningThePopupMakesNoFlag) {
    const auto flagsOf = [this](const Json& script) {
        fs::remove_all(data);
        const Ending ending = Run(4, script);
        EXPECT_EQ(ending.exitCode, 0) << ending.err;
        const Json save = ReadJson(data / "data.json");
        std::vector<std::string> ids;
        for (const Json& flag : save["flags"]) ids.push_back(flag["id"]);
        return std::pair(ReadJson(report)["flagCount"], ids);
    };
    const auto plain = flagsOf(Json::array());
    ASSERT_FALSE(plain.second.empty());
    EXPECT_EQ(flagsOf(OpenStatistics(1)), plain);
}

}  // namespace
