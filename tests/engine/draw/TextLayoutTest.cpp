/*
 * Parses short rich texts, lays them out in boxes of known size and compares the placed pieces
 * with positions worked out by hand. Lay runs the whole path from text to layout, and ExpectPieces
 * compares content, left edge and baseline in order. Baselines are measured from the bottom of the
 * box, so the first line has the largest value.
 */
#include "engine/draw/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// With the fixed measurer and lines 10 high, an ASCII character is 5 wide and the baseline 8 below a line's
// top; an icon is 8 x 8.
TextLayout Lay(const std::string& text, TextBox box) {
    FixedAdvanceMeasurer measurer;
    std::vector<TextRun> runs = ParseRichText(text);
    for (TextRun& run : runs) {
        // The layout takes the icon's name from the run, so each icon gets one here whatever its
        // index.
        if (run.isIcon()) run.sprite = "coin";
    }
    return LayOutText(runs, box, measurer);
}

TextBox Box(float width, float height) {
    return {.lineHeight = 10, .width = width, .height = height};
}

struct Placed {
    std::string what;
    float x;
    float baseline;
};

std::vector<Placed> Pieces(const TextLayout& layout) {
    std::vector<Placed> placed;
    // Brackets keep an icon apart from a text with the same letters.
    for (const PlacedPiece& piece : layout.pieces)
        placed.push_back({piece.isIcon() ? "[" + piece.sprite + "]" : piece.text, piece.x, piece.baseline});
    return placed;
}

void ExpectPieces(const TextLayout& layout, const std::vector<Placed>& expected) {
    const std::vector<Placed> placed = Pieces(layout);
    // Stops the helper on a different count, so that the loop does not index past the shorter
    // list.
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].what, expected[i].what) << i;
        EXPECT_FLOAT_EQ(placed[i].x, expected[i].x) << expected[i].what;
        EXPECT_FLOAT_EQ(placed[i].baseline, expected[i].baseline) << expected[i].what;
    }
}

TEST(TextLayout, WrapsBetweenWordsAndDropsTheSpacesWhereItWraps) {
    const TextLayout layout = Lay("aa bb cc", Box(30, 30));
    // "aa bb" is 25 wide and fits in 30; with " cc" it would be 40. The first baseline is 30 - 8 =
    // 22, the next one 10 lower.
    ExpectPieces(layout, {{"aa bb", 0, 22}, {"cc", 0, 12}});
    EXPECT_FALSE(layout.overflows);
}

TEST(TextLayout, BreaksAtNewlinesAndKeepsAWordWiderThanTheBoxOnALineOfItsOwn) {
    const TextLayout layout = Lay("a\nlongword b", Box(20, 40));
    ExpectPieces(layout, {{"a", 0, 32}, {"longword", 0, 22}, {"b", 0, 12}});
    // "longword" is 40 wide in a box of 20.
    EXPECT_TRUE(layout.overflows);
}

TEST(TextLayout, IconsStandOnTheBaselineBetweenTheText) {
    const TextLayout layout = Lay("12<sprite=3>x", Box(100, 10));
    // The text takes 10 and the icon 8, so "x" starts at 18.
    ExpectPieces(layout, {{"12", 0, 2}, {"[coin]", 10, 2}, {"x", 18, 2}});
    EXPECT_FLOAT_EQ(layout.pieces[1].width, 8);
}

TEST(TextLayout, AlignsEachLineAndTheBlockOfLines) {
    TextBox box = Box(40, 40);
    box.alignment = TextAlignment::Center;
    box.verticalAlignment = TextVerticalAlignment::Middle;
    // "ab" leaves 30 of the width free, half of it on the left. The two lines leave 20 of the
    // height, so the block's top is at 30 and its first baseline at 22.
    ExpectPieces(Lay("ab\nabcd", box), {{"ab", 15, 22}, {"abcd", 10, 12}});
    box.alignment = TextAlignment::Right;
    box.verticalAlignment = TextVerticalAlignment::Bottom;
    ExpectPieces(Lay("ab\nabcd", box), {{"ab", 30, 12}, {"abcd", 20, 2}});
}

TEST(TextLayout, WithoutWrappingALongLineStaysWholeAndOverflows) {
    TextBox box = Box(10, 10);
    box.wrap = false;
    const TextLayout layout = Lay("aa bb", box);
    ExpectPieces(layout, {{"aa bb", 0, 2}});
    EXPECT_TRUE(layout.overflows);
}

TEST(TextLayout, LinesTallerThanTheBoxOverflow) {
    // Two lines need 20 of height and the box has 15; the width is ample.
    EXPECT_TRUE(Lay("a\nb", Box(100, 15)).overflows);
}

TEST(FixedAdvanceMeasurer, CountsCharactersNotBytes) {
    FixedAdvanceMeasurer measurer;
    // Four ASCII characters at half a line each and one wide character at a full line: 60.
    EXPECT_FLOAT_EQ(measurer.Advance("1.23万", 20), 4 * 10 + 20);
    EXPECT_FLOAT_EQ(measurer.Advance("無量大数", 10), 40);
}

}  // namespace
}  // namespace engine
