#include "game/scene/InterfaceBuilder.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ActionRegistry.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/save/SaveRun.h"
#include "game/scene/InterfaceComponents.h"
#include "game/services/EventObject.h"
#include "game/ui/Tab.h"

namespace {

using engine::GameObject;

// A field the layout omits keeps the rect's own value. The setters run in a fixed order, so where
// two of them touch the same state, size and anchored position, being last, have the final word
// over the offsets.
void ApplyRect(engine::RectTransform& rect, const LayoutRect& layout) {
    if (layout.anchorMin) rect.SetAnchorMin(*layout.anchorMin);
    if (layout.anchorMax) rect.SetAnchorMax(*layout.anchorMax);
    if (layout.pivot) rect.SetPivot(*layout.pivot);
    if (layout.offsetMin) rect.SetOffsetMin(*layout.offsetMin);
    if (layout.offsetMax) rect.SetOffsetMax(*layout.offsetMax);
    if (layout.sizeDelta) rect.SetSizeDelta(*layout.sizeDelta);
    if (layout.anchoredPosition) rect.SetAnchoredPosition(*layout.anchoredPosition);
}

void AddImage(GameObject& object, const LayoutImage& layout) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = layout.color;
    image.spriteName = layout.sprite;
    image.raycastTarget = layout.raycastTarget;
    image.SetEnabled(layout.enabled);
}

void AddText(GameObject& object, const LayoutText& layout, const InterfaceLayout& interface) {
    auto& text = object.AddComponent<engine::Text>();
    text.text = layout.text;
    text.fontSize = layout.fontSize;
    text.color = layout.color;
    text.alignment = layout.alignment;
    text.verticalAlignment = layout.verticalAlignment;
    text.wrap = layout.wrap;
    // A sheet is looked up only when one is named; otherwise the text keeps its default.
    if (!layout.spriteSheet.empty()) text.spriteSheet = interface.FindSpriteSheet(layout.spriteSheet);
    text.raycastTarget = layout.raycastTarget;
    text.SetEnabled(layout.enabled);
}

// The click runs the calls with the button's object as their source, so component actions find the
// component of the copy the button belongs to.
void AddButton(GameObject& object, const LayoutButton& layout) {
    auto& button = object.AddComponent<engine::Button>();
    button.interactable = layout.interactable;
    button.repeatsWhileHeld = layout.repeatsWhileHeld;
    if (layout.onClick.calls.empty()) return;
    button.onClick.Add(engine::Callback<>::Keyed(
        &button, 0,
        [calls = layout.onClick.calls, source = &object] { ActionRegistry::Run(calls, source); }));
}

// Holds references to the layout and scope and queues closures that capture `this`, so a builder
// must stay in place, and both must outlive it, until Link has run.
class NodeBuilder {
public:
    NodeBuilder(const InterfaceLayout& layout, const BuildScope& scope) : layout(layout), scope(scope) {}

    GameObject& BuildObject(GameObject* parent, const LayoutNode& node) {
        GameObject& object = scope.scene.CreateObject(node.name, parent);
        BuildContents(object, node);
        return object;
    }

    // The node's parts and children on `object`, which exists already (a template copy's root).
    void BuildContents(GameObject& object, const LayoutNode& node) {
        // The node's own parts are added before its children, so links queue parent first, and a
        // scroll area's link comes before those of its object's components.
        object.SetActive(node.active);
        ApplyRect(object.AddComponent<engine::RectTransform>(), node.rect);
        if (node.image) AddImage(object, *node.image);
        if (node.text) AddText(object, *node.text, layout);
        if (node.button) AddButton(object, *node.button);
        if (node.scroll) AddScroll(object, *node.scroll);
        for (const LayoutComponent& component : node.components) AddComponent(object, component);
        for (const LayoutNode& child : node.children) BuildObject(&object, child);
    }

    // Sets every path field, now that everything they may name is there.
    void Link() {
        // Clearing the queue means a second call does not set the same fields again.
        for (const auto& link : links) link();
        links.clear();
    }

private:
    void AddScroll(GameObject& object, const LayoutScroll& layout) {
        auto& scroll = object.AddComponent<engine::ScrollRect>();
        // The content and viewport may be children of this object, which BuildContents creates
        // only after this call, so the lookup has to wait.
        links.push_back([this, &scroll, &layout] {
            scroll.content = RectAt(layout.content.path);
            if (layout.viewport) scroll.viewport = RectAt(layout.viewport->path);
        });
    }

    // Gives an empty handle both when the path finds no object and when the object has no rect.
    engine::Handle<engine::RectTransform> RectAt(const std::string& path) const {
        GameObject* object = scope.Find(path);
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->GetHandle<engine::RectTransform>() : engine::Handle<engine::RectTransform>();
    }

