/*
 * Answers lookups on a layout and on the scope being built: a template or sprite sheet by name, a
 * component type anywhere in the scene's node trees, an object by path. The name searches are
 * linear and give the first match, or null when there is none.
 */
#include "game/scene/InterfaceLayout.h"

#include <algorithm>

#include "engine/core/ScenePath.h"
#include "game/scene/InterfaceComponents.h"

engine::GameObject* BuildScope::Find(std::string_view path) const {
    return root ? engine::FindByPath(*root, path) : engine::FindByPath(scene, path);
}

const LayoutNode* InterfaceLayout::FindTemplate(std::string_view name) const {
    auto found = std::find_if(templates.begin(), templates.end(),
                              [name](const LayoutNode& root) { return root.name == name; });
    // Points into the templates vector, so adding templates afterwards may leave it dangling.
    return found == templates.end() ? nullptr : &*found;
}

namespace {

// Depth-first, ending at the first match. It dereferences each component's type, so a stored
// component must have one; ReadNode drops those without.
bool Carries(const LayoutNode& node, std::string_view componentType) {
    const bool here = std::any_of(
        node.components.begin(), node.components.end(),
        [componentType](const LayoutComponent& component) { return component.type->name == componentType; });
    return here ||
           std::any_of(node.children.begin(), node.children.end(),
                       [componentType](const LayoutNode& child) { return Carries(child, componentType); });
}

}  // namespace

bool InterfaceLayout::SceneCarries(std::string_view componentType) const {
    return std::any_of(objects.begin(), objects.end(),
                       [componentType](const LayoutNode& root) { return Carries(root, componentType); });
}

std::shared_ptr<const engine::SpriteSheet> InterfaceLayout::FindSpriteSheet(std::string_view name) const {
    auto found = std::find_if(spriteSheets.begin(), spriteSheets.end(),
                              [name](const auto& sheet) { return sheet->name == name; });
    return found == spriteSheets.end() ? nullptr : *found;
}
