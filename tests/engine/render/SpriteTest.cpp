/*
 * Sprites are made from PNG files and from raw RGBA bytes, and then asked for their size, alpha
 * and positions in world units. Load and FromPixels share one way of failing: they return null and
 * log an error that names the file or sprite, which LoggedErrorNaming looks for in a LogCapture.
 * The images are tiny and built in the tests, so each expected value can be worked out by hand.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// True when an error line names the file.
bool LoggedErrorNaming(const LogCapture& capture, const std::string& file) {
    // Lines of a lower level do not count, and unrelated lines do no harm.
    for (const auto& line : capture.Lines()) {
        if (line.level == Log::Level::Error && line.message.find(file) != std::string::npos) return true;
    }
    return false;
}

// A 3 x 2 image whose every pixel differs, top row first: opaque, half and clear alpha.
std::vector<std::uint8_t> TestPixels() {
    // The third pixel is blue with an alpha of 0, so loading must keep the colour even where
    // nothing shows.
    return {255, 0,  0,  255, 0,  255, 0,  128, 0,  0,   255, 0,  //
            10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 255};
}

void SavePng(const std::vector<std::uint8_t>& rgba, int width, int height,
             const std::filesystem::path& file) {
    // SDL wants a writable pointer and uses the buffer without copying it, so the copy has to
    // outlive the surface.
    std::vector<std::uint8_t> copy = rgba;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

TEST(Sprite, LoadKeepsTheSizePixelsAndAlphaOfAPng) {
    TempFolder folder;
    const auto file = folder.Path() / "Carrot.png";
    SavePng(TestPixels(), 3, 2, file);

    auto sprite = Sprite::Load(file, 32);
    ASSERT_NE(sprite, nullptr);
    // The name is the file name without its extension.
    EXPECT_EQ(sprite->name(), "Carrot");
    EXPECT_EQ(sprite->width(), 3);
    EXPECT_EQ(sprite->height(), 2);
    EXPECT_EQ(sprite->pixelsPerUnit(), 32);
    // PNG is lossless, so the bytes must match exactly.
    EXPECT_EQ(sprite->pixels(), TestPixels());
    EXPECT_EQ(sprite->AlphaAt(0, 0), 255);
    EXPECT_EQ(sprite->AlphaAt(1, 0), 128);
    EXPECT_EQ(sprite->AlphaAt(2, 0), 0);
    EXPECT_EQ(sprite->AlphaAt(2, 1), 255);
}

TEST(Sprite, AFileThatCannotBeReadYieldsNothingAndAnErrorNamingIt) {
    TempFolder folder;
    const auto corrupt = folder.Path() / "corrupt.png";
    // The text starts with a valid PNG signature, so the failure comes from decoding the image and
    // not from recognising its type.
    std::ofstream(corrupt) << "\x89PNG\r\n\x1a\n but no image follows";
    const auto empty = folder.Path() / "empty.png";
    std::ofstream{empty};

    // The last entry is the folder itself, a path that exists but is no file.
    for (const auto& file : {folder.Path() / "missing.png", corrupt, empty, folder.Path()}) {
        SCOPED_TRACE(file.string());
        // Each path gets a new capture. The folder's path is the start of the other three, so
        // their errors would otherwise count for it too.
        LogCapture capture;
        EXPECT_EQ(Sprite::Load(file, 32), nullptr);
        EXPECT_TRUE(LoggedErrorNaming(capture, file.string()));
    }
}

TEST(Sprite, FromPixelsRefusesPixelsThatDoNotFitItsSize) {
    struct Case {
        int width;
        int height;
        std::size_t bytes;
        float pixelsPerUnit;
    };
    // 2 x 2 pixels need 16 bytes, so 15 and 17 are one off either way. 0 x 2 and -1 x -1 do match
    // their byte counts, as -1 * -1 * 4 = 4, so the sides must be checked on their own. The last
    // two fit but have a scale that is not positive.
    for (const Case& bad : {Case{2, 2, 15, 32}, Case{2, 2, 17, 32}, Case{0, 2, 0, 32}, Case{-1, -1, 4, 32},
                            Case{1, 1, 4, 0}, Case{1, 1, 4, -8}}) {
        SCOPED_TRACE(testing::Message() << bad.width << " x " << bad.height << ", " << bad.bytes << " bytes, "
                                        << bad.pixelsPerUnit << " per unit");
        LogCapture capture;
        EXPECT_EQ(Sprite::FromPixels("bad", bad.width, bad.height, std::vector<std::uint8_t>(bad.bytes),
                                     bad.pixelsPerUnit),
                  nullptr);
        EXPECT_TRUE(LoggedErrorNaming(capture, "bad"));
    }
}

TEST(Sprite, AlphaOutsideTheImageIsClear) {
    auto sprite = Sprite::FromPixels("opaque", 1, 1, {1, 2, 3, 255}, 1);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->AlphaAt(0, 0), 255);
    // These are the direct neighbours of the single pixel, one past each side.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {1, 0}, {0, 1}}) {
        EXPECT_EQ(sprite->AlphaAt(x, y), 0) << x << ", " << y;
    }
}

TEST(Sprite, SizeAndPixelCentresAreInWorldUnitsAroundTheCentre) {
    // 4 x 2 pixels at 2 per unit: 2 x 1 units, pixel centres a quarter unit in from the edges.
    auto sprite = Sprite::FromPixels("plot", 4, 2, std::vector<std::uint8_t>(4 * 2 * 4), 2);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size(), (Vector2{2, 1}));

    struct Case {
        float x;
        float y;
        Vector2 local;
    };
    // Whole numbers mean pixel centres and y is turned to point up. For the top left, x is (0 +
    // 0.5 - 2) / 2 = -0.75 and y is (1 - 0.5) / 2 = 0.25; such values are exact in a float, so
    // they are compared without a tolerance.
    for (const Case& pixel : {Case{0, 0, {-0.75f, 0.25f}},   // top left
                              Case{3, 0, {0.75f, 0.25f}},    // top right
                              Case{0, 1, {-0.75f, -0.25f}},  // bottom left
                              Case{3, 1, {0.75f, -0.25f}},   // bottom right
                              Case{1.5f, 0.5f, {0, 0}}}) {   // the centre, between four pixels
        EXPECT_EQ(sprite->PixelToLocal(pixel.x, pixel.y), pixel.local) << pixel.x << ", " << pixel.y;
    }

    // With an odd size a pixel sits in the middle, and its centre is the origin.
    auto odd = Sprite::FromPixels("odd", 3, 3, std::vector<std::uint8_t>(3 * 3 * 4), 1);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->PixelToLocal(1, 1), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine
