#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/Screen.h"

namespace engine {

class Button;
class GameObject;
class Graphic;

// A piece of the interface with a rectangle of its own in screen pixels, outside any canvas. It counts for
// the hit test while it lives and is active. Main loop only.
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

// What a click made by code came to.
struct ClickResult {
    enum class Outcome {
        Clicked,
        NotShown,         // the target is gone, inactive or has no area on the screen
        NoButton,         // the target has no enabled Button
        Covered,          // something else is in front at the target's centre
        NotInteractable,  // the button is there but takes no clicks
    };
    Outcome outcome = Outcome::NotShown;
    std::string front;  // the name of the object found in front at the centre, if any

    bool clicked() const { return outcome == Outcome::Clicked; }
    // One line saying what happened, for a script's log.
    std::string Describe() const;
};

// A graphic as it is drawn: with the screen area outside which it is hidden (a scroll area's viewport), if
// any.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    std::optional<ScreenRect> clip;
};

// The hit test of the interface. The graphics of every canvas count, in drawing order: canvases by their
// sorting order, and in a canvas its tree's order, children after their parent and later siblings after
// earlier ones; the later one is in front. Graphics that take no touches (disabled, inactive, not raycast
// targets) do not count, and neither does what a scroll area holds outside its viewport. Touches on the field
// first ask whether the interface is under them, so that a tap on a button never harvests the crop behind it.
// The shown graphics are kept from one question to the next (ShownList). Main loop only.
class Interface {
public:
    // Whether a live, active element or graphic covers this screen point (pixels, origin bottom left).
    static bool IsOverElement(Vector2 screenPixels);
    // The same at the pointer: the mouse, or the touch that moved it last.
    static bool IsPointerOverElement();

    // Every shown graphic of every canvas, back first: the order they are drawn in.
    static std::vector<Graphic*> GraphicsInDrawingOrder();
    // The same, each with where it is clipped.
    static std::vector<ShownGraphic> ShownInDrawingOrder();
    // The graphics that take touches at this point, the frontmost first.
    static std::vector<Graphic*> GraphicsAt(Vector2 screenPixels);
    // The button a touch here lands on: the nearest enabled Button on the front graphic's object or above it;
    // nullptr when there is none, or nothing is there.
    static Button* ButtonAt(Vector2 screenPixels);
    // Every button a tap could click now: enabled, interactable, on an object active in the hierarchy, and
    // the one the hit test finds at the centre of its object's rectangle. In drawing order, back first.
    static std::vector<Button*> ClickableButtons();
    // Whether this button is one of those.
    static bool IsClickable(const Button& button);

    // Clicks `target`'s Button at the centre of its rectangle through the hit test, as a touch would: its
    // handlers run now when the hit test finds it in front and it is interactable.
    static ClickResult Click(GameObject& target);
};

}  // namespace engine
