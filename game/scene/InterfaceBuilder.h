#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Template.h"
#include "game/core/Catalogue.h"
#include "game/scene/InterfaceLayout.h"

namespace engine {
class Scene;
}
class GameManager;

// Builds the interface of the game scene from a checked layout: its objects with their rectangles, images,
// texts, buttons (each click runs its calls through the action registry, with the button's object as the
// source), scroll areas and components. Component fields are set as each component is added; paths to other
// objects are set once the whole scene, or the whole template copy, is built, still before any of them wakes.
// The game manager gets its row templates and achievement badge, the reward-event object its popup
// templates, and the game context the save messages.
void BuildInterface(engine::Scene& scene, const std::shared_ptr<const InterfaceLayout>& layout,
                    const Catalogue& catalogue, GameManager& gameManager);

// The layout's template of that name: each copy is built from its node. The copies keep the layout alive.
engine::Template InterfaceTemplate(const std::shared_ptr<const InterfaceLayout>& layout,
                                   const Catalogue& catalogue, std::string_view name);
