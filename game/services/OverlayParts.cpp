/*
 * Builds overlay canvases, anchored children, labels and buttons. AddTextButton is made of
 * PlaceChild and AddLabel, and each function returns the new part by reference so the caller can
 * go on to colour it or attach a handler.
 */
#include "game/services/OverlayParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::GameObject& MakeOverlayCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
    engine::GameObject& root = scene.CreateObject(std::move(name));
    engine::AddCanvas(root).sortingOrder = sortingOrder;
    return root;
}

engine::GameObject& PlaceChild(engine::GameObject& parent, std::string name, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax) {
    // Creating the child through the parent's own scene keeps both in the same scene.
    engine::GameObject& object = parent.scene().CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    // Zero offsets put the edges exactly on the anchors, so the child scales with its parent:
    // anchors at 0.1 and 0.9 give 80% of its width at whatever size.
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return object;
}

engine::Text& AddLabel(engine::GameObject& object, std::string text, float fontSize) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = engine::TextAlignment::Center;
    label.verticalAlignment = engine::TextVerticalAlignment::Middle;
    // In AddTextButton the label covers the whole button, so it must not catch the touches meant
    // for it.
    label.raycastTarget = false;
    return label;
}

engine::GameObject& AddTextButton(engine::GameObject& parent, std::string name, std::string label,
                                  engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    engine::GameObject& button = PlaceChild(parent, std::move(name), anchorMin, anchorMax);
    button.AddComponent<engine::Image>().color = {0.3f, 0.3f, 0.32f, 1};
    button.AddComponent<engine::Button>();
    AddLabel(PlaceChild(button, "Label", {0, 0}, {1, 1}), std::move(label), 48);
    return button;
}
