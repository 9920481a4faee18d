#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/Screen.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class ScrollRect;

// Every shown graphic of every canvas in drawing order, found by walking the canvases' trees and kept until
// the hierarchy or the canvases' order changes: the hit test asks for it every frame, and it changes only
// when a screen or a popup opens or a list is filled. What moves every frame (rectangles, a scroll area's
// viewport) is read when asked. Main loop only.
class ShownList {
public:
    // A scroll area's viewport, inside the clip of the area that holds the scroll area.
    struct Clip {
        const ScrollRect* scroll = nullptr;
        int outer = -1;  // the index of the clip around it; -1: none
    };
    struct Entry {
        Graphic* graphic = nullptr;
        int clip = -1;  // the index of the clip it shows in; -1: none
    };

    // The list for the hierarchy as it is now.
    static const ShownList& Current();

    // Back first.
    const std::vector<Entry>& entries() const { return shown; }
    // Each clip's screen area now, by index; none where no viewport clips (a scroll area without a
    // rectangle, outside any other clip).
    std::vector<std::optional<ScreenRect>> ClipAreas() const;

private:
    void Rebuild(std::vector<Canvas*> drawingOrder);
    void Collect(const GameObject& object, bool isRoot, int clip);

    std::optional<std::uint64_t> builtAt;  // the hierarchy's generation it was built for
    std::vector<Canvas*> canvases;         // in the drawing order it was built for
    std::vector<Clip> clips;
    std::vector<Entry> shown;
};

}  // namespace engine
