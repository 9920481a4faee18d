#include "engine/backends/sdl/TtfFont.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::unique_ptr<TtfFont> OpenFamily(const std::string& family) {
    const std::optional<FontFile> file = FindFontFile(family);
    EXPECT_TRUE(file) << family;
    if (!file) return nullptr;
    std::string problem;
    std::unique_ptr<TtfFont> font = TtfFont::Open(*file, problem);
    EXPECT_TRUE(font) << problem;
    return font;
}

TEST(TtfFont, IpaGothicHasEveryUnitCharacter) {
    std::unique_ptr<TtfFont> font = OpenFamily("IPAPGothic");
    ASSERT_TRUE(font);
    EXPECT_TRUE(
        font->MissingCharacters("0123456789.万億兆京垓禾予穣溝澗正載極 恒河沙阿僧祇那由他不可思議無量大数")
            .empty());
}

// Fontconfig answers a family it does not know with some other font, which is why the characters are checked.
TEST(TtfFont, AnUnknownFamilyGivesAFontThatLacksTheUnitsAndEachIsNamedOnce) {
    std::unique_ptr<TtfFont> font = OpenFamily("NoSuchFamilyAnywhere");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->MissingCharacters("12万3万億"), (std::vector<std::string>{"万", "億"}));
}

TEST(TtfFont, TextScalesWithItsLineHeight) {
    std::unique_ptr<TtfFont> font = OpenFamily("IPAPGothic");
    ASSERT_TRUE(font);
    const float small = font->Advance("1.23万", 20);
    EXPECT_GT(small, 0);
    EXPECT_NEAR(font->Advance("1.23万", 40), 2 * small, 0.01);
    EXPECT_GT(font->BaselineFraction(), 0.5f);
    EXPECT_LT(font->BaselineFraction(), 1.0f);
}

}  // namespace
}  // namespace engine
