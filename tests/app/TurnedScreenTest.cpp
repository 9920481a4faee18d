#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Program.h"
#include "RunFiles.h"
#include "tests/engine/services/TempFolder.h"

// A phone turned to landscape with the Farm screen open: the interface keeps its size on the glass (the
// screen's shorter side is 1080 reference units, as a portrait phone's width), and the open screen shrinks to
// the room between the tab bar and the coin bar, its list with it, instead of running off the top.
namespace {

namespace fs = std::filesystem;
using app::testing::DumpedObject;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::RunProgram;
using Json = nlohmann::json;

constexpr const char* panel = "Canvas/SafeAreaPanel/";

// The rectangle of the shown object at `path` in screen pixels: {x, y, width, height}.
Json RectOf(const Json& dump, const std::string& path) {
    if (auto found = DumpedObject(dump, path)) return found->at("rect");
    ADD_FAILURE() << path << " is not shown";
    return {{"x", 0}, {"y", 0}, {"width", 0}, {"height", 0}};
}

double Top(const Json& rect) {
    return rect["y"].get<double>() + rect["height"].get<double>();
}

TEST(TurnedScreen, TheOpenShopScreenFitsBetweenTheBarsInEitherOrientation) {
    engine::TempFolder folder;
    const fs::path script = folder.Path() / "turn.json";
    std::ofstream(script) << R"([{"at": 1, "click": "Canvas/SafeAreaPanel/TabBar/FarmTab"},
                                 {"at": 3, "screen": [1920, 1080]},
                                 {"at": 5, "screen": [1080, 1920]}])";
    const fs::path dump = folder.Path() / "ui.json";
    const Ending ending =
        RunProgram({"--headless", "--seconds", "7", "--seed", "1", "--script", script.string(), "--data-dir",
                    (folder.Path() / "data").string(), "--dump-ui", dump.string(), "--dump-ui-at", "2.5",
                    "--dump-ui-at", "4.5"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    struct Case {
        const char* at;
        double width, height;  // the screen
        double screenHeight;   // the Farm screen's, in pixels
    };
    const Case cases[] = {{"2.5", 1080, 1920, 1000}, {"4.5", 1920, 1080, 1080 - 464}, {"", 1080, 1920, 1000}};
    for (const Case& shown : cases) {
        SCOPED_TRACE(std::string("at ") + (*shown.at ? shown.at : "the end"));
        const Json ui =
            *shown.at ? ReadJson(folder.Path() / ("ui." + std::string(shown.at) + ".json")) : ReadJson(dump);
        ASSERT_TRUE(ui.is_object());
        const Json farm = RectOf(ui, std::string(panel) + "---Store---/FarmScreen");
        const Json scroll = RectOf(ui, std::string(panel) + "---Store---/FarmScreen/Scroll");
        const Json levelUpAll = RectOf(ui, std::string(panel) + "---Store---/FarmScreen/LevelUpAll");
        const Json coins = RectOf(ui, std::string(panel) + "Coins");
        const Json tabs = RectOf(ui, std::string(panel) + "TabBar");
        EXPECT_NEAR(farm["height"].get<double>(), shown.screenHeight, 1);
        EXPECT_NEAR(farm["width"].get<double>(), shown.width, 1);
        EXPECT_GE(farm["y"].get<double>(), Top(tabs) - 1);
        EXPECT_LE(Top(farm), coins["y"].get<double>() + 1);
        EXPECT_LE(Top(coins), shown.height + 1);
        EXPECT_GE(scroll["y"].get<double>(), Top(levelUpAll) - 1);  // the list stops above the button
        EXPECT_LE(Top(scroll), Top(farm) + 1);
    }
}

}  // namespace
