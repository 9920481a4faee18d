/*
 * Builds sprites from raw pixels or from an image file and answers questions about their alpha and
 * scale. Load decodes the file and hands the pixels to FromPixels, which checks size, scale and
 * byte count before it constructs anything. The accessors rely on those checks and do not repeat
 * them.
 */
#include "engine/render/Sprite.h"

#include "engine/render/ImageFile.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 4;
}  // namespace

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba, float pixelsPerUnit)
    : spriteName(std::move(name)),
      pixelWidth(width),
      pixelHeight(height),
      rgba(std::move(rgba)),
      unitPixels(pixelsPerUnit) {}

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, int height,
                                                 std::vector<std::uint8_t> rgba, float pixelsPerUnit) {
    // The negated comparison also refuses NaN; size() and PixelToLocal divide by this scale.
    if (width <= 0 || height <= 0 || !(pixelsPerUnit > 0)) {
        Log::Error("sprite " + name + ": its size and pixels per unit must be above 0");
        return nullptr;
    }
    // Widening the width first keeps the product out of int arithmetic. A 2 x 3 image needs
    // exactly 24 bytes.
    if (rgba.size() != static_cast<std::size_t>(width) * height * kChannels) {
        Log::Error("sprite " + name + ": " + std::to_string(rgba.size()) + " bytes of pixels for " +
                   std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    // make_shared could not reach the private constructor.
    return std::shared_ptr<const Sprite>(
        new Sprite(std::move(name), width, height, std::move(rgba), pixelsPerUnit));
}

std::shared_ptr<const Sprite> Sprite::Load(const std::filesystem::path& file, float pixelsPerUnit) {
    std::string problem;
    std::optional<ImagePixels> image = ReadImageFile(file, problem);
    if (!image) {
        Log::Error("cannot load the sprite " + file.string() + ": " + problem);
        return nullptr;
    }
    return FromPixels(file.stem().string(), image->width, image->height, std::move(image->rgba),
                      pixelsPerUnit);
}

std::uint8_t Sprite::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelWidth || y >= pixelHeight) return 0;
    // In an image 4 pixels wide, the alpha of pixel (1, 2) is byte (2 * 4 + 1) * 4 + 3 = 39.
    return rgba[(static_cast<std::size_t>(y) * pixelWidth + x) * kChannels + 3];
}

Vector2 Sprite::size() const {
    return {pixelWidth / unitPixels, pixelHeight / unitPixels};
}

Vector2 Sprite::PixelToLocal(float x, float y) const {
    // The half pixel moves from a corner to the centre, and y is flipped. For 4 x 2 pixels at 2 a
    // unit, pixel (0, 0) lies at (-0.75, 0.25).
    return {(x + 0.5f - pixelWidth / 2.0f) / unitPixels, (pixelHeight / 2.0f - (y + 0.5f)) / unitPixels};
}

}  // namespace engine
