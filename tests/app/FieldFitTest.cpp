#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "tests/engine/services/TempFolder.h"

// The field fits every phone: on any shape of screen, upright or sideways, and after the phone turns, every
// crop on the full field is drawn on the screen, where it can be seen and touched, and the soil covers the
// whole screen. Checked on the draw list of the designer save that keeps about 300 plants on the field.
namespace {

namespace fs = std::filesystem;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::RunProgram;
using Json = nlohmann::json;

struct Size {
    int width;
    int height;
};

std::string Text(Size size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

bool IsCrop(const Json& command) {
    static const std::regex crops("Berry|Turnip|Carrot|Cabbage|Corn|Eggplant|Radish");
    return command["type"] == "quad" && std::regex_search(command["sprite"].get<std::string>(), crops);
}

// Half the width and height of the box that holds a quad turned by its rotation.
std::pair<double, double> HalfExtent(const Json& quad) {
    const double radians = quad["rotation"].get<double>() * std::numbers::pi / 180;
    const double halfWidth = quad["size"][0].get<double>() / 2;
    const double halfHeight = quad["size"][1].get<double>() / 2;
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    return {halfWidth * c + halfHeight * s, halfWidth * s + halfHeight * c};
}

class FieldFitTest : public ::testing::Test {
protected:
    // The world items of the draw list of a run on `screen` that turns to `turn` halfway, if asked.
    Json DrawnOnTheFullField(Size screen, std::optional<Size> turn) {
        const std::string name = Text(screen) + (turn ? "-" + Text(*turn) : "");
        const fs::path data = folder.Path() / name;
        fs::create_directories(data);
        fs::copy_file(IDLEFARM_SAVES_DIR "/field.json", data / "data.json");
        const fs::path list = folder.Path() / (name + ".json");
        std::vector<std::string> arguments{"--headless",  "--seconds",   "10",         "--seed",
                                           "1",           "--screen",    Text(screen), "--data-dir",
                                           data.string(), "--dump-draw", list.string()};
        if (turn) {
            const fs::path script = folder.Path() / (name + "-script.json");
            std::ofstream(script) << "[{\"at\": 5, \"screen\": [" << turn->width << ", " << turn->height
                                  << "]}]";
            arguments.insert(arguments.end(), {"--script", script.string()});
        }
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, 0) << ending.err;
        Json drawn = ReadJson(list);
        if (!drawn.is_object()) return Json();
        Json& commands = drawn["commands"];
        commands.erase(commands.begin() + drawn["interfaceFrom"].get<std::ptrdiff_t>(), commands.end());
        return drawn;
    }

    engine::TempFolder folder;
};

struct Case {
    Size screen;
    std::optional<Size> turn;  // the screen the phone turns to halfway
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << Text(c.screen) << (c.turn ? " turned to " + Text(*c.turn) : "");
}

class FieldFitOnScreens : public FieldFitTest, public ::testing::WithParamInterface<Case> {};

// A crop's centre is on the screen; its picture may reach past the edge only by the little that a small crop
// is drawn larger than its body, which the walls hold on the field: a carrot drawn 1.6 units long on a body
// 0.5 long reaches 0.55 units past its body's tip.
TEST_P(FieldFitOnScreens, EveryCropIsOnTheScreenAndTheSoilCoversIt) {
    const Case& c = GetParam();
    const Json drawn = DrawnOnTheFullField(c.screen, c.turn);
    ASSERT_TRUE(drawn.is_object());
    const Size shown = c.turn.value_or(c.screen);
    ASSERT_EQ(drawn["screen"], Json::array({shown.width, shown.height}));
    const double pixelsPerUnit = std::min(shown.width / 18.0, shown.height / 32.0);
    const double margin = 0.6 * pixelsPerUnit;
    int crops = 0;
    int soils = 0;
    for (const Json& quad : drawn["commands"]) {
        if (quad["type"] == "quad" && quad["sprite"] == "field") {
            ++soils;
            const auto [halfWidth, halfHeight] = HalfExtent(quad);
            EXPECT_LE(quad["center"][0].get<double>() - halfWidth, 0) << quad;
            EXPECT_GE(quad["center"][0].get<double>() + halfWidth, shown.width) << quad;
            EXPECT_LE(quad["center"][1].get<double>() - halfHeight, 0) << quad;
            EXPECT_GE(quad["center"][1].get<double>() + halfHeight, shown.height) << quad;
        }
        if (!IsCrop(quad)) continue;
        ++crops;
        const double x = quad["center"][0].get<double>();
        const double y = quad["center"][1].get<double>();
        EXPECT_TRUE(x >= 0 && x < shown.width && y >= 0 && y < shown.height) << quad;
        const auto [halfWidth, halfHeight] = HalfExtent(quad);
        EXPECT_TRUE(x - halfWidth >= -margin && x + halfWidth <= shown.width + margin) << quad;
        EXPECT_TRUE(y - halfHeight >= -margin && y + halfHeight <= shown.height + margin) << quad;
    }
    EXPECT_EQ(soils, 1);
    EXPECT_GE(crops, 250);  // the field is full
}

INSTANTIATE_TEST_SUITE_P(Phones, FieldFitOnScreens,
                         ::testing::Values(Case{{1170, 2532}, {}},                // 19.5 : 9
                                           Case{{1080, 2400}, {}},                // 20 : 9
                                           Case{{1440, 1080}, {}},                // 4 : 3 sideways
                                           Case{{2520, 1080}, {}},                // 21 : 9 sideways
                                           Case{{1080, 1920}, Size{1440, 1080}},  // turned sideways mid-run
                                           Case{{1440, 1080},
                                                Size{1170, 2532}}),  // turned upright onto a tall phone
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const Case& c = info.param;
                             return Text(c.screen) + (c.turn ? "To" + Text(*c.turn) : "");
                         });

}  // namespace
