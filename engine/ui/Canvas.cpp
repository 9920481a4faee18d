#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The canvases of one engine, in the order they were made.
struct CanvasList {
    std::vector<Canvas*> canvases;
};

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

Canvas::Canvas()
    : registry(&EngineContext::Current().Get<CanvasList>().canvases), laidOutScreen(ScreenSize()) {
    registry->push_back(this);
}

Canvas::~Canvas() {
    std::erase(*registry, this);
}

float Canvas::scaleFactor() const {
    const Vector2 screen = ScreenSize();
    if (match == Match::Height) return screen.y / referenceResolution.y;
    if (match == Match::Shorter) return std::min(screen.x, screen.y) / referenceResolution.x;
    return screen.x / referenceResolution.x;
}

Vector2 Canvas::size() const {
    return ScreenSize() * (1 / scaleFactor());
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> live;
    for (Canvas* canvas : EngineContext::Current().Get<CanvasList>().canvases) {
        if (canvas->isActiveAndEnabled()) live.push_back(canvas);
    }
    std::stable_sort(live.begin(), live.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return live;
}

void Canvas::Awake() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    rect->ownCanvas = this;
    rect->RefreshLayout();
}

void Canvas::OnDestroy() {
    auto* rect = GetComponent<RectTransform>();
    // Clears the link only if it still points here, since another canvas on the object may have
    // taken it over.
    if (rect && rect->ownCanvas == this) rect->ownCanvas = nullptr;
}

void Canvas::Update() {
    if (ScreenSize() == laidOutScreen) return;
    laidOutScreen = ScreenSize();
    if (auto* rect = GetComponent<RectTransform>()) rect->RefreshLayout();
}

Canvas& AddCanvas(GameObject& object) {
    // Added first, because Canvas::Awake returns without linking or laying out when it finds no
    // RectTransform.
    object.AddComponent<RectTransform>();
    return object.AddComponent<Canvas>();
}

}  // namespace engine
