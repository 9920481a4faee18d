#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

struct CurrentScene {
    Scene* scene = nullptr;
};

Scene*& CurrentSceneOfContext() {
    return EngineContext::Current().Get<CurrentScene>().scene;
}

struct HierarchyChanges {
    std::uint64_t generation = 0;
};

bool IsDestroyedComponent(const Component* component) {
    return component->IsDestroyed();
}
}  // namespace

Scene::Scene() : hierarchyGeneration(&EngineContext::Current().Get<HierarchyChanges>().generation) {
    if (!CurrentSceneOfContext()) CurrentSceneOfContext() = this;
}

Scene::~Scene() {
    // Runs while this scene may still be the current one, so callbacks that use Scene::Current()
    // during the teardown still find it.
    Clear();
    if (CurrentSceneOfContext() == this) CurrentSceneOfContext() = nullptr;
}

Scene& Scene::Current() {
    assert(CurrentSceneOfContext() && "no scene is running");
    return *CurrentSceneOfContext();
}

bool Scene::HasCurrent() {
    return CurrentSceneOfContext() != nullptr;
}
void Scene::MakeCurrent() {
    CurrentSceneOfContext() = this;
}

std::uint64_t Scene::HierarchyGeneration() {
    return EngineContext::Current().Get<HierarchyChanges>().generation;
}

void Scene::NoteHierarchyChange() {
    ++*hierarchyGeneration;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    NoteHierarchyChange();
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    if (!parent) {
        roots.push_back(std::move(object));
        return created;
    }
    created.parentObject = parent;
    created.isActiveInHierarchy = parent->isActiveInHierarchy;
    parent->children.push_back(std::move(object));
    if (parent->destroyed) MarkDestroyed(created);
    return created;
}

void Scene::Build(const std::function<void()>& build) {
    ++buildDepth;
    build();
    --buildDepth;
    if (buildDepth == 0) WakeBuilt();
}

// Awake and OnEnable run component by component, in the order the components were added.
void Scene::WakeBuilt() {
    std::vector<Component*> built = std::exchange(awaitingBuild, {});
    // All flags are cleared before the first callback, because Refresh ignores a component still
    // flagged, even when an earlier one's Awake leads to it.
    for (Component* component : built) component->awaitingBuild = false;
    for (Component* component : built) Refresh(*component);
}

void Scene::OnComponentAttached(Component& component) {
    NoteHierarchyChange();
    components.push_back(&component);
    pendingStart.push_back(&component);
    if (component.owner->destroyed) MarkDestroyed(component);
    if (buildDepth > 0) {
        component.awaitingBuild = true;
        awaitingBuild.push_back(&component);
        return;
    }
    Refresh(component);
}

// Brings a component's callbacks in line with its state: Awake once it is first active, then OnEnable or
// OnDisable whenever "active and enabled" changes. Every step re-reads the state, which a callback may
// change.
void Scene::Refresh(Component& component) {
    if (component.destroyed || component.awaitingBuild) return;
    GameObject& object = *component.owner;
    if (!component.awoken) {
        if (!object.activeInHierarchy()) return;
        component.awoken = true;
        component.Awake();
        if (component.destroyed) return;
    }
    bool shouldBeEnabled = component.enabledSelf && object.activeInHierarchy();
    if (shouldBeEnabled && !component.enableCalled) {
        NoteHierarchyChange();
        component.enableCalled = true;
        component.OnEnable();
    } else if (!shouldBeEnabled && component.enableCalled) {
        NoteHierarchyChange();
        component.enableCalled = false;
        component.OnDisable();
    }
}

// Example: A and C are active, B is not, and A's Start adds D. A and C start; B and D remain, in
// that order, for the next call. Destroyed components drop out of the list.
void Scene::RunStarts() {
    std::vector<Component*> waiting = std::exchange(pendingStart, {});
    std::vector<Component*> later;
    for (Component* component : waiting) {
        if (component->destroyed) continue;
        if (!component->isActiveAndEnabled()) {
            later.push_back(component);
            continue;
        }
        component->started = true;
        component->Start();
    }
    // Components created during these Start calls stay behind the ones still waiting.
    later.insert(later.end(), pendingStart.begin(), pendingStart.end());
    pendingStart = std::move(later);
}

void Scene::RunUpdates() {
    // Components added during this loop are appended and wait for the next frame.
    std::size_t count = components.size();
    // Indexed because an Update that adds components can reallocate the vector, which would break
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component->started && component->enableCalled && !component->destroyed) component->Update();
    }
}

