#include "engine/ui/Interface.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShownList.h"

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

// The kept graphics, with their clips' areas as they are now.
struct Shown {
    const std::vector<ShownList::Entry>& entries;
    std::vector<std::optional<ScreenRect>> clipAreas;

    std::optional<ScreenRect> ClipOf(const ShownList::Entry& entry) const {
        return entry.clip < 0 ? std::nullopt : clipAreas[entry.clip];
    }
};

Shown ShownNow() {
    const ShownList& kept = ShownList::Current();
    return {kept.entries(), kept.ClipAreas()};
}

// The clip first: it is known already, and it leaves out most of a long list's rows without reckoning their
// rectangles.
bool TakesTouchAt(const Shown& shown, const ShownList::Entry& entry, Vector2 screenPixels) {
    const std::optional<ScreenRect> clip = shown.ClipOf(entry);
    if (clip && !clip->Contains(screenPixels)) return false;
    if (!entry.graphic->TakesTouches()) return false;
    return entry.graphic->rectTransform()->ScreenRectangle().Contains(screenPixels);
}

Button* EnabledButtonOn(const GameObject& object) {
    for (Button* button : object.GetComponents<Button>()) {
        if (button->isActiveAndEnabled()) return button;
    }
    return nullptr;
}

// Begins at the object itself and climbs. A disabled button is passed over in favour of one
// further up, whereas an enabled button that is not interactable ends the search.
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

Button* FrontButtonAt(const Shown& shown, Vector2 screenPixels) {
    for (auto front = shown.entries.rbegin(); front != shown.entries.rend(); ++front) {
        if (TakesTouchAt(shown, *front, screenPixels)) return NearestButton(&front->graphic->gameObject());
    }
    return nullptr;
}

// A button takes a tap where its own object is drawn, whatever graphic of it or under it is hit.
bool TakesTapAtItsCentre(const Button& button, const Shown& shown) {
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
    if (IsOverOwnElement(screenPixels)) return true;
    const Shown shown = ShownNow();
    return std::any_of(shown.entries.begin(), shown.entries.end(), [&](const ShownList::Entry& entry) {
        return TakesTouchAt(shown, entry, screenPixels);
    });
}

bool Interface::IsPointerOverElement() {
    return IsOverElement(Input::mousePosition());
}

std::vector<Graphic*> Interface::GraphicsInDrawingOrder() {
    std::vector<Graphic*> graphics;
    for (const ShownList::Entry& entry : ShownList::Current().entries()) graphics.push_back(entry.graphic);
    return graphics;
}

std::vector<ShownGraphic> Interface::ShownInDrawingOrder() {
    const Shown shown = ShownNow();
    std::vector<ShownGraphic> graphics;
    graphics.reserve(shown.entries.size());
    for (const ShownList::Entry& entry : shown.entries)
        graphics.push_back({entry.graphic, shown.ClipOf(entry)});
    return graphics;
}

std::vector<Graphic*> Interface::GraphicsAt(Vector2 screenPixels) {
    const Shown shown = ShownNow();
    std::vector<Graphic*> hits;
    for (auto front = shown.entries.rbegin(); front != shown.entries.rend(); ++front) {
        if (TakesTouchAt(shown, *front, screenPixels)) hits.push_back(front->graphic);
    }
    return hits;
}

Button* Interface::ButtonAt(Vector2 screenPixels) {
    return FrontButtonAt(ShownNow(), screenPixels);
}

std::vector<Button*> Interface::ClickableButtons() {
    const Shown shown = ShownNow();
    std::vector<Button*> buttons;
    for (const ShownList::Entry& entry : shown.entries) {
        Button* button = NearestButton(&entry.graphic->gameObject());
        if (!button || std::find(buttons.begin(), buttons.end(), button) != buttons.end()) continue;
        if (TakesTapAtItsCentre(*button, shown)) buttons.push_back(button);
    }
    return buttons;
}

bool Interface::IsClickable(const Button& button) {
    return TakesTapAtItsCentre(button, ShownNow());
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
