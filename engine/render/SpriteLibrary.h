#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// The sprites of one folder, by name: "Carrot" is <folder>/Carrot.png. Each is read on first use and shared
// after that. A sprite that cannot be read logs one error naming its file and is nothing from then on, so a
// missing picture costs one line, not one per frame. Main loop only.
class SpriteLibrary {
public:
    // The pixels per unit of the shipped sprites (see data/sprites/README.md).
    static constexpr float defaultPixelsPerUnit = 32;

    explicit SpriteLibrary(std::filesystem::path folder, float pixelsPerUnit = defaultPixelsPerUnit);

    const std::filesystem::path& folder() const { return spriteFolder; }
    // Reads the sprite of this name at its own scale from now on, as an import setting of that picture would
    // (crops are drawn finer than the rest); a copy already read at another scale is read again.
    void SetPixelsPerUnit(std::string_view name, float pixelsPerUnit);
    // The sprite of this name; nullptr when its file cannot be read.
    std::shared_ptr<const Sprite> Get(std::string_view name);
    // The names of every PNG in the folder, sorted; empty, with an error logged, when the folder cannot be
    // read.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path spriteFolder;
    float pixelsPerUnit;
    std::map<std::string, float, std::less<>> ownPixelsPerUnit;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> loaded;  // nullptr: could not be read
};

}  // namespace engine
