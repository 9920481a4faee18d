#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : owningScene(&scene), objectName(std::move(name)), objectTransform(*this) {}

GameObject::~GameObject() {
    // Handles share this flag and may outlive the object; from here on they answer nullptr.
    liveness->alive.store(false, std::memory_order_release);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    // For "a/b/c", first is "a" and the matching child searches for "b/c"; a failure there is
    // final, with no retry in a sibling also named "a".
    std::string_view first = path.substr(0, path.find('/'));
    for (const auto& child : children) {
        if (child->destroyed || child->objectName != first) continue;
        if (first.size() == path.size()) return child.get();
        return child->FindChild(path.substr(first.size() + 1));
    }
    return nullptr;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parentObject) return;
    auto& siblings = parentObject->children;
    const auto from = std::find_if(siblings.begin(), siblings.end(),
                                   [this](const auto& child) { return child.get() == this; });
    const auto last = static_cast<int>(siblings.size()) - 1;
    const auto to = siblings.begin() + std::clamp(index, 0, last);
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
    owningScene->NoteHierarchyChange();
}

void GameObject::SetActive(bool active) {
    if (destroyed || isActiveSelf == active) return;
    isActiveSelf = active;
    // Every flag of the subtree is right before the first OnEnable or OnDisable runs.
    std::vector<GameObject*> changed;
    UpdateHierarchyFlags(parentObject ? parentObject->isActiveInHierarchy : true, changed);
    if (!changed.empty()) owningScene->NoteHierarchyChange();
    for (GameObject* object : changed) {
        // Index loop: a component's OnEnable may add components.
        for (std::size_t i = 0; i < object->components.size(); ++i)
            owningScene->Refresh(*object->components[i]);
    }
}

void GameObject::UpdateHierarchyFlags(bool parentActive, std::vector<GameObject*>& changed) {
    bool nowActive = parentActive && isActiveSelf;
    // An unchanged flag ends the walk, since the flags below depend on it and are already right.
    if (nowActive == isActiveInHierarchy) return;
    isActiveInHierarchy = nowActive;
    changed.push_back(this);
    for (const auto& child : children) child->UpdateHierarchyFlags(nowActive, changed);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, ComponentTypeId typeId) {
    component->owner = this;
    component->typeId = typeId;
    Component& attached = *component;
    components.push_back(std::move(component));
    owningScene->OnComponentAttached(attached);
}

Transform& Component::transform() const {
    return owner->transform();
}
Scene& Component::scene() const {
    return owner->scene();
}

// Answers from the OnEnable and OnDisable calls made so far, so enabledSelf alone does not make it
// true.
bool Component::isActiveAndEnabled() const {
    return !destroyed && enableCalled;
}

void Component::SetEnabled(bool enabled) {
    if (enabledSelf == enabled) return;
    enabledSelf = enabled;
    owner->scene().Refresh(*this);
}

}  // namespace engine
