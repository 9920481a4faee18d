#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/services/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Rows of a surface may be padded; the copy keeps only the pixels, top row first as SDL stores them.
std::vector<std::uint8_t> CopyPixels(const SDL_Surface& surface) {
    const std::size_t rowBytes = static_cast<std::size_t>(surface.w) * kChannels;
    std::vector<std::uint8_t> rgba(rowBytes * surface.h);
    const auto* source = static_cast<const std::uint8_t*>(surface.pixels);
    for (int row = 0; row < surface.h; ++row) {
        std::memcpy(rgba.data() + row * rowBytes, source + static_cast<std::size_t>(row) * surface.pitch,
                    rowBytes);
    }
    return rgba;
}

}  // namespace

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba, float pixelsPerUnit)
    : spriteName(std::move(name)),
      pixelWidth(width),
      pixelHeight(height),
      rgba(std::move(rgba)),
      unitPixels(pixelsPerUnit) {}

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, int height,
                                                 std::vector<std::uint8_t> rgba, float pixelsPerUnit) {
    if (width <= 0 || height <= 0 || !(pixelsPerUnit > 0)) {
        Log::Error("sprite " + name + ": its size and pixels per unit must be above 0");
        return nullptr;
    }
    if (rgba.size() != static_cast<std::size_t>(width) * height * kChannels) {
        Log::Error("sprite " + name + ": " + std::to_string(rgba.size()) + " bytes of pixels for " +
                   std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    return std::shared_ptr<const Sprite>(
        new Sprite(std::move(name), width, height, std::move(rgba), pixelsPerUnit));
}

std::shared_ptr<const Sprite> Sprite::Load(const std::filesystem::path& file, float pixelsPerUnit) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        Log::Error("cannot load the sprite " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        Log::Error("cannot convert the sprite " + file.string() + " to RGBA: " + SDL_GetError());
        return nullptr;
    }
    return FromPixels(file.stem().string(), converted->w, converted->h, CopyPixels(*converted),
                      pixelsPerUnit);
}

std::uint8_t Sprite::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelWidth || y >= pixelHeight) return 0;
    return rgba[(static_cast<std::size_t>(y) * pixelWidth + x) * kChannels + 3];
}

Vector2 Sprite::size() const {
    return {pixelWidth / unitPixels, pixelHeight / unitPixels};
}

Vector2 Sprite::PixelToLocal(float x, float y) const {
    return {(x + 0.5f - pixelWidth / 2.0f) / unitPixels, (pixelHeight / 2.0f - (y + 0.5f)) / unitPixels};
}

}  // namespace engine
