#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Color.h"

namespace engine {

class GameObject;

// What the interface shows, object by object, as a script or a test reads it: every active object of every
// canvas, in drawing order, with what it has of a rectangle, a text, an image and a button.
struct DumpedObject {
    std::string name;
    std::string path;                // from its scene root, unique (ScenePath.h)
    std::optional<ScreenRect> rect;  // screen pixels, origin bottom left; none without a RectTransform
    float scaleX = 1;
    float scaleY = 1;
    std::optional<std::string> text;  // rich text as shown, sprite tags kept
    std::optional<bool> textEnabled;
    std::optional<bool> imageEnabled;
    std::optional<Color> color;         // of its image, else of its text
    std::optional<std::string> sprite;  // of its image
    std::optional<bool> interactable;   // of its button
    std::vector<DumpedObject> children;
};

// The active objects of every live canvas, canvases back first.
std::vector<DumpedObject> DumpInterface();

}  // namespace engine
