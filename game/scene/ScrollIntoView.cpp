#include "game/scene/ScrollIntoView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void ScrollIntoView(engine::ScrollRect& scroll, const engine::GameObject& row) {
    const auto* rect = row.GetComponent<engine::RectTransform>();
    const engine::RectTransform* viewport = scroll.viewportRect();
    if (!rect || !viewport || scroll.viewportHeight() <= 0) return;
    const engine::ScreenRect shown = viewport->ScreenRectangle();
    const engine::ScreenRect place = rect->ScreenRectangle();
    const float centre = place.y + place.height / 2;
    if (centre >= shown.y && centre <= shown.y + shown.height) return;
    const float pixelsPerUnit = shown.height / scroll.viewportHeight();
    engine::Vector2 position = scroll.position();
    position.y += (shown.y + shown.height / 2 - centre) / pixelsPerUnit;
    scroll.SetPosition(position);
    scroll.SetVerticalNormalizedPosition(scroll.verticalNormalizedPosition());
}
