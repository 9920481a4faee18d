#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::testing {

// The shown graphics found by walking every canvas's tree at each call, the way the interface found them
// before it kept them: the reference that the kept list is checked against.
class WalkedInterface {
public:
    static std::vector<ShownGraphic> Shown() {
        std::vector<ShownGraphic> shown;
        for (const Canvas* canvas : Canvas::InDrawingOrder()) Collect(canvas->gameObject(), true, {}, shown);
        return shown;
    }

    // The graphics that take touches at the point, the frontmost first.
    static std::vector<Graphic*> GraphicsAt(Vector2 screenPixels) {
        const std::vector<ShownGraphic> shown = Shown();
        std::vector<Graphic*> hits;
        for (auto front = shown.rbegin(); front != shown.rend(); ++front) {
            if (!front->graphic->TakesTouches()) continue;
            if (front->clip && !front->clip->Contains(screenPixels)) continue;
            if (front->graphic->rectTransform()->ScreenRectangle().Contains(screenPixels))
                hits.push_back(front->graphic);
        }
        return hits;
    }

private:
    static std::optional<ScreenRect> ClipUnder(const GameObject& object, std::optional<ScreenRect> clip) {
        const auto* scroll = object.GetComponent<ScrollRect>();
        const RectTransform* viewport = scroll ? scroll->viewportRect() : nullptr;
        if (!viewport) return clip;
        const ScreenRect area = viewport->ScreenRectangle();
        return clip ? Intersection(*clip, area) : area;
    }

    static void Collect(const GameObject& object, bool isRoot, std::optional<ScreenRect> clip,
                        std::vector<ShownGraphic>& shown) {
        if (object.IsDestroyed() || !object.activeInHierarchy()) return;
        if (!isRoot && object.GetComponent<Canvas>()) return;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->isActiveAndEnabled()) shown.push_back({graphic, clip});
        }
        const std::optional<ScreenRect> childClip = ClipUnder(object, clip);
        for (int index = 0; index < object.childCount(); ++index)
            Collect(object.GetChild(index), false, childClip, shown);
    }
};

// Whether two lists hold the same graphics in the same order, each clipped to the same area.
inline bool SameShown(const std::vector<ShownGraphic>& a, const std::vector<ShownGraphic>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ShownGraphic& x, const ShownGraphic& y) {
                          return x.graphic == y.graphic && x.clip == y.clip;
                      });
}

}  // namespace engine::testing
