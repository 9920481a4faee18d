#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// An image with an alpha channel and a scale: `pixelsPerUnit` image pixels make one world unit. Its pivot is
// its centre, so a sprite on an object at the origin covers [-size/2, size/2]. Pixels are RGBA, 8 bits per
// channel, row by row from the TOP row down (as image files store them). Immutable once made; shared by
// renderers.
class Sprite {
public:
    // From RGBA pixels (width * height * 4 bytes, top row first).
    static std::shared_ptr<const Sprite> FromPixels(std::string name, int width, int height,
                                                    std::vector<std::uint8_t> rgba, float pixelsPerUnit);
    // Reads a PNG without a window (ImageFile.h). Nothing, with an error logged that names the file, when it
    // cannot be read.
    static std::shared_ptr<const Sprite> Load(const std::filesystem::path& file, float pixelsPerUnit);

    const std::string& name() const { return spriteName; }
    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }
    float pixelsPerUnit() const { return unitPixels; }
    const std::vector<std::uint8_t>& pixels() const { return rgba; }
    // The alpha of the pixel in column x, row y (row 0 at the top); 0 outside the image.
    std::uint8_t AlphaAt(int x, int y) const;
    // Width and height in world units.
    Vector2 size() const;
    // The world-unit position (relative to the pivot, y up) of the centre of pixel (x, y).
    Vector2 PixelToLocal(float x, float y) const;

private:
    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba, float pixelsPerUnit);

    std::string spriteName;
    int pixelWidth;
    int pixelHeight;
    std::vector<std::uint8_t> rgba;
    float unitPixels;
};

}  // namespace engine
