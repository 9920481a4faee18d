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
    const auto ending = RunProgram({"--headless", "--seconds", "154", "--autoplay", "harvest", "--script",
                                    IDLEFARM_SCRIPTS_DIR "/first-minutes.json", "--data-dir",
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

}  // namespace
