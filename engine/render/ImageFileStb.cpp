#include "engine/render/ImageFile.h"

// stb_image is one header: this file holds its code, and reports its failures in words.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

#include <memory>

namespace engine {

namespace {

constexpr int kChannels = 4;

struct StbDeleter {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<ImagePixels> ReadImageFile(const std::filesystem::path& file, std::string& problem) {
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    std::unique_ptr<stbi_uc, StbDeleter> pixels(
        stbi_load(file.c_str(), &width, &height, &channelsInFile, kChannels));
    if (!pixels) {
        problem = stbi_failure_reason();
        return std::nullopt;
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * height * kChannels;
    return ImagePixels{width, height, std::vector<std::uint8_t>(pixels.get(), pixels.get() + bytes)};
}

}  // namespace engine
