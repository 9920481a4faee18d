#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// The root of an interface tree. The tree lays out in reference units, a portrait phone screen of 1080 x 1920
// by default, and the canvas maps them to screen pixels with one scale factor: the one that makes the
// reference width fill the screen's width, or its height the screen's height. The object's RectTransform
// covers the whole screen in reference units. Canvases are drawn, and take touches, by rising sortingOrder,
// then in the order they were made. Main loop only.
class Canvas : public Component {
public:
    // Which reference side the scale keeps. Width suits a portrait phone game: phones differ mostly in how
    // tall they are, so matching the width keeps every row and panel as wide as designed, and a taller screen
    // only gives stretched panels and scrolled lists more room instead of cutting off their sides. Shorter
    // matches the reference width to the screen's shorter side: the same as Width on a portrait screen, and
    // on a phone turned to landscape the interface keeps its size on the glass instead of growing to the
    // width.
    enum class Match { Width, Height, Shorter };

    Canvas();
    ~Canvas() override;

    Vector2 referenceResolution{1080, 1920};
    Match match = Match::Shorter;
    int sortingOrder = 0;  // higher draws later, in front

    // Screen pixels per reference unit.
    float scaleFactor() const;
    // The screen in reference units.
    Vector2 size() const;

    // The live canvases in drawing order, back first.
    static std::vector<Canvas*> InDrawingOrder();

protected:
    // The canvas makes its object's rectangle the screen's.
    void Awake() override;
    void OnDestroy() override;
    // A changed screen size changes the canvas's size, and with it the local positions of the objects it
    // holds.
    void Update() override;

private:
    std::vector<Canvas*>* registry;  // its engine's, where it leaves itself at its end
    Vector2 laidOutScreen;           // the screen size the tree's Transforms were last written for
};

// Gives `object` a RectTransform and a Canvas, the root of an interface tree; returns the canvas.
Canvas& AddCanvas(GameObject& object);

}  // namespace engine
