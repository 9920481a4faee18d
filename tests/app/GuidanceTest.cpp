#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "tests/engine/services/TempFolder.h"

// What shows a new player the way: the hint over the field, the nearest unlock above the tab bar, the
// notices of what is still closed, and the look of what is open.

namespace {

namespace fs = std::filesystem;
using app::testing::DumpAt;
using app::testing::DumpedObject;
using app::testing::DumpedText;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::RunProgram;
using Json = nlohmann::json;

constexpr const char* hintText = "Canvas/SafeAreaPanel/FieldHint/Text";
constexpr const char* goalPanel = "Canvas/SafeAreaPanel/NextGoal/Panel";
constexpr const char* goalText = "Canvas/SafeAreaPanel/NextGoal/Panel/Text";
constexpr const char* noticeText = "Canvas/SafeAreaPanel/Notice/Panel/Text";
constexpr const char* tabBar = "Canvas/SafeAreaPanel/TabBar/";
constexpr const char* sunAscendButton =
    "Canvas/SafeAreaPanel/---Store---/SunScreen/Scroll/CoinShop/SunAscensionRow(Clone)/Button";
constexpr double greenCost = 20000;  // the Green coins' unlocker, in Red

Json ColorOf(const Json& dump, const std::string& path) {
    const std::optional<Json> object = DumpedObject(dump, path);
    return object ? object->value("color", Json()) : Json();
}

// How far the goal's bar is filled: its fill's width over the bar's.
double GoalProgress(const Json& dump) {
    const std::optional<Json> bar = DumpedObject(dump, std::string(goalPanel) + "/Bar");
    const std::optional<Json> fill = DumpedObject(dump, std::string(goalPanel) + "/Bar/Fill");
    if (!bar || !fill) return -1;
    return fill->at("rect").at("width").get<double>() / bar->at("rect").at("width").get<double>();
}

class GuidanceTest : public ::testing::Test {
protected:
    // A seeded headless run in the data folder `data`, dumping the interface at the quit and at `dumpsAt`.
    Ending Run(const fs::path& data, std::vector<std::string> arguments,
               const std::vector<std::string>& dumpsAt, const std::string& script = "") {
        arguments.insert(arguments.end(), {"--headless", "--seed", "1", "--data-dir", data.string(),
                                           "--dump-ui", dump.string(), "--report", report.string()});
        for (const std::string& at : dumpsAt) arguments.insert(arguments.end(), {"--dump-ui-at", at});
        if (!script.empty()) {
            const fs::path file = folder.Path() / "script.json";
            std::ofstream(file) << script;
            arguments.insert(arguments.end(), {"--script", file.string()});
        }
        return RunProgram(arguments);
    }

