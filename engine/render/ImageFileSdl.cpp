/*
 * Decodes an image file with SDL_image, converts it to four bytes a pixel and copies the rows out
 * without padding. When either SDL step fails, its reason goes into `problem` and the result is
 * empty.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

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
        // A surface 3 pixels wide has 12 bytes of pixels a row but may have a pitch of 16; row 2
        // is then read from byte 32 and written at byte 24.
        std::memcpy(rgba.data() + row * rowBytes, source + static_cast<std::size_t>(row) * surface.pitch,
                    rowBytes);
    }
    return rgba;
}

}  // namespace

std::optional<ImagePixels> ReadImageFile(const std::filesystem::path& file, std::string& problem) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        problem = IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 fixes the order of the bytes in memory whatever the machine's endianness, so alpha is
    // the fourth byte of a pixel.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        problem = std::string("cannot convert it to RGBA: ") + SDL_GetError();
        return std::nullopt;
    }
    return ImagePixels{converted->w, converted->h, CopyPixels(*converted)};
}

}  // namespace engine
