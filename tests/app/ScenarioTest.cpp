#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Program.h"
#include "engine/math/BigInteger.h"
#include "game/economy/IdleExtension.h"
#include "tests/engine/services/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app::testing::RunProgram;
using Json = nlohmann::json;

constexpr const char* farmShop = "Canvas/SafeAreaPanel/---Store---/FarmScreen/Scroll/CoinShop/";

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

// The dumped object at this path, searched from every root.
std::optional<Json> Find(const Json& node, const std::string& path) {
    if (node.value("path", "") == path) return node;
    for (const Json& child : node.value("children", Json::array())) {
        if (auto found = Find(child, path)) return found;
    }
    return std::nullopt;
}

std::string TextAt(const Json& dump, const std::string& path) {
    for (const Json& root : dump.at("objects")) {
        if (auto found = Find(root, path)) return found->value("text", "<no text>");
    }
    return "<not shown>";
}

// The dump of the frame at `seconds`, written beside the final one.
Json DumpAt(const fs::path& dump, const std::string& seconds) {
    return ReadJson(dump.parent_path() / (dump.stem().string() + "." + seconds + ".json"));
}

bool IsShown(const Json& dump, const std::string& path) {
    for (const Json& root : dump.at("objects")) {
        if (Find(root, path)) return true;
    }
    return false;
}

// A shown amount in myriad units ("1.02万") as a number.
double MyriadValue(const std::string& shown) {
    const double value = std::stod(shown);
    if (shown.find("億") != std::string::npos) return value * 1e8;
    if (shown.find("万") != std::string::npos) return value * 1e4;
    return value;
}

std::string Shown(const Json& report, const char* coin) {
    const std::string amount = report.at("coins").at(coin).at("amount");
    return Extensions::IdleExtension::HumanReadableString(*engine::BigInteger::Parse(amount), true);
}

// A new game played through the interface as a player would in the first two and a half minutes, while the
// finger harvests: the Farm screen opened, Carrot levels bought through their rows, an achievement tier
// claimed on the achievement screen, and the Green currency bought once the Carrot sales have paid for it.
// The next Red crop unlocks on the way, by the Carrots sold.
TEST(ScenarioTest, TheFirstMinutesThroughTheInterface) {
    engine::TempFolder folder;
    const fs::path dump = folder.Path() / "ui.json";
    const fs::path report = folder.Path() / "report.json";
    const auto ending = RunProgram({"--headless", "--seconds", "154", "--seed", "1", "--autoplay", "harvest",
                                    "--script", IDLEFARM_SCRIPTS_DIR "/first-minutes.json", "--data-dir",
                                    (folder.Path() / "data").string(), "--dump-ui", dump.string(), "--report",
                                    report.string()});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const Json ui = ReadJson(dump);
    const Json summary = ReadJson(report);
    const Json& levels = summary.at("levels");

    for (const auto& [row, store, maxLevel] : {std::tuple{"AmountRow(Clone)", "CarrotAmount", 9},
                                               std::tuple{"ChanceRow(Clone)", "CarrotChance", 10},
                                               std::tuple{"PriceRow(Clone)", "CarrotPrice", 30}}) {
        ASSERT_TRUE(levels.contains(store)) << store << " was bought through its row";
        EXPECT_EQ(TextAt(ui, std::string(farmShop) + row + "/Button/Text"),
                  "Lv." + std::to_string(levels.at(store).get<int>()) + "/" + std::to_string(maxLevel));
    }
    EXPECT_EQ(TextAt(ui, std::string(farmShop) + "AmountRow(Clone)[1]/Title"), "Red berry yield")
        << "the next crop's rows are shown once the Carrot sales unlock it";

    EXPECT_EQ(levels.value("GreenCoinUnlock", 0), 1);
    EXPECT_TRUE(summary.at("coins").at("Green").at("unlock").get<bool>());
    EXPECT_EQ(TextAt(ui, std::string(farmShop) + "StoreRow(Clone)/Description"), "Done");
    EXPECT_EQ(TextAt(ui, std::string(farmShop) + "StoreRow(Clone)/Button"), "<not shown>");

    EXPECT_EQ(summary.at("coins").at("Diamond").at("amount"), "5") << "the first Carrot tier pays 5 diamonds";
    for (const char* coin : {"Red", "Green", "Diamond"}) {
        EXPECT_EQ(TextAt(ui, std::string("Canvas/SafeAreaPanel/Coins/") + coin + "CoinDisplay/Amount"),
                  Shown(summary, coin))
            << coin;
    }
}

