/*
 * Tells whether a graphic counts for touches, looking its RectTransform up on the object at each
 * call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Graphic::TakesTouches() const {
    return raycastTarget && isActiveAndEnabled() && rectTransform() != nullptr;
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

}  // namespace engine
