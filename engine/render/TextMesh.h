#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class GameObject;

// Text shown in the world at its object's transform, one line centred on it, or starting or ending there: the
// floating texts of sales. `text` is UTF-8 and may carry inline icon tags such as "<sprite=3>", which are
// kept as given. The draw list shows it; headless it only keeps its state, which tests read.
class TextMesh : public Component {
public:
    // The child that shows the icon beside the text, made by AddTextWithIcon.
    static constexpr std::string_view iconName = "Icon";

    std::string text;
    Color color;
    float characterSize = 1;  // height of a line in world units, before the transform's scale
    int sortingOrder = 0;     // higher draws later (on top), as for sprites
    enum class Anchor { Left, Center, Right };
    Anchor anchor = Anchor::Center;  // the point of the line at the object's position, at mid-height
};

// Gives `object` a TextMesh and a child named "Icon" with a SpriteRenderer, the shape of a floating sale
// text; returns the text. Templates call it on their root.
TextMesh& AddTextWithIcon(GameObject& object);

}  // namespace engine
