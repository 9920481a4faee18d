/*
 * Resolves a clip's name to a sound file by trying the extensions in order.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <system_error>

namespace engine {

AudioClip AudioClip::FromFolder(const std::filesystem::path& folder, std::string name) {
    static constexpr std::array<const char*, 2> extensions{".wav", ".ogg"};
    for (const char* extension : extensions) {
        std::filesystem::path file = folder / (name + extension);
        std::error_code error;
        // With an error_code a failed check returns false instead of throwing, and the search goes
        // on.
        if (std::filesystem::is_regular_file(file, error)) return AudioClip(std::move(name), std::move(file));
    }
    return AudioClip(std::move(name));
}

}  // namespace engine
