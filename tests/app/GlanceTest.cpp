#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "tests/engine/services/TempFolder.h"

// What the Farm screen tells at a glance, besides the amounts: how fast the main coin rises, how long the
// price boost still runs, and whether automation is buying.

namespace {

using app::testing::DumpAt;
using app::testing::DumpedObject;
using app::testing::DumpedText;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::RunProgram;
using Json = nlohmann::json;

constexpr const char* riseText = "Canvas/SafeAreaPanel/Coins/RedCoinDisplay/Rise";
constexpr const char* boostTime = "Canvas/SafeAreaPanel/Coins/BoostTime";
constexpr const char* automationMark = "Canvas/SafeAreaPanel/Coins/Automation/Mark";

// A new game's harvester sells Red from the first seconds: no rise is known before two whole seconds, and
// then it is a positive amount a second.
TEST(GlanceTest, TheMainCoinShowsItsRisePerSecondOnceKnown) {
    engine::TempFolder folder;
    const auto dump = folder.Path() / "ui.json";
    const Ending ending =
        RunProgram({"--headless", "--seed", "1", "--data-dir", (folder.Path() / "data").string(), "--seconds",
                    "20", "--dump-ui", dump.string(), "--dump-ui-at", "0.5"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;

    EXPECT_EQ(DumpedText(DumpAt(dump, "0.5"), riseText), "");
    const std::string rise = DumpedText(ReadJson(dump), riseText);
    ASSERT_GE(rise.size(), 4u) << rise;
    EXPECT_EQ(rise.front(), '+') << rise;
    EXPECT_EQ(rise.substr(rise.size() - 2), "/s") << rise;
    EXPECT_NE(rise, "+0/s");
}

// With every coin unlocked the coin bar stacks each icon above its amount, which then takes the line the
// rise would be on: the rise stays empty rather than written over the amount.
TEST(GlanceTest, AStackedCounterShowsNoRiseOverItsAmount) {
    engine::TempFolder folder;
    const auto data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(IDLEFARM_SAVES_DIR "/storm.json", data / "data.json");
    const auto dump = folder.Path() / "ui.json";
    const Ending ending = RunProgram({"--headless", "--seed", "1", "--data-dir", data.string(), "--seconds",
                                      "10", "--dump-ui", dump.string()});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    EXPECT_EQ(DumpedText(ReadJson(dump), riseText), "");
}

// The price boost's time left shows on the coin bar while the boost runs (two hours from the ad at 5 s),
// and nothing shows there without it.
TEST(GlanceTest, TheCoinBarCountsDownThePriceBoostWhileItRuns) {
    struct Case {
        std::string name;
        std::vector<std::string> script;
        std::string pattern;
    };
    const std::vector<Case> cases{
        {"no boost", {}, ""},
        {"boost", {"--script", IDLEFARM_SCRIPTS_DIR "/price-boost.json"}, "01:59:[0-5][0-9]"},
    };
    for (const Case& c : cases) {
        engine::TempFolder folder;
        const auto dump = folder.Path() / "ui.json";
        std::vector<std::string> arguments{"--headless", "--dev",      "--seed",
                                           "1",          "--data-dir", (folder.Path() / "data").string(),
                                           "--seconds",  "26",         "--ad-failure-rate",
                                           "0",          "--dump-ui",  dump.string()};
        arguments.insert(arguments.end(), c.script.begin(), c.script.end());
        const Ending ending = RunProgram(arguments);
        ASSERT_EQ(ending.exitCode, 0) << c.name << ": " << ending.err;
        const std::string shown = DumpedText(ReadJson(dump), boostTime);
        EXPECT_TRUE(std::regex_match(shown, std::regex(c.pattern))) << c.name << ": " << shown;
    }
}

// A new game has no automation: no mark. The storm's save has every group's switch on: the mark shows once
// the cycle runs, hides while the focus is away (the cycle is held once its pass ends) and shows again when
// it comes back.
TEST(GlanceTest, TheCoinBarMarksAutomationWhileItBuys) {
    struct Case {
        std::string name;
        bool automationUnlocked;
        std::vector<std::pair<std::string, bool>> shownAt;
    };
    const std::vector<Case> cases{
        {"new game", false, {{"4", false}, {"14", false}}},
        {"automation unlocked", true, {{"0.5", false}, {"4", true}, {"12", false}, {"16", true}}},
    };
    for (const Case& c : cases) {
        engine::TempFolder folder;
        const auto data = folder.Path() / "data";
        if (c.automationUnlocked) {
            std::filesystem::create_directories(data);
            std::filesystem::copy_file(IDLEFARM_SAVES_DIR "/storm.json", data / "data.json");
        }
        const auto script = folder.Path() / "focus.json";
        std::ofstream(script)
            << R"([{"at": 5, "window": "focus-lost"}, {"at": 14, "window": "focus-gained"}])";
        const auto dump = folder.Path() / "ui.json";
        std::vector<std::string> arguments{"--headless",    "--seed",    "1",          "--data-dir",
                                           data.string(),   "--seconds", "17",         "--script",
                                           script.string(), "--dump-ui", dump.string()};
        for (const auto& [at, shown] : c.shownAt) arguments.insert(arguments.end(), {"--dump-ui-at", at});
        const Ending ending = RunProgram(arguments);
        ASSERT_EQ(ending.exitCode, 0) << c.name << ": " << ending.err;
        for (const auto& [at, shown] : c.shownAt) {
            EXPECT_EQ(DumpedObject(DumpAt(dump, at), automationMark).has_value(), shown)
                << c.name << " at " << at;
        }
    }
}

}  // namespace
