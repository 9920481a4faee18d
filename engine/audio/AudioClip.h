#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A sound the game plays, known by its name: "Harvest" is data/sounds/Harvest.wav (or .ogg). It holds no
// samples: reading them is the job of a backend that plays sound, when it first plays the clip, so that the
// headless backend needs the name only.
class AudioClip {
public:
    explicit AudioClip(std::string name, std::filesystem::path file = {})
        : clipName(std::move(name)), clipFile(std::move(file)) {}

    // The clip of this name in a sound folder: the first of <name>.wav and <name>.ogg there. Without either
    // the clip has no file, which only a backend that plays sound notices.
    static AudioClip FromFolder(const std::filesystem::path& folder, std::string name);

    const std::string& name() const { return clipName; }
    const std::filesystem::path& file() const { return clipFile; }

private:
    std::string clipName;
    std::filesystem::path clipFile;
};

}  // namespace engine
