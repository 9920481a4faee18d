#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named node of the scene: a transform, ordered children and components. It is active in the hierarchy when
// it and all its parents are active. Created through its Scene (or a Template); destroyed with Destroy.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    Scene& scene() const { return *owningScene; }
    Transform& transform() { return objectTransform; }
    const Transform& transform() const { return objectTransform; }

    GameObject* parent() const { return parentObject; }
    int childCount() const { return static_cast<int>(children.size()); }
    GameObject& GetChild(int index) const { return *children[index]; }
    // The first live direct child with this name; "a/b" walks down a path of names. nullptr when there is
    // none.
    GameObject* FindChild(std::string_view path) const;
    // Moves this object to place `index` among its parent's children (clamped to the list), keeping the
    // order of the others; a root stays where it is. The order is the one layouts, drawing and paths follow.
    void SetSiblingIndex(int index);

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    // Raises OnEnable / OnDisable on the components whose state changes, in the subtree, parents first.
    void SetActive(bool active);

    // True from the moment Destroy is called on it or a parent.
    bool IsDestroyed() const { return destroyed; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(this, liveness); }

    // Adds a component; it is woken (Awake, OnEnable) at once when the object is active, or when the template
    // or scene being built is complete, so that fields set right after AddComponent are seen by Awake.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its children depth first; with `includeInactive` false only active objects.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

private:
    friend class Scene;

    void AttachComponent(std::unique_ptr<Component> component, ComponentTypeId typeId);
    void UpdateHierarchyFlags(bool parentActive, std::vector<GameObject*>& changed);

    Scene* owningScene;
    std::string objectName;
    Transform objectTransform;
    GameObject* parentObject = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = true;
    bool destroyed = false;
    std::shared_ptr<Liveness> liveness = std::make_shared<Liveness>();
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component), ComponentTypeIdOf<T>());
    return added;
}

// Whether `component` is a T or of a class derived from T.
template <typename T>
bool IsComponentOf(const Component& component) {
    static_assert(std::is_base_of_v<Component, T>, "only components are found on an object");
    if (component.componentTypeId() == ComponentTypeIdOf<T>()) return true;
    return KindsOf<T>().IsKind(component.componentTypeId(),
                               [&component] { return dynamic_cast<const T*>(&component) != nullptr; });
}

template <typename T>
T* GameObject::GetComponent() const {
    // A component of exactly this class comes before an earlier one of a derived class.
    for (const auto& component : components) {
        if (!component->destroyed && component->componentTypeId() == ComponentTypeIdOf<T>())
            return static_cast<T*>(component.get());
    }
    for (const auto& component : components) {
        if (!component->destroyed && IsComponentOf<T>(*component)) return static_cast<T*>(component.get());
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (component->destroyed || !IsComponentOf<T>(*component)) continue;
        found.push_back(static_cast<T*>(component.get()));
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !isActiveInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children) {
        if (child->destroyed) continue;
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine
