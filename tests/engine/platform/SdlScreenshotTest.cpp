#include "engine/platform/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TempFolder.h"

namespace engine {
namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The RGBA of the pixel in column x, row y counted from the top.
SDL_Color PixelAt(const std::filesystem::path& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    EXPECT_NE(loaded, nullptr);
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* pixel = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const SDL_Color color{pixel[0], pixel[1], pixel[2], pixel[3]};
    SDL_FreeSurface(rgba);
    return color;
}

TEST(SdlScreenshot, PaintsTheListOnBlackAndGivesTheSameBytesEveryTime) {
    TempFolder folder;
    DrawList list{100, 200, {}};
    list.commands.emplace_back(RectCommand{{10, 150, 30, 20}, {1, 0, 0, 1}});  // near the top
    list.commands.emplace_back(ClipCommand{ScreenRect{0, 0, 50, 200}});
    list.commands.emplace_back(RectCommand{{0, 0, 100, 10}, {0, 0, 1, 1}});  // cut at x = 50
    ASSERT_TRUE(SaveScreenshot(list, nullptr, folder.Path() / "a.png"));
    ASSERT_TRUE(SaveScreenshot(list, nullptr, folder.Path() / "b.png"));
    EXPECT_EQ(Bytes(folder.Path() / "a.png"), Bytes(folder.Path() / "b.png"));

    const SDL_Color red = PixelAt(folder.Path() / "a.png", 25, 200 - 160);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.b, 0);
    EXPECT_EQ(PixelAt(folder.Path() / "a.png", 25, 195).b, 255);
    EXPECT_EQ(PixelAt(folder.Path() / "a.png", 75, 195).b, 0);  // clipped
    EXPECT_EQ(PixelAt(folder.Path() / "a.png", 75, 100).r, 0);  // never drawn: black
}

}  // namespace
}  // namespace engine