// For "Canvas/Shop", first is "Canvas" and FindChild gets "Shop". Only the first live root of that
// name is searched; when FindChild comes back empty, a later root with the same name is not tried.
GameObject* Scene::Find(std::string_view path) const {
    std::string_view first = path.substr(0, path.find('/'));
    for (const auto& root : roots) {
        if (root->destroyed || root->name() != first) continue;
        if (first.size() == path.size()) return root.get();
        return root->FindChild(path.substr(first.size() + 1));
    }
    return nullptr;
}

void Scene::MarkDestroyed(Component& component) {
    NoteHierarchyChange();
    component.destroyed = true;
    component.liveness->alive.store(false, std::memory_order_release);
    component.destroySource.Cancel();
}

void Scene::MarkDestroyed(GameObject& object) {
    NoteHierarchyChange();
    object.destroyed = true;
    object.liveness->alive.store(false, std::memory_order_release);
    for (auto& component : object.components) {
        if (!component->destroyed) MarkDestroyed(*component);
    }
    for (auto& child : object.children) MarkDestroyed(*child);
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed) return;
    MarkDestroyed(object);
    destroyedObjects.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyed) return;
    MarkDestroyed(component);
    destroyedComponents.push_back(&component);
}

void Scene::CallDestroy(Component& component) {
    // A component destroyed alone and then with its object in the same frame is reached from both
    // queues; this lets its callbacks run once.
    if (component.destroyCalled) return;
    component.destroyCalled = true;
    if (component.enableCalled) {
        component.enableCalled = false;
        component.OnDisable();
    }
    if (component.awoken) component.OnDestroy();
}

// An object's components are called before those of the objects below it. The sizes are read again
// on every pass, since a callback may append to either vector.
void Scene::CallDestroyInSubtree(GameObject& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) CallDestroy(*object.components[i]);
    for (std::size_t i = 0; i < object.children.size(); ++i) CallDestroyInSubtree(*object.children[i]);
}

void Scene::DestroyPending() {
    // OnDestroy may destroy more; those go in the next round.
    while (!destroyedObjects.empty() || !destroyedComponents.empty()) {
        std::vector<GameObject*> objects = std::exchange(destroyedObjects, {});
        std::vector<Component*> detached = std::exchange(destroyedComponents, {});
        for (Component* component : detached) CallDestroy(*component);
        for (GameObject* object : objects) CallDestroyInSubtree(*object);
        FreeDestroyed(objects, detached);
    }
}

void Scene::FreeDestroyed(const std::vector<GameObject*>& objects, const std::vector<Component*>& detached) {
    // These go first: the predicate reads through each pointer, so the components must still
    // exist.
    std::erase_if(components, IsDestroyedComponent);
    std::erase_if(pendingStart, IsDestroyedComponent);
    std::erase_if(awaitingBuild, IsDestroyedComponent);
    for (Component* component : detached) {
        GameObject& owner = *component->owner;
        if (owner.destroyed) continue;  // freed with its object below
        std::erase_if(owner.components, [component](const auto& owned) { return owned.get() == component; });
    }
    // A destroyed object under a destroyed parent is freed with that parent.
    std::vector<GameObject*> parents;
    bool anyRoot = false;
    for (GameObject* object : objects) {
        if (!object->parentObject) {
            anyRoot = true;
        } else if (!object->parentObject->destroyed) {
            parents.push_back(object->parentObject);
        }
    }
    // unique drops only adjacent repeats, hence the sort; a parent that lost several children is
    // then scanned once.
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    auto isDestroyed = [](const std::unique_ptr<GameObject>& object) { return object->destroyed; };
    for (GameObject* parent : parents) std::erase_if(parent->children, isDestroyed);
    if (anyRoot) std::erase_if(roots, isDestroyed);
}

void Scene::Clear() {
    // An OnDestroy may create objects; a few rounds clear those too without looping forever.
    for (int round = 0; round < 4 && !roots.empty(); ++round) {
        for (auto& root : roots) Destroy(*root);
        DestroyPending();
    }
    // Clearing from inside a build leaves nothing to wake.
    awaitingBuild.clear();
}

template <typename Notify>
void Scene::Broadcast(Notify notify) {
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        // Asks for awoken and active, not enabled: a disabled component on an active object is
        // notified too.
        if (component->awoken && !component->destroyed && component->owner->activeInHierarchy())
            notify(*component);
    }
}

void Scene::NotifyFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::NotifyScreenChange() {
    Broadcast([](Component& component) { component.OnScreenChange(); });
}

void Scene::NotifyUnloading() {
    Broadcast([](Component& component) { component.OnSceneUnloading(); });
}

void Destroy(GameObject& object) {
    object.scene().Destroy(object);
}
void Destroy(Component& component) {
    component.scene().Destroy(component);
}

}  // namespace engine
