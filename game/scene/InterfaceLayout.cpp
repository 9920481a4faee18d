#include "game/scene/InterfaceLayout.h"

#include <algorithm>

#include "engine/core/ScenePath.h"

engine::GameObject* BuildScope::Find(std::string_view path) const {
    return root ? engine::FindByPath(*root, path) : engine::FindByPath(scene, path);
}

const LayoutNode* InterfaceLayout::FindTemplate(std::string_view name) const {
    auto found = std::find_if(templates.begin(), templates.end(),
                              [name](const LayoutNode& root) { return root.name == name; });
    return found == templates.end() ? nullptr : &*found;
}

std::shared_ptr<const engine::SpriteSheet> InterfaceLayout::FindSpriteSheet(std::string_view name) const {
    auto found = std::find_if(spriteSheets.begin(), spriteSheets.end(),
                              [name](const auto& sheet) { return sheet->name == name; });
    return found == spriteSheets.end() ? nullptr : *found;
}
