#include "engine/ui/Interface.h"

#include <algorithm>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/platform/Input.h"

namespace engine {

namespace {
// The elements of one engine's interface.
struct ElementList {
    std::vector<const InterfaceElement*> elements;
};

std::vector<const InterfaceElement*>& Elements() {
    return EngineContext::Current().Get<ElementList>().elements;
}
}  // namespace

InterfaceElement::InterfaceElement(ScreenRect rect) : rect(rect), registry(&Elements()) {
    registry->push_back(this);
}

InterfaceElement::~InterfaceElement() {
    std::erase(*registry, this);
}

bool Interface::IsOverElement(Vector2 screenPixels) {
    const auto& elements = Elements();
    return std::any_of(elements.begin(), elements.end(), [&](const InterfaceElement* element) {
        return element->active && element->rect.Contains(screenPixels);
    });
}

bool Interface::IsPointerOverElement() {
    return IsOverElement(Input::mousePosition());
}

}  // namespace engine
