#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "game/core/ActionCall.h"
#include "game/save/SaveMessages.h"

namespace engine {
class Component;
class GameObject;
class Scene;
class Template;
}  // namespace engine

struct Catalogue;
struct ComponentType;

// The game's interface as designers write it in data/interface.json (described in data/README.md): the
// objects of the scene's interface and the named templates copied at run time, each a tree of nodes with a
// layout rectangle, optional image, text, button and scroll area, and the game's components with their
// fields. Read and checked by LoadInterface, built by BuildInterface; it lives for the whole run, since the
// templates made from it are copied as long as the game plays.

// Where a component field's value is applied: the scene or template copy being built.
struct BuildScope {
    const Catalogue& catalogue;
    engine::Scene& scene;
    engine::GameObject* root = nullptr;  // the template copy's root; nullptr for the scene's objects
    // The template of the layout with this name (it exists: the load checked the names).
    std::function<engine::Template(std::string_view name)> templates;
    // The object at a path from the scope's root (a scene root, or the copy's root); nullptr when none.
    engine::GameObject* Find(std::string_view path) const;
};

// A path in a field that names another object, kept for the checks that need the whole tree.
struct LayoutReference {
    std::string field;         // where it is written, "objects[0].components[1].tabParent"
    std::string path;          // the object it names, from the scope's root
    std::string_view carries;  // what that object must carry ("Image", "Tab"); empty: any object
};

// A child that the user of a template looks up in its copies, by its path from the root, and what it must
// carry ("Button", "Text"; empty: anything).
struct LayoutPart {
    std::string_view path;
    std::string_view carries;
};

// A template name in a field, the component the template's root must carry (empty: any) and the children
// that its user looks up.
struct LayoutTemplateUse {
    std::string field;
    std::string name;
    std::string_view rootCarries;
    std::vector<LayoutPart> children = {};
};

// An action list in a field or a button, kept for the checks of panel paths and component actions.
struct LayoutActions {
    std::string field;  // "objects[0].button.onClick"
    ActionList calls;
};

// One component of a node: its type and the field values read for it.
struct LayoutComponent {
    using Apply = std::function<void(engine::Component& component, const BuildScope& scope)>;

    const ComponentType* type = nullptr;
    std::vector<Apply> values;  // set right after the component is added
    std::vector<Apply> links;   // references to other objects, set once the whole tree is built
    std::vector<LayoutReference> references;
    std::vector<LayoutTemplateUse> templateUses;
    std::vector<LayoutActions> actions;
};

struct LayoutRect {
    std::optional<engine::Vector2> anchorMin, anchorMax, pivot;
    std::optional<engine::Vector2> offsetMin, offsetMax;
    std::optional<engine::Vector2> anchoredPosition, sizeDelta;
};

struct LayoutImage {
    engine::Color color;
    std::string sprite;  // a sprite of the library; empty: a plain rectangle of the colour
    bool enabled = true;
    bool raycastTarget = true;
};

struct LayoutText {
    std::string text;
    float fontSize = 36;
    engine::Color color;
    std::string spriteSheet;  // for the inline icons; empty: none
    std::string spriteSheetField;
    engine::TextAlignment alignment = engine::TextAlignment::Left;
    engine::TextVerticalAlignment verticalAlignment = engine::TextVerticalAlignment::Top;
    bool wrap = true;
    bool enabled = true;
    bool raycastTarget = true;
};

struct LayoutButton {
    LayoutActions onClick;
    bool interactable = true;
    bool repeatsWhileHeld = false;
};

// A vertical scroll area; the paths follow the component fields' rule.
struct LayoutScroll {
    std::optional<LayoutReference> viewport;  // none: the node's own rectangle
    LayoutReference content;
};

struct LayoutNode {
    std::string name;
    std::string field;  // where it is written, "objects[0].children[2]"
    bool active = true;
    LayoutRect rect;
    std::optional<LayoutImage> image;
    std::optional<LayoutText> text;
    std::optional<LayoutButton> button;
    std::optional<LayoutScroll> scroll;
    std::vector<LayoutComponent> components;
    std::vector<LayoutNode> children;
};

// The game manager's interface fields.
struct GameManagerLayout {
    std::vector<LayoutTemplateUse> rowTemplates;  // any store, Amount, Chance, Price
    std::optional<LayoutReference> achievementNotification;
    std::optional<LayoutReference> achievementTab;
    std::optional<LayoutReference> effectParent;  // where popups and sale texts go
    std::optional<LayoutReference> coinBar;       // sale texts stay below it
    std::optional<LayoutReference> tabBar;        // and above this one
};

// The reward-event object's popup templates.
struct EventObjectLayout {
    std::optional<LayoutTemplateUse> messagePanel;
    std::optional<LayoutTemplateUse> loadPanel;
    std::optional<LayoutTemplateUse> diamondConfirmPanel;
    std::optional<LayoutTemplateUse> priceAdConfirmPanel;
    std::optional<LayoutTemplateUse> dailyConfirmPanel;
    std::optional<LayoutTemplateUse> idleRewardConfirmPanel;
};

struct InterfaceLayout {
    std::vector<std::shared_ptr<const engine::SpriteSheet>> spriteSheets;
    SaveMessages messages;
    GameManagerLayout gameManager;
    EventObjectLayout eventObject;
    std::vector<LayoutNode> templates;  // named by their root's name
    std::vector<LayoutNode> objects;    // the scene's interface roots

    const LayoutNode* FindTemplate(std::string_view name) const;
    // Whether an object of the scene's interface carries a component of this type ("AscensionManager").
    bool SceneCarries(std::string_view componentType) const;
    std::shared_ptr<const engine::SpriteSheet> FindSpriteSheet(std::string_view name) const;
};
