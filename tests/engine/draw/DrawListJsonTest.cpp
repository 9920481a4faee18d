/*
 * Converts a small hand-made draw list to JSON and checks the screen size, the type tag of each
 * command and the rounding of numbers.
 */
#include "engine/draw/DrawListJson.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DrawListJson, WritesEachCommandWithItsTypeRounded) {
    DrawList list{540, 960, {}};
    list.commands.emplace_back(ClipCommand{ScreenRect{0, 10, 100, 50}});
    list.commands.emplace_back(RectCommand{{1.23456f, 2, 3, 4}, {0.12345f, 0, 1, 1}});
    list.commands.emplace_back(TextCommand{"1万", {5, 6}, 20, 30, Color::White(), {0, 0, 100, 40}});
    // A clip command without a rectangle ends clipping; it is written as an explicit null rather
    // than left out.
    list.commands.emplace_back(ClipCommand{});
    const nlohmann::ordered_json json = DrawListToJson(list);
    EXPECT_EQ(json["screen"], nlohmann::ordered_json::parse("[540, 960]"));
    const auto& commands = json["commands"];
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0]["type"], "clip");
    EXPECT_EQ(commands[0]["rect"], nlohmann::ordered_json::parse("[0, 10, 100, 50]"));
    EXPECT_EQ(commands[1]["type"], "rect");
    // Coordinates keep two decimals and colours three, so 1.23456 becomes 1.23 and 0.12345 becomes
    // 0.123.
    EXPECT_DOUBLE_EQ(commands[1]["rect"][0].get<double>(), 1.23);
    EXPECT_DOUBLE_EQ(commands[1]["color"][0].get<double>(), 0.123);
    EXPECT_EQ(commands[2]["type"], "text");
    EXPECT_EQ(commands[2]["text"], "1万");
    EXPECT_EQ(commands[2]["lineHeight"], 20);
    EXPECT_TRUE(commands[3]["rect"].is_null());
}

}  // namespace
}  // namespace engine
