/*
 * Checks how rich text splits into plain runs and icon runs, first through ParseRichText alone and
 * then through a Text component, whose icon runs also take sprite names from its sheet.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {
namespace {

using Runs = std::vector<TextRun>;

TextRun Plain(const char* text) {
    return {.text = text, .icon = -1, .sprite = {}};
}
TextRun Icon(int icon, const char* sprite = "") {
    return {.text = {}, .icon = icon, .sprite = sprite};
}

TEST(RichText, SpriteTagsBecomeIconsAndEverythingElseStaysAsWritten) {
    struct Case {
        const char* text;
        Runs runs;
    };
    // A tag counts only with plain digits up to its closing bracket. The empty, negative, unclosed
    // and lettered forms stay text and join their neighbours in one run; a ten-digit number stays
    // text too.
    const Case cases[] = {
        {"", {}},
        {"1.23万", {Plain("1.23万")}},
        {"<sprite=8>30", {Icon(8), Plain("30")}},
        {"Earn: <sprite=6>1.00K<sprite=12>", {Plain("Earn: "), Icon(6), Plain("1.00K"), Icon(12)}},
        {"<sprite=0><sprite=1>", {Icon(0), Icon(1)}},
        {"a<b <sprite=> <sprite=-1> <sprite=2 <sprite=x>",
         {Plain("a<b <sprite=> <sprite=-1> <sprite=2 <sprite=x>")}},
        {"<<sprite=3>>", {Plain("<"), Icon(3), Plain(">")}},
        {"<sprite=1234567890>", {Plain("<sprite=1234567890>")}},
    };
    for (const Case& rich : cases) EXPECT_EQ(ParseRichText(rich.text), rich.runs) << rich.text;
}

TEST(RichText, ATextNamesItsIconsFromItsSheetAndCanSwitchToTheFallback) {
    HeadlessPlatform platform;
    Engine engine{platform};
    auto earth = std::make_shared<SpriteSheet>(SpriteSheet{"Earth", {"Earth0", "Earth1"}, {}});
    auto coins = std::make_shared<SpriteSheet>(SpriteSheet{"Coins", {"Green", "Yellow", "Red"}, {earth}});
    auto& text = engine.scene().CreateObject("Cost").AddComponent<Text>();
    text.text = "<sprite=1>12 <sprite=2>";
    EXPECT_EQ(text.Runs(), (Runs{Icon(1), Plain("12 "), Icon(2)}));  // no sheet yet

    text.spriteSheet = coins;
    EXPECT_EQ(text.Runs(), (Runs{Icon(1, "Yellow"), Plain("12 "), Icon(2, "Red")}));
    // The coins sheet has a single fallback, at index 0, so index 1 is refused and the sheet must
    // stay as it was for the next call.
    EXPECT_FALSE(text.UseFallbackSheet(1));
    EXPECT_TRUE(text.UseFallbackSheet());
    EXPECT_EQ(text.spriteSheet, earth);
    // Index 2 lies past the two sprites of the fallback sheet, so that run remains an icon but has
    // an empty sprite name.
    EXPECT_EQ(text.Runs(), (Runs{Icon(1, "Earth1"), Plain("12 "), Icon(2)}));
    EXPECT_FALSE(text.UseFallbackSheet());  // the fallback has none of its own
    EXPECT_EQ(text.text, "<sprite=1>12 <sprite=2>");
}

}  // namespace
}  // namespace engine
