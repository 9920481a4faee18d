/*
 * Copies the interface into a tree of plain values: DumpInterface makes one root per live canvas,
 * and Dump recurses through the active children, letting DescribeGraphics fill in the text, image
 * and button of each object. The copies hold no pointers into the scene, so they stay readable
 * after it changes.
 */
#include "engine/ui/InterfaceDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScenePath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void DescribeGraphics(const GameObject& object, DumpedObject& dumped) {
    if (const auto* text = object.GetComponent<Text>()) {
        dumped.text = text->text;
        // The component's own switch: a disabled text is still dumped with its words, and this
        // flag tells the two cases apart.
        dumped.textEnabled = text->enabled();
        dumped.color = text->color;
    }
    if (const auto* image = object.GetComponent<Image>()) {
        dumped.imageEnabled = image->enabled();
        // Runs after the text, so on an object with both the image's colour replaces the text's.
        dumped.color = image->color;
        // With neither a sprite nor a name the field stays unset, which marks a plain coloured
        // rectangle.
        if (image->sprite) {
            dumped.sprite = image->sprite->name();
        } else if (!image->spriteName.empty()) {
            dumped.sprite = image->spriteName;
        }
    }
    if (const auto* button = object.GetComponent<Button>()) dumped.interactable = button->interactable;
}

// The path grows by one step a level, rather than being walked up again from every object.
DumpedObject Dump(const GameObject& object, const std::string& path) {
    DumpedObject dumped;
    dumped.name = object.name();
    dumped.path = path;
    if (const auto* rect = object.GetComponent<RectTransform>()) dumped.rect = rect->ScreenRectangle();
    // The object's own scale, not multiplied by that of its parents.
    const Vector3 scale = object.transform().localScale();
    dumped.scaleX = scale.x;
    dumped.scaleY = scale.y;
    DescribeGraphics(object, dumped);
    for (int i = 0; i < object.childCount(); ++i) {
        const GameObject& child = object.GetChild(i);
        if (!child.IsDestroyed() && child.activeInHierarchy())
            dumped.children.push_back(Dump(child, path + '/' + PathStepOf(child)));
    }
    return dumped;
}

}  // namespace

std::vector<DumpedObject> DumpInterface() {
    std::vector<DumpedObject> dumped;
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        const GameObject& root = canvas->gameObject();
        if (!root.IsDestroyed() && root.activeInHierarchy()) dumped.push_back(Dump(root, PathOf(root)));
    }
    return dumped;
}

}  // namespace engine
