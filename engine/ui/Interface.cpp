#include "engine/ui/Interface.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Input.h"

namespace engine {

namespace {
std::vector<const InterfaceElement*>& Elements() {
    static std::vector<const InterfaceElement*> elements;
    return elements;
}
}  // namespace

InterfaceElement::InterfaceElement(ScreenRect rect) : rect(rect) {
    Elements().push_back(this);
}

InterfaceElement::~InterfaceElement() {
    std::erase(Elements(), this);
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
