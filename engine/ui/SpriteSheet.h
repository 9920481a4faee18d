#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The icons that inline sprite tags in texts name by number: "<sprite=3>" shows sprites[3]. A sheet may name
// other sheets to fall back on, which a text can switch to.
struct SpriteSheet {
    std::string name;
    std::vector<std::string> sprites;  // sprite names in the sprite library, by icon number
    std::vector<std::shared_ptr<const SpriteSheet>> fallbacks;

    // The sprite name of an icon number; nullptr when the sheet has none of that number.
    const std::string* SpriteOf(int icon) const {
        if (icon < 0 || icon >= static_cast<int>(sprites.size())) return nullptr;
        return &sprites[icon];
    }
};

}  // namespace engine
