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

// The shops' buy amount toggle as a player meets it: the rows' prices and levels under each choice, the
// purchases they make, and a buy button held down.
namespace {

namespace fs = std::filesystem;
using app::testing::DumpedObject;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::RunProgram;
using app::testing::SavedCoins;
using Json = nlohmann::json;

const std::string farmTab = "Canvas/SafeAreaPanel/TabBar/FarmTab";
const std::string farm = "Canvas/SafeAreaPanel/---Store---/FarmScreen/";
const std::string toggle = farm + "BuyAmount/";
// Carrot's yield (100 Red, then 20 % more a level, to level 9), speed and price rows on the Red tab.
const std::string yieldButton = farm + "Scroll/CoinShop/AmountRow(Clone)/Button";
const std::string priceButton = farm + "Scroll/CoinShop/PriceRow(Clone)/Button";
const Json white = {1.0, 1.0, 1.0, 1.0};
const Json grey = {0.392, 0.392, 0.392, 1.0};

// Store levels by store id, written into a new game's save.
using Levels = std::map<std::string, std::string>;

struct Played {
    Json save;
    Json report;
    std::map<std::string, Json> dumps;

    // The shown object's field at the dump of `at`.
    Json At(const std::string& at, const std::string& path, const std::string& field) const {
        const auto object = DumpedObject(dumps.at(at), path);
        return object ? object->at(field) : Json();
    }
    std::string Level(const std::string& id) const {
        for (const Json& flag : save.at("flags")) {
            if (flag.at("id") == id) return flag.at("scoreToString");
        }
        return "";
    }
    std::string Red() const { return SavedCoins(save).at("Red"); }
    // What the run spent of `start` Red, whatever the harvester sold meanwhile.
    long long RedSpent(long long start) const {
        return start + std::stoll(report.at("totalAmounts").at("Red").get<std::string>()) - std::stoll(Red());
    }
};

std::string Click(const std::string& at, const std::string& path) {
    return R"({"at": )" + at + R"(, "click": ")" + path + R"("})";
}

class BuyAmountTest : public ::testing::Test {
protected:
    // A run of `steps` for `seconds` from a new game's save with `levels` and `red` Red coins, its save time
    // ahead so that no absence is paid.
    Played Play(const std::string& name, const Levels& levels, const std::string& red,
                const std::vector<std::string>& steps, int seconds, const std::vector<std::string>& dumpAt) {
        const fs::path data = folder.Path() / name / "data";
        WriteSave(levels, red, data);
        const fs::path script = folder.Path() / name / "script.json";
        std::string joined;
        for (const std::string& step : steps) joined += (joined.empty() ? "" : ", ") + step;
        std::ofstream(script) << "[" << joined << "]";
        const fs::path dump = folder.Path() / name / "ui.json";
        const fs::path report = folder.Path() / name / "report.json";
        std::vector<std::string> arguments = {
            "--headless",   "--seconds", std::to_string(seconds), "--seed",    "1",           "--data-dir",
            data.string(),  "--script",  script.string(),         "--dump-ui", dump.string(), "--report",
            report.string()};
        for (const std::string& at : dumpAt) arguments.insert(arguments.end(), {"--dump-ui-at", at});
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, 0) << ending.err;
        Played run{ReadJson(data / "data.json"), ReadJson(report), {}};
        for (const std::string& at : dumpAt)
            run.dumps[at] = ReadJson(folder.Path() / name / ("ui." + at + ".json"));
        return run;
    }

private:
    void WriteSave(const Levels& levels, const std::string& red, const fs::path& data) {
        Json save = NewGame();
        for (Json& flag : save.at("flags")) {
            const auto level = levels.find(flag.at("id"));
            if (level != levels.end()) flag["scoreToString"] = level->second;
        }
        for (Json& coin : save.at("coinDatas")) {
            if (coin.at("type") == 2) coin["amount"] = red;
        }
        save["savedTime"] = "2200/01/01 00:00:00";
        fs::create_directories(data);
        std::ofstream(data / "data.json") << save.dump();
    }

    Json NewGame() {
        const fs::path data = folder.Path() / "new-game";
        if (!fs::exists(data / "data.json")) {
            const Ending ending = RunProgram({"--headless", "--seconds", "1", "--data-dir", data.string()});
            EXPECT_EQ(ending.exitCode, 0) << ending.err;
        }
        return ReadJson(data / "data.json");
    }