constexpr const char* diamondShop = "Canvas/SafeAreaPanel/---Store---/DiamondScreen/Scroll/CoinShop/";
constexpr const char* redAmount = "Canvas/SafeAreaPanel/Coins/RedCoinDisplay/Amount";

// The rewards of the Diamond screen and the daily button, played through the interface with every ad
// loading: diamonds from the developer key, an hour of idle earnings bought with 30 of them, the diamond ad
// and the price boost watched through their confirm popups, then the daily reward, offered once the Carrot
// sales reach its flag (about 105 s in; the button shows at the next minute's check).
TEST(ScenarioTest, TheDiamondScreenAndTheDailyRewardPayThroughTheirPopups) {
    engine::TempFolder folder;
    const fs::path dump = folder.Path() / "ui.json";
    const fs::path report = folder.Path() / "report.json";
    const auto ending = RunProgram({"--headless",
                                    "--dev",
                                    "--seconds",
                                    "201",
                                    "--seed",
                                    "1",
                                    "--autoplay",
                                    "harvest",
                                    "--ad-failure-rate",
                                    "0",
                                    "--script",
                                    IDLEFARM_SCRIPTS_DIR "/diamond-screen.json",
                                    "--data-dir",
                                    (folder.Path() / "data").string(),
                                    "--report",
                                    report.string(),
                                    "--dump-ui",
                                    dump.string(),
                                    "--dump-ui-at",
                                    "4.9",
                                    "--dump-ui-at",
                                    "5.1",
                                    "--dump-ui-at",
                                    "12",
                                    "--dump-ui-at",
                                    "48",
                                    "--dump-ui-at",
                                    "181.5"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const Json summary = ReadJson(report);

    const double before = MyriadValue(TextAt(DumpAt(dump, "4.9"), redAmount));
    const double after = MyriadValue(TextAt(DumpAt(dump, "5.1"), redAmount));
    EXPECT_GT(after, 4 * before) << "an hour of the field's earnings, bought at 5 s, is worth far more than "
                                    "the coins of a new game";

    EXPECT_EQ(TextAt(DumpAt(dump, "12"), "AdOverlay/Countdown"), "Reward in 11 s")
        << "the diamond ad of 15 s, confirmed at 8 s, plays in front of everything";
    EXPECT_EQ(TextAt(DumpAt(dump, "48"), std::string(diamondShop) + "PermaPriceBoost/Time"), "01:59:55")
        << "the boost of 2 hours, paid as the ad ends at 43 s, counts down on its row";
    EXPECT_EQ(TextAt(DumpAt(dump, "181.5"), "Canvas/Effects/PopupWindowDailyConfirm(Clone)/Text2"),
              "Watch an ad to earn 30 diamonds today!");
    EXPECT_FALSE(IsShown(ReadJson(dump), "Canvas/SafeAreaPanel/DailyButton")) << "taken for today";

    for (const char* kind : {"Diamond", "Price", "Daily"}) {
        const Json& ad = summary.at("ads").at(kind);
        EXPECT_EQ(ad.at("shown"), 1) << kind;
        EXPECT_EQ(ad.at("earned"), 1) << kind;
    }
    EXPECT_EQ(summary.at("coins").at("Diamond").at("amount"), "110")
        << "100 from the key, less 30 for the hour, 10 from the diamond ad and 30 from the daily one";
}

}  // namespace
