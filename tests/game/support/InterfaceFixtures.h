#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupWindow.h"

namespace game::testing {

// Stretches the object's rectangle between two anchors, giving it one if it has none.
inline engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchorMin,
                                    engine::Vector2 anchorMax) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) rect = &object.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return *rect;
}

// A button over the whole screen, "Behind", on a canvas "Popups" of its own at `sortingOrder`: what an
// overlay in front of everything must cover.
inline engine::GameObject& FullScreenButton(engine::Scene& scene, int sortingOrder) {
    engine::GameObject& canvas = scene.CreateObject("Popups");
    engine::AddCanvas(canvas).sortingOrder = sortingOrder;
    engine::GameObject& button = scene.CreateObject("Behind", &canvas);
    Place(button, {0, 0}, {1, 1});
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>();
    return button;
}

// A popup as designers make one: a panel in the middle of the screen, its two buttons along the bottom and
// the texts above them; `extraText` names one more text child, at the top, when it is not empty.
inline engine::Template PopupTemplate(const std::string& name, const std::string& extraText = "") {
    return engine::Template(name, [extraText](engine::GameObject& root) {
        Place(root, {0.2f, 0.3f}, {0.8f, 0.7f});
        const auto addButton = [&root](const char* child, float left) {
            engine::GameObject& button = root.scene().CreateObject(child, &root);
            Place(button, {left, 0}, {left + 0.4f, 0.3f});
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>();
        };
        const auto addText = [&root](const char* child, float bottom) {
            engine::GameObject& text = root.scene().CreateObject(child, &root);
            Place(text, {0, bottom}, {1, bottom + 0.2f});
            text.AddComponent<engine::Text>().raycastTarget = false;
        };
        addButton("Button1", 0.05f);
        addButton("Button2", 0.55f);
        addText("Text3", 0.35f);
        addText("MainText", 0.55f);
        addText("RewardText", 0.75f);
        if (!extraText.empty()) addText(extraText.c_str(), 0.8f);
        root.AddComponent<PopupWindow>();
    });
}

}  // namespace game::testing
