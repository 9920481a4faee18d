#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/Screen.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSlices.h"

namespace engine {

// What a backend draws in one frame, in order, back first. Every position is in screen pixels with the
// origin at the bottom left, like touches; a backend maps them to its own target.

// A sprite's whole image on a rectangle centred at `center`, turned `rotation` degrees counter-clockwise.
struct QuadCommand {
    std::shared_ptr<const Sprite> sprite;
    Vector2 center;
    Vector2 size;  // before the rotation, always positive
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    Color color;
    std::optional<float> baseline;  // an icon in a text: the baseline it stands on
};

// A rectangle of one colour: an interface image without a sprite.
struct RectCommand {
    ScreenRect rect;
    Color color;
};

// A sprite stretched over a rectangle with its borders kept: the corners keep their size, the edges stretch
// along one axis and the centre along both. A border of the sprite covers `borderScale` screen pixels per
// sprite pixel.
struct NineSliceCommand {
    std::shared_ptr<const Sprite> sprite;
    ScreenRect rect;
    SliceBorders borders;
    float borderScale = 1;
    Color color;
};

// One line's piece of text, set from the left end of its baseline.
struct TextCommand {
    std::string text;  // UTF-8, without icon tags
    Vector2 origin;    // the left end of the baseline
    float lineHeight = 0;
    float width = 0;  // as the text measurer measured it
    Color color;
    ScreenRect area;  // the rectangle of the text it belongs to
};

// Everything after it is drawn only inside `rect` (a scroll area's viewport); none: the whole screen.
struct ClipCommand {
    std::optional<ScreenRect> rect;
};

using DrawCommand = std::variant<QuadCommand, RectCommand, NineSliceCommand, TextCommand, ClipCommand>;

struct DrawList {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<DrawCommand> commands;
    std::size_t interfaceFrom = 0;  // the first command of the interface; those before it draw the world
};

}  // namespace engine
