#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An image read from a file: RGBA pixels, 8 bits per channel, row by row from the top row down.
struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Reads a PNG (or another format the decoder knows) without a window. The desktop build decodes with
// SDL2_image; the browser build, which has no SDL, with stb_image. Nothing, with the reason in `problem`,
// when the file cannot be read.
std::optional<ImagePixels> ReadImageFile(const std::filesystem::path& file, std::string& problem);

}  // namespace engine
