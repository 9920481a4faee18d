#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A headless engine with a canvas on a screen at the reference resolution (one pixel per unit), and helpers
// that place interface objects on it.
class UiScene {
public:
    UiScene() { Screen::SetSize(1080, 1920); }

    // A child of `parent` spanning the given corners of it (anchors), inset by the offsets.
    RectTransform& Place(const std::string& name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
        GameObject& object = engine.scene().CreateObject(name, &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetOffsetMin(offsetMin);
        rect.SetOffsetMax(offsetMax);
        return rect;
    }
    // A child of `parent` with an image over `area`, in the parent's units from its lower-left corner.
    Image& Box(const std::string& name, GameObject& parent, Rect area) {
        RectTransform& rect = Place(name, parent, {0, 0}, {0, 0}, {area.x, area.y},
                                    {area.x + area.width, area.y + area.height});
        return rect.gameObject().AddComponent<Image>();
    }

    HeadlessPlatform platform;
    Engine engine{platform};
    GameObject& root = engine.scene().CreateObject("Canvas");
    Canvas& canvas = AddCanvas(root);
};

}  // namespace engine
