#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <regex>
#include <string>

#include "Program.h"
#include "tests/engine/services/TempFolder.h"

// What every frame of the game must draw, whatever the art: checked on the draw list of a headless run that
// harvests (so sale texts float on the field), at a small phone's 540 x 960 and at the reference 1080 x 1920.
namespace {

namespace fs = std::filesystem;
using app::testing::Ending;
using app::testing::RunProgram;
using Json = nlohmann::json;

struct Area {
    double x, y, width, height;
};

Area AreaOf(const Json& rect) {
    return {rect[0].get<double>(), rect[1].get<double>(), rect[2].get<double>(), rect[3].get<double>()};
}

class DrawListChecks : public ::testing::Test {
protected:
    Json DrawnAt(const std::string& screen) {
        const fs::path list = folder.Path() / ("draw-" + screen + ".json");
        const Ending ending = RunProgram({"--headless", "--seconds", "20", "--autoplay", "harvest", "--seed",
                                          "3", "--screen", screen, "--data-dir",
                                          (folder.Path() / screen).string(), "--dump-draw", list.string()});
        EXPECT_EQ(ending.exitCode, 0) << ending.err;
        std::ifstream in(list);
        return Json::parse(in, nullptr, false);
    }

    Json DrawnAfter(int seconds) {
        const std::string name = "after-" + std::to_string(seconds);
        const fs::path list = folder.Path() / (name + ".json");
        const Ending ending =
            RunProgram({"--headless", "--seconds", std::to_string(seconds), "--seed", "3", "--data-dir",
                        (folder.Path() / name).string(), "--dump-draw", list.string()});
        EXPECT_EQ(ending.exitCode, 0) << ending.err;
        std::ifstream in(list);
        return Json::parse(in, nullptr, false);
    }

    // The one picture of the harvester in a draw list, if it is there once.
    static std::optional<Json> HarvesterIn(const Json& drawn) {
        std::optional<Json> found;
        int count = 0;
        for (const Json& command : drawn["commands"]) {
            if (command["type"] != "quad" || command["sprite"] != "harvester") continue;
            found = command;
            ++count;
        }
        EXPECT_EQ(count, 1);
        return count == 1 ? found : std::nullopt;
    }

    engine::TempFolder folder;
};

TEST_F(DrawListChecks, TextsAreReadableAndStayInTheirRectanglesWithIconsOnTheBaseline) {
    const Json drawn = DrawnAt("540x960");
    ASSERT_TRUE(drawn.is_object());
    int texts = 0;
    bool clipped = false;
    for (const Json& command : drawn["commands"]) {
        if (command["type"] == "clip") clipped = !command["rect"].is_null();
        if (command["type"] == "quad" && command.contains("baseline")) {
            const double bottom = command["center"][1].get<double>() - command["size"][1].get<double>() / 2;
            EXPECT_NEAR(bottom, command["baseline"].get<double>(), 1) << command;
        }
        if (command["type"] != "text") continue;
        ++texts;
        EXPECT_GE(command["lineHeight"].get<double>(), 14) << command;
        if (clipped) continue;
        const Area area = AreaOf(command["area"]);
        const double left = command["origin"][0].get<double>();
        EXPECT_GE(left, area.x - 0.5) << command;
        EXPECT_LE(left + command["width"].get<double>(), area.x + area.width + 0.5) << command;
    }
    EXPECT_GT(texts, 0);  // the sale texts at least
}

// Interface pictures are drawn at most 1.1 times their pixels on the largest screen, so none looks blurred;
// a nine-slice panel stretches its middle, never its borders.
TEST_F(DrawListChecks, NoInterfacePictureIsBlownUp) {
    const Json drawn = DrawnAt("1080x1920");
    ASSERT_TRUE(drawn.is_object());
    const Json& commands = drawn["commands"];
    for (std::size_t i = drawn["interfaceFrom"].get<std::size_t>(); i < commands.size(); ++i) {
        const Json& command = commands[i];
        if (command["type"] == "nineSlice") {
            EXPECT_LE(command["borderScale"].get<double>(), 1.1) << command;
        }
        if (command["type"] != "quad") continue;
        EXPECT_LE(command["size"][0].get<double>(), 1.1 * command["source"][0].get<double>()) << command;
        EXPECT_LE(command["size"][1].get<double>(), 1.1 * command["source"][1].get<double>()) << command;
    }
}

// Amounts read in myriad units: after the developer key Q (50,000 of every currency) the HUD shows them as
// "5.10万", never as five digits.
TEST_F(DrawListChecks, TheHudShowsAmountsInMyriadUnits) {
    const fs::path script = folder.Path() / "coins.json";
    std::ofstream(script) << R"([{"at": 1, "key": "Q"}])";
    const fs::path list = folder.Path() / "draw-coins.json";
    const Ending ending =
        RunProgram({"--headless", "--dev", "--seconds", "2", "--seed", "3", "--script", script.string(),
                    "--data-dir", (folder.Path() / "coins").string(), "--dump-draw", list.string()});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    std::ifstream in(list);
    const Json drawn = Json::parse(in, nullptr, false);
    const std::regex amount(R"(([0-9]+)(\.[0-9]+)?(\S*))");
    int inMyriads = 0;
    for (const Json& command : drawn["commands"]) {
        if (command["type"] != "text") continue;
        const std::string text = command["text"];
        std::smatch parts;
        if (!std::regex_match(text, parts, amount)) continue;
        EXPECT_LE(parts[1].length(), 4) << text;
        if (parts[3] == "万") ++inMyriads;
    }
    EXPECT_GE(inMyriads, 2) << "Red and Diamond, the currencies shown from the start";
}

// The harvester is drawn as its wheel, which turns by the distance it rolls over its radius: clockwise on its
// way right from the start, back the other way after its turn at the right edge.
TEST_F(DrawListChecks, TheHarvesterIsAWheelThatTurnsAsItMoves) {
    struct Stretch {
        int from, to;  // game seconds, on one line across the field
        bool rightward;
    };
    for (const Stretch stretch : {Stretch{1, 2, true}, Stretch{8, 9, false}}) {
        SCOPED_TRACE(stretch.from);
        const std::optional<Json> before = HarvesterIn(DrawnAfter(stretch.from));
        const std::optional<Json> after = HarvesterIn(DrawnAfter(stretch.to));
        ASSERT_TRUE(before && after);
        const double travel = (*after)["center"][0].get<double>() - (*before)["center"][0].get<double>();
        EXPECT_EQ(travel > 0, stretch.rightward) << travel;
        EXPECT_EQ((*after)["center"][1], (*before)["center"][1]);
        const double turned =
            std::remainder((*after)["rotation"].get<double>() - (*before)["rotation"].get<double>(), 360);
        const double rolled = -travel / ((*after)["size"][0].get<double>() / 2) * 180 / std::numbers::pi;
        EXPECT_GT(std::abs(turned), 10);
        EXPECT_NEAR(std::remainder(turned - rolled, 360), 0, 0.5) << turned << " " << rolled;
    }
}

TEST_F(DrawListChecks, AHeadlessListIsTheSameOnEveryRun) {
    const Json first = DrawnAt("540x960");
    fs::remove_all(folder.Path() / "540x960");
    EXPECT_EQ(first, DrawnAt("540x960"));
}

}  // namespace
