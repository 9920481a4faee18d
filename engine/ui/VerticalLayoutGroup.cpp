#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Awake() {
    if (Engine::Exists()) Engine::Current().GetSystem<LayoutSystem>().Add(*this);
}

// Rows hang from the top edge: anchors on it, pivot at their top, so that a row's height stays its own.
void VerticalLayoutGroup::Arrange() {
    GameObject& list = gameObject();
    float top = -paddingTop;
    for (int i = 0; i < list.childCount(); ++i) {
        GameObject& child = list.GetChild(i);
        if (child.IsDestroyed() || !child.activeSelf()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        const float height = rect->size().y;
        rect->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {paddingLeft, top - height}, {-paddingRight, top});
        top -= height + spacing;
    }
}

}  // namespace engine
