#include "engine/ui/Interface.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
// The elements of one engine's interface.
struct ElementList {
    std::vector<const InterfaceElement*> elements;
};

std::vector<const InterfaceElement*>& Elements() {
    return EngineContext::Current().Get<ElementList>().elements;
}

bool IsOverOwnElement(Vector2 screenPixels) {
    const auto& elements = Elements();
    return std::any_of(elements.begin(), elements.end(), [&](const InterfaceElement* element) {
        return element->active && element->rect.Contains(screenPixels);
    });
}

using Shown = ShownGraphic;

// What a scroll area holds shows only inside its viewport.
std::optional<ScreenRect> ClipUnder(const GameObject& object, std::optional<ScreenRect> clip) {
    const auto* scroll = object.GetComponent<ScrollRect>();
    const RectTransform* viewport = scroll ? scroll->viewportRect() : nullptr;
    if (!viewport) return clip;
    const ScreenRect area = viewport->ScreenRectangle();
    return clip ? Intersection(*clip, area) : area;
}

// A canvas inside another one is drawn as a canvas of its own, in its own turn.
void CollectShown(const GameObject& object, bool isRoot, std::optional<ScreenRect> clip,
                  std::vector<Shown>& shown) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    if (!isRoot && object.GetComponent<Canvas>()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) shown.push_back({graphic, clip});
    }
    const std::optional<ScreenRect> childClip = ClipUnder(object, clip);
    for (int index = 0; index < object.childCount(); ++index) {
        CollectShown(object.GetChild(index), false, childClip, shown);
    }
}

std::vector<Shown> CollectEveryCanvas() {
    std::vector<Shown> shown;
    for (const Canvas* canvas : Canvas::InDrawingOrder()) CollectShown(canvas->gameObject(), true, {}, shown);
    return shown;
}

bool TakesTouchAt(const Shown& shown, Vector2 screenPixels) {
    if (!shown.graphic->TakesTouches()) return false;
    if (shown.clip && !shown.clip->Contains(screenPixels)) return false;
    return shown.graphic->rectTransform()->ScreenRectangle().Contains(screenPixels);
}

Button* EnabledButtonOn(const GameObject& object) {
    for (Button* button : object.GetComponents<Button>()) {
        if (button->isActiveAndEnabled()) return button;
    }
    return nullptr;
}

Button* NearestButton(const GameObject* object) {
    for (; object; object = object->parent()) {
        if (Button* button = EnabledButtonOn(*object)) return button;
    }
    return nullptr;
}

bool HasArea(const ScreenRect& rect) {
    return rect.width > 0 && rect.height > 0;
}

Vector2 Centre(const ScreenRect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

Button* FrontButtonAt(const std::vector<Shown>& shown, Vector2 screenPixels) {
    for (auto front = shown.rbegin(); front != shown.rend(); ++front) {
        if (TakesTouchAt(*front, screenPixels)) return NearestButton(&front->graphic->gameObject());
    }
    return nullptr;
}

// A button takes a tap where its own object is drawn, whatever graphic of it or under it is hit.
bool TakesTapAtItsCentre(const Button& button, const std::vector<Shown>& shown) {
    const auto* rect = button.gameObject().GetComponent<RectTransform>();
    if (!button.interactable || !rect) return false;
    const ScreenRect area = rect->ScreenRectangle();
    return HasArea(area) && FrontButtonAt(shown, Centre(area)) == &button;
}

}  // namespace

InterfaceElement::InterfaceElement(ScreenRect rect) : rect(rect), registry(&Elements()) {
    registry->push_back(this);
}

InterfaceElement::~InterfaceElement() {
    std::erase(*registry, this);
}

std::string ClickResult::Describe() const {
    switch (outcome) {
        case Outcome::Clicked:
            return "clicked";
        case Outcome::NotShown:
            return "not clicked: not shown";
        case Outcome::NoButton:
            return "not clicked: no enabled button";
        case Outcome::Covered:
            return front.empty() ? "not clicked: nothing takes touches at its centre"
                                 : "not clicked: covered by " + front;
        case Outcome::NotInteractable:
            return "not clicked: not interactable";
    }
    return "not clicked";
}

bool Interface::IsOverElement(Vector2 screenPixels) {
    return IsOverOwnElement(screenPixels) || !GraphicsAt(screenPixels).empty();
}

bool Interface::IsPointerOverElement() {
    return IsOverElement(Input::mousePosition());
}

std::vector<Graphic*> Interface::GraphicsInDrawingOrder() {
    std::vector<Graphic*> graphics;
    for (const Shown& shown : CollectEveryCanvas()) graphics.push_back(shown.graphic);
    return graphics;
}

std::vector<ShownGraphic> Interface::ShownInDrawingOrder() {
    return CollectEveryCanvas();
}

std::vector<Graphic*> Interface::GraphicsAt(Vector2 screenPixels) {
    const std::vector<Shown> shown = CollectEveryCanvas();
    std::vector<Graphic*> hits;
    for (auto front = shown.rbegin(); front != shown.rend(); ++front) {
        if (TakesTouchAt(*front, screenPixels)) hits.push_back(front->graphic);
    }
    return hits;
}

Button* Interface::ButtonAt(Vector2 screenPixels) {
    return FrontButtonAt(CollectEveryCanvas(), screenPixels);
}

std::vector<Button*> Interface::ClickableButtons() {
    const std::vector<Shown> shown = CollectEveryCanvas();
    std::vector<Button*> buttons;
    for (const Shown& graphic : shown) {
        Button* button = NearestButton(&graphic.graphic->gameObject());
        if (!button || std::find(buttons.begin(), buttons.end(), button) != buttons.end()) continue;
        if (TakesTapAtItsCentre(*button, shown)) buttons.push_back(button);
    }
    return buttons;
}

bool Interface::IsClickable(const Button& button) {
    return TakesTapAtItsCentre(button, CollectEveryCanvas());
}

ClickResult Interface::Click(GameObject& target) {
    const auto* rect = target.GetComponent<RectTransform>();
    if (target.IsDestroyed() || !target.activeInHierarchy() || !rect) return {};
    const ScreenRect area = rect->ScreenRectangle();
    if (!HasArea(area)) return {};
    Button* button = EnabledButtonOn(target);
    if (!button) return {ClickResult::Outcome::NoButton, {}};

    const std::vector<Graphic*> hits = GraphicsAt(Centre(area));
    ClickResult result{ClickResult::Outcome::Covered, hits.empty() ? "" : hits.front()->gameObject().name()};
    if (hits.empty() || NearestButton(&hits.front()->gameObject()) != button) return result;
    result.outcome =
        button->interactable ? ClickResult::Outcome::Clicked : ClickResult::Outcome::NotInteractable;
    if (result.clicked()) button->onClick.Invoke();
    return result;
}

}  // namespace engine
