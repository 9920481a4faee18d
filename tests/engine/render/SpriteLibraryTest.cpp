/*
 * The shipped sprite folder is checked for the names the game needs and for the shape of its
 * images, and SpriteLibrary for how it loads, remembers and reports. Names lists what the folder
 * holds, and Get loads a sprite by such a name and hands out the same one on later calls. The
 * helper functions look at alpha alone, which is enough to tell a cut-out image from one that
 * covers its whole rectangle.
 */
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TempFolder.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// Stops at the first pixel that passes the test. Asking for NotOpaque and expecting false
// therefore proves that the whole sprite is opaque.
bool AnyPixel(const Sprite& sprite, bool (*test)(std::uint8_t alpha)) {
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            if (test(sprite.AlphaAt(x, y))) return true;
        }
    }
    return false;
}

bool Opaque(std::uint8_t alpha) {
    return alpha == 255;
}
bool NotOpaque(std::uint8_t alpha) {
    return alpha != 255;
}

// Only an alpha of exactly 0 counts as clear, so a faint shadow reaching a corner fails.
bool CornersAreClear(const Sprite& sprite) {
    const int right = sprite.width() - 1;
    const int bottom = sprite.height() - 1;
    return sprite.AlphaAt(0, 0) == 0 && sprite.AlphaAt(right, 0) == 0 && sprite.AlphaAt(0, bottom) == 0 &&
           sprite.AlphaAt(right, bottom) == 0;
}

TEST(SpriteLibrary, ShipsASpriteForEveryCropAndCurrency) {
    const auto names = SpriteLibrary(IDLEFARM_SPRITE_FOLDER).Names();
    // The list grows to 3 + 7 * 2 + 10 = 27 names. Further files in the folder are allowed, since
    // each expected name is merely searched for.
    std::vector<std::string> expected{"Carrot", "WhiteRadish", "field"};
    for (const char* colour : {"Red", "Green", "Yellow", "Purple", "White", "Rainbow", "Black"}) {
        expected.push_back(std::string(colour) + "Berry");
        expected.push_back(std::string(colour) + "Turnip");
    }
    for (const char* currency :
         {"Red", "Green", "Yellow", "Purple", "White", "Rainbow", "Black", "Sun", "Earth", "Diamond"}) {
        expected.push_back(std::string("coin_") + currency);
    }
    for (const auto& name : expected) {
        EXPECT_TRUE(std::find(names.begin(), names.end(), name) != names.end()) << name;
    }
}

bool IsBackground(const std::string& name) {
    // A search from position 0 backwards can match only at the start, so this asks whether the
    // name begins with the prefix.
    return name == "field" || name.rfind("curtain_", 0) == 0;
}

// Crops, coins, icons and panels stand on a transparent background, at most a giant crop's 192 pixels on a
// side; the field and the curtains cover everything behind them.
TEST(SpriteLibrary, EveryShippedSpriteLoadsWithItsShape) {
    SpriteLibrary library(IDLEFARM_SPRITE_FOLDER);
    const auto names = library.Names();
    // With no names the loop would check nothing and the test would pass.
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto sprite = library.Get(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->pixelsPerUnit(), SpriteLibrary::defaultPixelsPerUnit);
        // One solid pixel is enough to rule out a blank image.
        EXPECT_TRUE(AnyPixel(*sprite, Opaque));
        if (IsBackground(name)) {
            EXPECT_FALSE(AnyPixel(*sprite, NotOpaque));
            continue;
        }
        EXPECT_TRUE(CornersAreClear(*sprite));
        EXPECT_LE(std::max(sprite->width(), sprite->height()), 192);
    }
}

TEST(SpriteLibrary, LoadsEachSpriteOnceAndReportsAMissingOneOnce) {
    SpriteLibrary library(IDLEFARM_SPRITE_FOLDER);
    auto carrot = library.Get("Carrot");
    ASSERT_NE(carrot, nullptr);
    EXPECT_EQ(carrot->name(), "Carrot");
    // The pointers are compared, so this shows that the sprite was kept rather than loaded again
    // into an equal one.
    EXPECT_EQ(library.Get("Carrot"), carrot);

    // Capturing starts after the carrot is loaded, so the lines counted below come from the
    // missing sprite.
    LogCapture capture;
    const std::string file = (library.folder() / "Pumpkin.png").string();
    EXPECT_EQ(library.Get("Pumpkin"), nullptr);
    // The failure is remembered: the second request also gives null but adds no line to the log.
    EXPECT_EQ(library.Get("Pumpkin"), nullptr);
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, Log::Level::Error);
    EXPECT_NE(lines[0].message.find(file), std::string::npos) << lines[0].message;
}

TEST(SpriteLibrary, ASpriteOfItsOwnScaleIsReadAgainAtThatScale) {
    SpriteLibrary library(IDLEFARM_SPRITE_FOLDER);
    auto coarse = library.Get("Carrot");
    // The change comes after a first load on purpose: the sprite already kept must not be handed
    // out at its old scale.
    library.SetPixelsPerUnit("Carrot", 128);
    auto fine = library.Get("Carrot");
    ASSERT_NE(fine, nullptr);
    EXPECT_NE(fine, coarse);
    EXPECT_EQ(fine->pixelsPerUnit(), 128);
    EXPECT_EQ(library.Get("Carrot"), fine);
    // The scale belongs to the one name; other sprites keep the default.
    EXPECT_EQ(library.Get("RedBerry")->pixelsPerUnit(), SpriteLibrary::defaultPixelsPerUnit);
}

TEST(SpriteLibrary, AFolderThatCannotBeReadHasNoNames) {
    TempFolder folder;
    LogCapture capture;
    // An unreadable folder is reported in one log line and gives an empty list, not an exception.
    EXPECT_TRUE(SpriteLibrary(folder.Path() / "missing").Names().empty());
    EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