    engine::TempFolder folder;
    const fs::path dump = folder.Path() / "ui.json";
    const fs::path report = folder.Path() / "report.json";
};

// The harvester alone sells the first Carrots within seconds; by then the Red held has grown past the 1000 of
// a new game, and the bar follows it.
TEST_F(GuidanceTest, ANewGameShowsTheHintUntilTheFirstSaleAndTheBarTowardTheGreenCoins) {
    const Ending ending = Run(folder.Path() / "data", {"--seconds", "20"}, {"1"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const Json atOne = DumpAt(dump, "1");
    const Json atEnd = ReadJson(dump);
    const Json summary = ReadJson(report);

    EXPECT_EQ(DumpedText(atOne, hintText), "Touch the crops to harvest them");
    EXPECT_EQ(DumpedText(atOne, goalText), "Green coins: 2.00万 Red");
    EXPECT_NEAR(GoalProgress(atOne), 1000 / greenCost, 1e-4) << "a new game's 1000 Red";

    ASSERT_GT(summary.at("plants").at("sold").get<int>(), 0);
    EXPECT_EQ(DumpedText(atEnd, hintText), "<not shown>") << "gone after the first sale";
    const double red = std::stod(summary.at("coins").at("Red").at("amount").get<std::string>());
    ASSERT_GT(red, 1000);
    EXPECT_NEAR(GoalProgress(atEnd), red / greenCost, 1e-4);
    EXPECT_EQ(DumpedText(atEnd, goalText), "Green coins: 2.00万 Red");
}

// A save decides by the plants sold over all runs: one whose earlier runs sold shows no hint from its first
// frame, though its current run has sold nothing yet; one that never sold (the field save, a new game's
// edited) still shows it.
TEST_F(GuidanceTest, ASaveShowsTheHintOnlyIfNoPlantWasEverSold) {
    struct Case {
        const char* save;
        const char* shown;
    };
    const Case cases[] = {{"storm.json", "<not shown>"}, {"field.json", "Touch the crops to harvest them"}};
    for (const Case& c : cases) {
        const fs::path data = folder.Path() / c.save;
        fs::create_directories(data);
        fs::copy_file(fs::path(IDLEFARM_SAVES_DIR) / c.save, data / "data.json");
        const Ending ending = Run(data, {"--seconds", "1"}, {"0.1"});
        ASSERT_EQ(ending.exitCode, 0) << ending.err;
        EXPECT_EQ(DumpedText(DumpAt(dump, "0.1"), hintText), c.shown) << c.save;
    }
}

// Each locked tab of a new game answers a touch with how it opens, for three seconds, without opening a
// screen; the Farm tab, open from the start, has the open look, and while its screen is shown the goal line
// gives way to the rows.
TEST_F(GuidanceTest, ALockedTabTellsHowItOpensAndTheFarmTabLooksOpen) {
    struct Case {
        const char* tab;
        const char* at;
        const char* seen;
        const char* told;
    };
    const Case cases[] = {
        {"UpgradesTab", "1", "1.5", "Upgrades opens once you have earned 5,000 Red"},
        {"SunTab", "2", "2.5", "Sun opens when you buy Sun ascension in the Farm shop"},
        {"EarthTab", "3", "3.5", "Earth opens when you buy Earth ascension in the Sun shop"},
        {"DiamondTab", "4", "4.5", "Diamond opens with your first diamonds: claim an achievement"},
        {"AchievementsTab", "5", "5.5", "Achievements open once you have sold 10 carrots"},
    };
    std::string script = "[";
    std::vector<std::string> dumpsAt = {"0.9", "8.4", "9.5", "11"};
    for (const Case& c : cases) {
        script += R"({"at": )" + std::string(c.at) + R"(, "click": ")" + tabBar + c.tab + R"("},)";
        dumpsAt.push_back(c.seen);
    }
    script += R"({"at": 9, "click": "Canvas/SafeAreaPanel/TabBar/FarmTab"},)";
    script += R"({"at": 10, "click": "Canvas/SafeAreaPanel/TabBar/FarmTab"}])";
    const Ending ending = Run(folder.Path() / "data", {"--seconds", "12"}, dumpsAt, script);
    ASSERT_EQ(ending.exitCode, 0) << ending.err;

    const Json start = DumpAt(dump, "0.9");
    EXPECT_EQ(DumpedText(start, noticeText), "<not shown>");
    for (const Case& c : cases) {
        const Json seen = DumpAt(dump, c.seen);
        EXPECT_EQ(DumpedText(seen, noticeText), c.told) << c.tab;
        EXPECT_FALSE(DumpedObject(seen, "Canvas/SafeAreaPanel/---Store---")) << c.tab << " opens no screen";
        EXPECT_NE(ColorOf(start, std::string(tabBar) + "FarmTab"),
                  ColorOf(start, std::string(tabBar) + c.tab))
            << c.tab;
        EXPECT_NE(ColorOf(start, std::string(tabBar) + "FarmTab/Image"),
                  ColorOf(start, std::string(tabBar) + c.tab + "/Image"))
            << c.tab;
    }
    EXPECT_EQ(DumpedText(DumpAt(dump, "8.4"), noticeText), "<not shown>")
        << "three seconds after the last touch";

    const Json farmOpen = DumpAt(dump, "9.5");
    EXPECT_TRUE(DumpedObject(farmOpen, "Canvas/SafeAreaPanel/---Store---/FarmScreen"));
    EXPECT_EQ(DumpedText(farmOpen, noticeText), "<not shown>") << "an open tab tells nothing";
    EXPECT_FALSE(DumpedObject(farmOpen, goalPanel)) << "hidden while a screen is open";
    EXPECT_TRUE(DumpedObject(DumpAt(dump, "11"), goalPanel)) << "back once the screen is closed";
}

// After a Sun ascension the Sun screen stays open but the run's unlocker is not bought yet: the Ascend button
// is grey and a touch says why, where before the ascension it was white and opened the popup.
TEST_F(GuidanceTest, TheAscendButtonIsGreyAndSaysWhyWhileTheUnlockerIsNotBought) {
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    fs::copy_file(IDLEFARM_SAVES_DIR "/storm.json", data / "data.json");
    const std::string script = R"([
      {"at": 0.5, "click": "Canvas/Effects/PopupWindowOfflineReward(Clone)/Button2"},
      {"at": 1, "click": "Canvas/SafeAreaPanel/TabBar/SunTab"},
      {"at": 2, "click": ")" + std::string(sunAscendButton) +
                               R"("},
      {"at": 2.5, "click": "Canvas/Effects/PopupWindowSun(Clone)/Button1"},
      {"at": 6, "click": "Canvas/SafeAreaPanel/TabBar/SunTab"},
      {"at": 7, "click": ")" + std::string(sunAscendButton) +
                               R"("}])";
    const Ending ending = Run(data, {"--seconds", "8"}, {"1.9", "2.2", "6.9", "7.5"}, script);
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    ASSERT_EQ(ReadJson(report).at("ascensions").at("sun"), 1);

    const Json white = {1.0, 1.0, 1.0, 1.0};
    const Json grey = {0.392, 0.392, 0.392, 1.0};
    EXPECT_EQ(ColorOf(DumpAt(dump, "1.9"), sunAscendButton), white) << "the save's unlocker is bought";
    EXPECT_TRUE(DumpedObject(DumpAt(dump, "2.2"), "Canvas/Effects/PopupWindowSun(Clone)"));

    EXPECT_EQ(ColorOf(DumpAt(dump, "6.9"), sunAscendButton), grey);
    const Json refused = DumpAt(dump, "7.5");
    EXPECT_EQ(DumpedText(refused, noticeText),
              "The Sun ascension opens when you buy Sun ascension in the Farm shop");
    EXPECT_FALSE(DumpedObject(refused, "Canvas/Effects/PopupWindowSun(Clone)")) << "no popup opens";
}

}  // namespace
