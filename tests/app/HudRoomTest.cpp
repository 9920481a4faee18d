#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "tests/engine/services/TempFolder.h"

// What the head-up display leaves of the screen: the sale texts stay few and between the coin bar and the tab
// bar, and the coin bar shows the unlocked currencies side by side, in at most two rows.
namespace {

namespace fs = std::filesystem;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::RunProgram;
using Json = nlohmann::json;

struct Box {
    double left, bottom, right, top;
};

Box BoxOf(const Json& rect) {
    const double x = rect.at("x").get<double>();
    const double y = rect.at("y").get<double>();
    return {x, y, x + rect.at("width").get<double>(), y + rect.at("height").get<double>()};
}

Box BoxOfArea(const Json& area) {
    const double x = area[0].get<double>();
    const double y = area[1].get<double>();
    return {x, y, x + area[2].get<double>(), y + area[3].get<double>()};
}

// A quad's box from its centre and size.
Box BoxOfQuad(const Json& quad) {
    const double x = quad.at("center")[0].get<double>();
    const double y = quad.at("center")[1].get<double>();
    const double halfWidth = quad.at("size")[0].get<double>() / 2;
    const double halfHeight = quad.at("size")[1].get<double>() / 2;
    return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
}

const Json* FindNode(const Json& node, const std::string& path) {
    if (node.value("path", "") == path) return &node;
    if (!node.contains("children")) return nullptr;
    for (const Json& child : node.at("children")) {
        if (const Json* found = FindNode(child, path)) return found;
    }
    return nullptr;
}

const Json& NodeAt(const Json& ui, const std::string& path) {
    for (const Json& root : ui.at("objects")) {
        if (const Json* found = FindNode(root, path)) return *found;
    }
    ADD_FAILURE() << "no " << path << " in the interface";
    static const Json none = Json::object();
    return none;
}

class HudRoomTest : public ::testing::Test {
protected:
    engine::TempFolder folder;
};

// The field save keeps about 300 plants under the harvester and a finger: a flood of sales of five coins.
// Every sale text and its coin icon, at each moment, lie inside the screen, below the coin bar and above the
// tab bar, and a dozen at most are up at once.
TEST_F(HudRoomTest, SaleTextsStayFewAndBetweenTheBarsInAFloodOfSales) {
    for (const std::string screen : {"1080x1920", "540x960"}) {
        const fs::path data = folder.Path() / screen;
        fs::create_directories(data);
        fs::copy_file(IDLEFARM_SAVES_DIR "/field.json", data / "data.json");
        const fs::path draw = folder.Path() / ("draw-" + screen + ".json");
        const fs::path ui = folder.Path() / ("ui-" + screen + ".json");
        const Ending ending =
            RunProgram({"--headless", "--seconds", "14", "--autoplay", "harvest", "--seed", "1", "--screen",
                        screen, "--data-dir", data.string(), "--dump-ui", ui.string(), "--dump-draw",
                        draw.string(), "--dump-draw-at", "11", "--dump-draw-at", "12.5"});
        ASSERT_EQ(ending.exitCode, 0) << ending.err;
        const Json shown = ReadJson(ui);
        const Box coinBar = BoxOf(NodeAt(shown, "Canvas/SafeAreaPanel/Coins").at("rect"));
        const Box tabBar = BoxOf(NodeAt(shown, "Canvas/SafeAreaPanel/TabBar").at("rect"));
        for (const std::string& name :
             {"draw-" + screen + ".11.json", "draw-" + screen + ".12.5.json", "draw-" + screen + ".json"}) {
            const Json drawn = ReadJson(folder.Path() / name);
            ASSERT_TRUE(drawn.is_object()) << name;
            const double width = drawn.at("screen")[0].get<double>();
            const int field = drawn.at("interfaceFrom").get<int>();
            int texts = 0;
            for (int i = 0; i < field; ++i) {
                const Json& command = drawn.at("commands")[i];
                const bool icon =
                    command.at("type") == "quad" && command.value("sprite", "").starts_with("coin_");
                if (command.at("type") != "text" && !icon) continue;
                texts += icon ? 0 : 1;
                const Box box = icon ? BoxOfQuad(command) : BoxOfArea(command.at("area"));
                EXPECT_GE(box.left, -0.5) << name << command;
                EXPECT_LE(box.right, width + 0.5) << name << command;
                EXPECT_GE(box.bottom, tabBar.top - 0.5) << name << command;
                EXPECT_LE(box.top, coinBar.bottom + 0.5) << name << command;
            }
            EXPECT_GT(texts, 0) << name;
            EXPECT_LE(texts, 12) << name;
        }
    }
}

// A save of the coins' unlocks, made from a new game's: the currencies named are unlocked, the others locked,
// and each holds an amount as long as the display form gets ("1234.56億").
void SaveWithUnlocks(const fs::path& data, const std::set<int>& unlocked) {
    Json save = ReadJson(data / "data.json");
    for (Json& coin : save.at("coinDatas")) {
        coin["unlock"] = unlocked.contains(coin.at("type").get<int>());
        coin["amount"] = "123456789012";
    }
    std::ofstream(data / "data.json") << save.dump();
}

// After an ascension only Red, Diamond and Sun are open, and with all ten open the bar is full: either way
// the shown counters sit side by side from the bar's left in the children's order, with no gap where a
// locked one would be, in two rows at most, all inside the bar, and each long amount fits its counter.
TEST_F(HudRoomTest, TheCoinBarShowsTheUnlockedCoinsSideBySideInTwoRowsAtMost) {
    const std::vector<std::string> all = {"Red",   "Diamond", "Green",   "Yellow", "Purple",
                                          "White", "Sun",     "Rainbow", "Black",  "Earth"};
    const struct {
        std::set<int> unlocked;  // coin types by number: 2 Red, 8 Diamond, 6 Sun
        std::vector<std::string> shown;
    } cases[] = {
        {{2, 8, 6}, {"Red", "Diamond", "Sun"}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, all},
    };
    for (const auto& c : cases) {
        const fs::path data = folder.Path() / std::to_string(c.shown.size());
        ASSERT_EQ(RunProgram({"--headless", "--seconds", "1", "--data-dir", data.string()}).exitCode, 0);
        SaveWithUnlocks(data, c.unlocked);
        const fs::path ui = folder.Path() / ("ui-" + std::to_string(c.shown.size()) + ".json");
        const fs::path draw = folder.Path() / ("draw-" + std::to_string(c.shown.size()) + ".json");
        const Ending ending =
            RunProgram({"--headless", "--seconds", "2", "--seed", "1", "--data-dir", data.string(),
                        "--dump-ui", ui.string(), "--dump-draw", draw.string()});
        ASSERT_EQ(ending.exitCode, 0) << ending.err;
        const Json drawn = ReadJson(draw);
        int amounts = 0;
        for (const Json& command : drawn.at("commands")) {
            if (command.at("type") != "text" || !command.at("text").get<std::string>().ends_with("億"))
                continue;
            ++amounts;
            const Box area = BoxOfArea(command.at("area"));
            EXPECT_LE(command.at("origin")[0].get<double>() + command.at("width").get<double>(),
                      area.right + 0.5)
                << command;
        }
        EXPECT_EQ(amounts, static_cast<int>(c.shown.size()));
        const Json dumped = ReadJson(ui);
        const Box bar = BoxOf(NodeAt(dumped, "Canvas/SafeAreaPanel/Coins").at("rect"));
        std::vector<Box> counters;
        for (const std::string& coin : all) {
            const Json& node = NodeAt(dumped, "Canvas/SafeAreaPanel/Coins/" + coin + "CoinDisplay");
            const bool visible = node.value("imageEnabled", false);
            const bool expected = std::find(c.shown.begin(), c.shown.end(), coin) != c.shown.end();
            EXPECT_EQ(visible, expected) << coin;
            if (visible) counters.push_back(BoxOf(node.at("rect")));
        }
        std::set<double> rows;
        for (std::size_t i = 0; i < counters.size(); ++i) {
            const Box& counter = counters[i];
            rows.insert(counter.top);
            EXPECT_GE(counter.left, bar.left) << c.shown[i];
            EXPECT_LE(counter.right, bar.right) << c.shown[i];
            EXPECT_GE(counter.bottom, bar.bottom) << c.shown[i];
            EXPECT_LE(counter.top, bar.top) << c.shown[i];
            const bool startsRow = i == 0 || counters[i - 1].top != counter.top;
            if (startsRow) {
                EXPECT_LE(counter.left, bar.left + 20) << c.shown[i] << " starts its row";
            } else {
                EXPECT_NEAR(counter.left, counters[i - 1].right, 20)
                    << c.shown[i] << " follows its neighbour";
            }
        }
        EXPECT_LE(rows.size(), 2u);
    }
}

}  // namespace
