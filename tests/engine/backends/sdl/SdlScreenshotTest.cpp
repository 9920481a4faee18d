#include "engine/backends/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TempFolder.h"
#include "engine/backends/sdl/TtfFont.h"

namespace engine {
namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG read back as RGBA, pixels by column x and row y counted from the top.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        EXPECT_NE(loaded, nullptr);
        if (!loaded) return;
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(rgba); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    SDL_Color At(int x, int y) const {
        if (!rgba) return {};
        const auto* pixel = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

private:
    SDL_Surface* rgba = nullptr;
};

TEST(SdlScreenshot, PaintsTheListOnBlackAndGivesTheSameBytesEveryTime) {
    TempFolder folder;
    DrawList list{100, 200, {}};
    list.commands.emplace_back(RectCommand{{10, 150, 30, 20}, {1, 0, 0, 1}});  // near the top
    list.commands.emplace_back(ClipCommand{ScreenRect{0, 0, 50, 200}});
    list.commands.emplace_back(RectCommand{{0, 0, 100, 10}, {0, 0, 1, 1}});  // cut at x = 50
    ASSERT_TRUE(SaveScreenshot(list, nullptr, folder.Path() / "a.png"));
    ASSERT_TRUE(SaveScreenshot(list, nullptr, folder.Path() / "b.png"));
    EXPECT_EQ(Bytes(folder.Path() / "a.png"), Bytes(folder.Path() / "b.png"));

    const Picture picture(folder.Path() / "a.png");
    EXPECT_EQ(picture.At(25, 200 - 160).r, 255);
    EXPECT_EQ(picture.At(25, 200 - 160).b, 0);
    EXPECT_EQ(picture.At(25, 195).b, 255);
    EXPECT_EQ(picture.At(75, 195).b, 0);  // clipped
    EXPECT_EQ(picture.At(75, 100).r, 0);  // never drawn: black
}

// A 3 x 3 sprite: red corners, blue edges, a green middle.
std::shared_ptr<const Sprite> Panel() {
    const std::uint8_t r[4] = {255, 0, 0, 255}, b[4] = {0, 0, 255, 255}, g[4] = {0, 255, 0, 255};
    std::vector<std::uint8_t> pixels;
    for (const std::uint8_t* pixel : {r, b, r, b, g, b, r, b, r})
        pixels.insert(pixels.end(), pixel, pixel + 4);
    return Sprite::FromPixels("panel", 3, 3, std::move(pixels), 32);
}

TEST(SdlScreenshot, ANineSlicePanelKeepsItsCornersAndStretchesTheRest) {
    TempFolder folder;
    DrawList list{60, 60, {}};
    list.commands.emplace_back(NineSliceCommand{Panel(), {0, 0, 60, 60}, {1, 1, 1, 1}, 4, Color::White()});
    ASSERT_TRUE(SaveScreenshot(list, nullptr, folder.Path() / "panel.png"));
    const Picture picture(folder.Path() / "panel.png");
    EXPECT_EQ(picture.At(1, 1).r, 255);  // a corner, 4 pixels across
    EXPECT_EQ(picture.At(58, 58).r, 255);
    EXPECT_EQ(picture.At(30, 1).b, 255);  // an edge
    EXPECT_EQ(picture.At(1, 30).b, 255);
    EXPECT_EQ(picture.At(30, 30).g, 255);  // the middle
    EXPECT_EQ(picture.At(6, 30).g, 255);   // past the corner's 4 pixels
}

TEST(SdlScreenshot, TextIsPaintedOnItsBaseline) {
    const std::optional<FontFile> file = FindFontFile("IPAPGothic");
    ASSERT_TRUE(file);
    std::string problem;
    std::unique_ptr<TtfFont> font = TtfFont::Open(*file, problem);
    ASSERT_TRUE(font) << problem;
    TempFolder folder;
    DrawList list{100, 100, {}};
    list.commands.emplace_back(TextCommand{"万", {10, 20}, 60, 60, Color::White(), {10, 0, 80, 80}});
    ASSERT_TRUE(SaveScreenshot(list, font.get(), folder.Path() / "text.png"));
    const Picture picture(folder.Path() / "text.png");
    int painted = 0, below = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (picture.At(x, y).r < 128) continue;
            ++painted;
            if (y > 100 - 20 + 2) ++below;  // under the baseline (a CJK glyph barely reaches below it)
        }
    }
    EXPECT_GT(painted, 100);
    EXPECT_LT(below, painted / 10);
}

}  // namespace
}  // namespace engine