    void AddComponent(GameObject& object, const LayoutComponent& layout) {
        engine::Component& added = layout.type->add(object);
        for (const LayoutComponent::Apply& value : layout.values) value(added, scope);
        for (const LayoutComponent::Apply& link : layout.links) {
            links.push_back([this, &added, &link] { link(added, scope); });
        }
    }

    const InterfaceLayout& layout;
    const BuildScope& scope;
    std::vector<std::function<void()>> links;
};

// The returned function shares ownership of the layout but only refers to the catalogue, which
// must outlive it.
std::function<engine::Template(std::string_view)> TemplateSource(
    const std::shared_ptr<const InterfaceLayout>& layout, const Catalogue& catalogue) {
    return [layout, &catalogue](std::string_view name) { return InterfaceTemplate(layout, catalogue, name); };
}

// Null when the reference is absent, the path finds nothing or the object lacks the part.
template <typename Part>
Part* PartAt(const BuildScope& scope, const std::optional<LayoutReference>& reference) {
    if (!reference) return nullptr;
    GameObject* object = scope.Find(reference->path);
    return object ? object->GetComponent<Part>() : nullptr;
}

void SetGameManagerFields(GameManager& gameManager, const GameManagerLayout& layout,
                          const BuildScope& scope) {
    gameManager.rowTemplates.clear();
    for (const LayoutTemplateUse& use : layout.rowTemplates)
        gameManager.rowTemplates.push_back(scope.templates(use.name));
    gameManager.achievementNotification = PartAt<engine::Image>(scope, layout.achievementNotification);
    gameManager.achievementTab = PartAt<Tab>(scope, layout.achievementTab);
    if (layout.effectParent) {
        if (GameObject* parent = scope.Find(layout.effectParent->path)) gameManager.effectParent = parent;
    }
    gameManager.coinBar = PartAt<engine::RectTransform>(scope, layout.coinBar);
    gameManager.tabBar = PartAt<engine::RectTransform>(scope, layout.tabBar);
}

// An absent use leaves the field as it was, whereas a name the layout doesn't know replaces it
// with an empty template.
void SetTemplate(engine::Template& field, const std::optional<LayoutTemplateUse>& use,
                 const BuildScope& scope) {
    if (use) field = scope.templates(use->name);
}

void SetEventObjectFields(EventObject& eventObject, const EventObjectLayout& layout,
                          const BuildScope& scope) {
    SetTemplate(eventObject.messagePanel, layout.messagePanel, scope);
    SetTemplate(eventObject.loadPanel, layout.loadPanel, scope);
    SetTemplate(eventObject.diamondConfirmPanel, layout.diamondConfirmPanel, scope);
    SetTemplate(eventObject.priceAdConfirmPanel, layout.priceAdConfirmPanel, scope);
    SetTemplate(eventObject.dailyConfirmPanel, layout.dailyConfirmPanel, scope);
    SetTemplate(eventObject.idleRewardConfirmPanel, layout.idleRewardConfirmPanel, scope);
}

}  // namespace

void BuildInterface(engine::Scene& scene, const std::shared_ptr<const InterfaceLayout>& layout,
                    const Catalogue& catalogue, GameManager& gameManager) {
    const BuildScope scope{catalogue, scene, nullptr, TemplateSource(layout, catalogue)};
    scene.Build([&] {
        NodeBuilder builder(*layout, scope);
        for (const LayoutNode& root : layout->objects) builder.BuildObject(nullptr, root);
        builder.Link();
        SetGameManagerFields(gameManager, layout->gameManager, scope);
    });
    SetEventObjectFields(EventObject::Shared(), layout->eventObject, scope);
    SaveRun::Current().saveMessages = layout->messages;
}

engine::Template InterfaceTemplate(const std::shared_ptr<const InterfaceLayout>& layout,
                                   const Catalogue& catalogue, std::string_view name) {
    const LayoutNode* node = layout->FindTemplate(name);
    // An unknown name yields an empty template rather than an error.
    if (!node) return {};
    // The raw node pointer points into the layout, so it stays valid only because the closure also
    // holds the shared layout.
    return engine::Template(node->name, [layout, &catalogue, node](GameObject& root) {
        // Each copy gets its own scope with its root, where the scene build passes null, and its
        // own builder, so no queued links are shared between copies.
        const BuildScope scope{catalogue, root.scene(), &root, TemplateSource(layout, catalogue)};
        NodeBuilder builder(*layout, scope);
        builder.BuildContents(root, *node);
        builder.Link();
    });
}