    engine::TempFolder folder;
};

// Yield at level 7 of 9: x1 shows the next level as always; x10 buys the two levels left, 358 + 429 Red.
TEST_F(BuyAmountTest, TenLevelsAtTheMaximumBuyWhatIsLeftInOneTap) {
    const Played run =
        Play("cap", {{"CarrotAmount", "7"}}, "1000000",
             {Click("1", farmTab), Click("2", toggle + "x10"), Click("3", yieldButton)}, 4, {"1.5", "2.5"});
    EXPECT_EQ(run.At("1.5", yieldButton + "/Cost", "text"), "<sprite=2>358");
    EXPECT_EQ(run.At("1.5", yieldButton + "/Text", "text"), "Lv.7/9");
    EXPECT_EQ(run.At("1.5", toggle + "x1", "color"), white);
    EXPECT_EQ(run.At("1.5", toggle + "x10", "color"), grey);

    EXPECT_EQ(run.At("2.5", yieldButton + "/Cost", "text"), "<sprite=2>787");
    EXPECT_EQ(run.At("2.5", yieldButton + "/Text", "text"), "+2 Lv.9/9");
    EXPECT_EQ(run.At("2.5", toggle + "x1", "color"), grey);
    EXPECT_EQ(run.At("2.5", toggle + "x10", "color"), white);
    EXPECT_EQ(run.At("2.5", priceButton + "/Text", "text"), "+10 Lv.10/30") << "every row follows the toggle";

    EXPECT_EQ(run.Level("CarrotAmount"), "9");
    EXPECT_EQ(run.RedSpent(1000000), 787) << "the summed price";
}

// 700 Red at yield level 0 pays for 100 + 120 + 144 + 172 = 536 but not the fifth level (207): x10 is dark
// and refused whole; Max shows and buys the four.
TEST_F(BuyAmountTest, TooLittleForTenIsRefusedWholeAndMaxBuysWhatThePurseAllows) {
    const Played run = Play("short", {}, "700",
                            {Click("1", farmTab), Click("2", toggle + "x10"), Click("3", yieldButton),
                             Click("4", toggle + "Max"), Click("5", yieldButton)},
                            6, {"3.5", "4.5", "5.5"});
    EXPECT_EQ(run.At("3.5", yieldButton, "color"), grey);
    EXPECT_EQ(run.At("3.5", yieldButton + "/Text", "text"), "+9 Lv.9/9") << "x10 from 0 of 9 buys nine";

    EXPECT_EQ(run.At("4.5", yieldButton, "color"), white);
    EXPECT_EQ(run.At("4.5", yieldButton + "/Cost", "text"), "<sprite=2>536");
    EXPECT_EQ(run.At("4.5", yieldButton + "/Text", "text"), "+4 Lv.4/9");

    // Spent to 164, Max shows the next level, which it cannot pay.
    EXPECT_EQ(run.At("5.5", yieldButton, "color"), grey);
    EXPECT_EQ(run.At("5.5", yieldButton + "/Cost", "text"), "<sprite=2>207");
    EXPECT_EQ(run.At("5.5", yieldButton + "/Text", "text"), "+1 Lv.5/9");
    EXPECT_EQ(run.Level("CarrotAmount"), "4");
    EXPECT_EQ(run.RedSpent(700), 536);
}

// A tap buys one level; a finger held on the button buys again from 0.4 s on, every 0.1 s, and its lifting
// buys nothing more: held 1.45 s it buys at 0.4, 0.5, ... 1.4 s, eleven levels.
TEST_F(BuyAmountTest, AHeldButtonBuysAgainAndAgainUntilReleased) {
    const Played tapped = Play("tap", {}, "1000000", {Click("1", farmTab), Click("2", priceButton)}, 3, {});
    EXPECT_EQ(tapped.Level("CarrotPrice"), "1");
    // The price row's button is centred at (894, 600) on a 1080 x 1920 screen, as the dump places it.
    const Played held =
        Play("held", {}, "1000000", {Click("1", farmTab), R"({"at": 2, "touch": [894, 600], "for": 1.45})"}, 4,
             {"1.5"});
    EXPECT_EQ(held.At("1.5", priceButton, "rect"),
              (Json{{"x", 756.0}, {"y", 530.0}, {"width", 276.0}, {"height", 140.0}}))
        << "where the touch is held";
    EXPECT_EQ(held.Level("CarrotPrice"), "11");
}

}  // namespace
