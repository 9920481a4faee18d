#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "game/economy/NumberFormat.h"
#include "tests/engine/services/ScopedEnv.h"
#include "tests/engine/services/TempFolder.h"

// A player who picks the short notation reads every amount in it, on every screen and popup of a late game:
// headless, and in the window.

namespace {

namespace fs = std::filesystem;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::RunProgram;
using engine::ScopedEnv;
using Json = nlohmann::json;

// What is open at each dumped second of the script below.
struct Shown {
    std::string at;
    std::string what;
};

const std::vector<Shown> shownScreens{
    {"1", "the absence popup"},     {"3", "the Farm screen"},
    {"4.5", "the Sun screen"},      {"6", "the Sun popup"},
    {"8", "the Earth screen"},      {"9.5", "the Upgrades screen"},
    {"11", "the Diamond screen"},   {"12.5", "the Achievements screen"},
    {"14.5", "the settings popup"},
};

constexpr const char* screensScript = R"([
  {"at": 1.5, "click": "Canvas/Effects/PopupWindowOfflineReward(Clone)/Button2"},
  {"at": 2, "click": "Canvas/SafeAreaPanel/TabBar/FarmTab"},
  {"at": 3.5, "click": "Canvas/SafeAreaPanel/TabBar/SunTab"},
  {"at": 5, "click": "Canvas/SafeAreaPanel/---Store---/SunScreen/Scroll/CoinShop/SunAscensionRow(Clone)/Button"},
  {"at": 6.5, "click": "Canvas/Effects/PopupWindowSun(Clone)/Button2"},
  {"at": 7, "click": "Canvas/SafeAreaPanel/TabBar/EarthTab"},
  {"at": 8.5, "click": "Canvas/SafeAreaPanel/TabBar/UpgradesTab"},
  {"at": 10, "click": "Canvas/SafeAreaPanel/TabBar/DiamondTab"},
  {"at": 11.5, "click": "Canvas/SafeAreaPanel/TabBar/AchievementsTab"},
  {"at": 13, "click": "Canvas/SafeAreaPanel/TabBar/AchievementsTab"},
  {"at": 13.5, "click": "Canvas/SafeAreaPanel/SettingsButton"}
])";

// The storm's save, every screen open, with every coin far past the short scale's first names: each coin a
// different size, so that every name from K to the lettered ones can show somewhere.
void WriteLateGameSave(const fs::path& data) {
    fs::create_directories(data);
    Json save = ReadJson(IDLEFARM_SAVES_DIR "/storm.json");
    int zeros = 16;
    for (Json& coin : save.at("coinDatas")) {
        coin["amount"] = "123456789" + std::string(zeros, '0');
        zeros += 5;
    }
    // The Diamond tab keeps its unlock by the diamonds ever earned, which the storm's save leaves empty.
    for (Json& flag : save.at("flags")) {
        if (flag.at("id") == "DiamondTotalAmount") flag["achievedScore"] = "500";
    }
    std::ofstream(data / "data.json") << save.dump(1);
}

std::vector<std::string> DrawnTexts(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& command : list.at("commands")) {
        if (command.value("type", "") == "text") texts.push_back(command.at("text"));
    }
    return texts;
}

// The unit of the myriad form that the text holds, or nothing.
std::string MyriadUnitIn(const std::string& text) {
    for (std::string_view unit : Extensions::IdleExtension::Units()) {
        const std::string_view name = unit.substr(0, unit.find_last_not_of(' ') + 1);
        if (text.find(name) != std::string::npos) return std::string(name);
    }
    return "";
}

// Every dumped list of the run: no text in the myriad form, and some amount in the short one.
void ExpectShortNotationOnEveryScreen(const fs::path& list) {
    const std::regex shortAmount("[0-9]+\\.[0-9]{2}(K|M|B|T|[a-z]{2})");
    for (const Shown& shown : shownScreens) {
        const fs::path file = list.parent_path() / ("draw." + shown.at + ".json");
        const Json drawn = ReadJson(file);
        ASSERT_FALSE(drawn.is_discarded()) << shown.what << ": no list " << file;
        bool shortSeen = false;
        for (const std::string& text : DrawnTexts(drawn)) {
            EXPECT_EQ(MyriadUnitIn(text), "") << shown.what << ": " << text;
            shortSeen = shortSeen || std::regex_search(text, shortAmount);
        }
        EXPECT_TRUE(shortSeen) << shown.what << ": no amount in the short notation";
    }
}

std::vector<std::string> ScreensRun(const fs::path& folder) {
    const fs::path script = folder / "screens.json";
    std::ofstream(script) << screensScript;
    std::vector<std::string> arguments{"--seed",      "1",
                                       "--seconds",   "15",
                                       "--data-dir",  (folder / "data").string(),
                                       "--settings",  "notation=short",
                                       "--script",    script.string(),
                                       "--dump-draw", (folder / "draw.json").string()};
    for (const Shown& shown : shownScreens) arguments.insert(arguments.end(), {"--dump-draw-at", shown.at});
    return arguments;
}

TEST(ShortNotationTest, EveryScreenOfALateGameShowsItsAmountsInTheShortNotation) {
    engine::TempFolder folder;
    WriteLateGameSave(folder.Path() / "data");
    std::vector<std::string> arguments = ScreensRun(folder.Path());
    arguments.insert(arguments.begin(), "--headless");
    const Ending ending = RunProgram(arguments);
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    ExpectShortNotationOnEveryScreen(folder.Path() / "draw.json");
}

// SDL's dummy video driver unless IDLEFARM_TEST_VIDEODRIVER names another: ./farm test runs this under
// xvfb-run with the X11 one, as a player's window.
TEST(ShortNotationTest, EveryScreenOfALateGameShowsItsAmountsInTheShortNotationInTheWindow) {
    const char* driver = std::getenv("IDLEFARM_TEST_VIDEODRIVER");
    ScopedEnv video("SDL_VIDEODRIVER", driver ? driver : "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    engine::TempFolder folder;
    WriteLateGameSave(folder.Path() / "data");
    const Ending ending = RunProgram(ScreensRun(folder.Path()));
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    ExpectShortNotationOnEveryScreen(folder.Path() / "draw.json");
}

}  // namespace
