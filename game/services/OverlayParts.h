#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

// The pieces the service overlays (the ad on screen, the review prompt) are built from in code, since they
// are no part of the designer's layout.

// A root object with a canvas of that sorting order.
engine::GameObject& MakeOverlayCanvas(engine::Scene& scene, std::string name, int sortingOrder);
// A child of `parent` spanning the share of it between the two anchors.
engine::GameObject& PlaceChild(engine::GameObject& parent, std::string name, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax);
// A centred text on `object` that lets touches through to what is under it.
engine::Text& AddLabel(engine::GameObject& object, std::string text, float fontSize);
// A grey button spanning that share of `parent`, labelled `label`; the caller adds its handler.
engine::GameObject& AddTextButton(engine::GameObject& parent, std::string name, std::string label,
                                  engine::Vector2 anchorMin, engine::Vector2 anchorMax);
