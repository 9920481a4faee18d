#include "engine/ui/ShownList.h"

#include <utility>

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

const ShownList& ShownList::Current() {
    ShownList& kept = EngineContext::Current().Get<ShownList>();
    // A canvas's sorting order is a plain field, so the order is compared rather than announced.
    std::vector<Canvas*> drawingOrder = Canvas::InDrawingOrder();
    if (kept.builtAt != Scene::HierarchyGeneration() || kept.canvases != drawingOrder)
        kept.Rebuild(std::move(drawingOrder));
    return kept;
}

// A clip is pushed before the clips inside it, so the outer area is known when an inner one is met.
std::vector<std::optional<ScreenRect>> ShownList::ClipAreas() const {
    std::vector<std::optional<ScreenRect>> areas;
    areas.reserve(clips.size());
    for (const Clip& clip : clips) {
        const std::optional<ScreenRect> outer = clip.outer < 0 ? std::nullopt : areas[clip.outer];
        const RectTransform* viewport = clip.scroll->viewportRect();
        if (!viewport) {
            areas.push_back(outer);
            continue;
        }
        const ScreenRect area = viewport->ScreenRectangle();
        areas.push_back(outer ? Intersection(*outer, area) : area);
    }
    return areas;
}

void ShownList::Rebuild(std::vector<Canvas*> drawingOrder) {
    canvases = std::move(drawingOrder);
    clips.clear();
    shown.clear();
    for (const Canvas* canvas : canvases) Collect(canvas->gameObject(), true, -1);
    builtAt = Scene::HierarchyGeneration();
}

// A canvas inside another one is drawn as a canvas of its own, in its own turn. What a scroll area holds
// shows only inside its viewport.
void ShownList::Collect(const GameObject& object, bool isRoot, int clip) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    if (!isRoot && object.GetComponent<Canvas>()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) shown.push_back({graphic, clip});
    }
    int childClip = clip;
    if (const auto* scroll = object.GetComponent<ScrollRect>()) {
        clips.push_back({scroll, clip});
        childClip = static_cast<int>(clips.size()) - 1;
    }
    for (int index = 0; index < object.childCount(); ++index)
        Collect(object.GetChild(index), false, childClip);
}

}  // namespace engine
