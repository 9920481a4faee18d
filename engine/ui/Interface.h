#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/Screen.h"

namespace engine {

// One piece of the interface that takes touches: a button, a panel, the tab bar. It counts for the hit test
// while it lives and is active. The interface layer keeps one for each element and moves its rectangle with
// the layout. Main loop only.
class InterfaceElement {
public:
    explicit InterfaceElement(ScreenRect rect = {});
    ~InterfaceElement();
    InterfaceElement(const InterfaceElement&) = delete;
    InterfaceElement& operator=(const InterfaceElement&) = delete;

    ScreenRect rect;  // screen pixels, origin bottom left
    bool active = true;

private:
    std::vector<const InterfaceElement*>* registry;  // its engine's, where it leaves itself at its end
};

// The hit test of the interface: touches on the field first ask whether an interface element is under them,
// so that a tap on a button never harvests the crop behind it.
class Interface {
public:
    // Whether a live, active element covers this screen point (pixels, origin bottom left).
    static bool IsOverElement(Vector2 screenPixels);
    // The same at the pointer: the mouse, or the touch that moved it last.
    static bool IsPointerOverElement();
};

}  // namespace engine
