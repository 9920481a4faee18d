#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture filling its object's rectangle, tinted by its colour; with no sprite, a rectangle of that colour.
// The sprite is given itself, or by its name in the sprite library, for the drawing backend to look up.
class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;  // wins over spriteName when set
    std::string spriteName;                // empty: none
};

}  // namespace engine
