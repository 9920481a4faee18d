/*
 * Builds a floating text from two parts: the text component on the given object and a sprite
 * renderer on a new child.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

TextMesh& AddTextWithIcon(GameObject& object) {
    TextMesh& text = object.AddComponent<TextMesh>();
    GameObject& icon = object.scene().CreateObject(std::string(TextMesh::iconName), &object);
    // No sprite is set here, so the icon starts empty.
    icon.AddComponent<SpriteRenderer>();
    return text;
}

}  // namespace engine
