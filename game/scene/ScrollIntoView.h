#pragma once

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

// Scrolls the list the way the wheel does, by setting the content's position, so that the row's centre
// shows in the middle of the viewport; the scroll range clamps it. A row already shown stays where it is.
void ScrollIntoView(engine::ScrollRect& scroll, const engine::GameObject& row);
