#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The live object hierarchy and the lifecycle of its components (see Component). It runs their Start and
// Update in creation order and destroys at the end of the frame what was destroyed during it. A scene can be
// cleared and built again; handles into the old scene answer "gone".
class Scene {
public:
    Scene();
    ~Scene();  // clears, with every OnDisable and OnDestroy
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the frame loop runs; objects created without a parent go there.
    static Scene& Current();
    static bool HasCurrent();
    void MakeCurrent();

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Runs `build`; the components added inside it are woken only when it returns, in the order they were
    // added.
    void Build(const std::function<void()>& build);

    // The object is gone at once for handles and lookups; its callbacks and memory end with the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    int rootCount() const { return static_cast<int>(roots.size()); }
    GameObject& GetRoot(int index) const { return *roots[index]; }
    // The first live root with the path's first name, then down the path ("Canvas/Shop/Panel").
    GameObject* Find(std::string_view path) const;
    std::size_t componentCount() const { return components.size(); }

    // Moves on at every change that can change what the interface shows: an object made, activated,
    // deactivated, destroyed or moved among its siblings, a component added, enabled, disabled or destroyed.
    // What is found by walking the hierarchy can be kept while it stays the same. One count per engine, for
    // all its scenes.
    static std::uint64_t HierarchyGeneration();

    // Destroys every object now.
    void Clear();

    // The frame loop's steps.
    void RunStarts();
    void RunUpdates();
    void DestroyPending();
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void NotifyScreenChange();
    void NotifyUnloading();

private:
    friend class GameObject;
    friend class Component;

    void NoteHierarchyChange();
    void OnComponentAttached(Component& component);
    void Refresh(Component& component);
    void WakeBuilt();
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void CallDestroy(Component& component);
    void CallDestroyInSubtree(GameObject& object);
    void FreeDestroyed(const std::vector<GameObject*>& objects, const std::vector<Component*>& detached);
    template <typename Notify>
    void Broadcast(Notify notify);

    std::uint64_t* hierarchyGeneration;  // its engine's
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> components;  // creation order
    std::vector<Component*> pendingStart;
    std::vector<Component*> awaitingBuild;
    int buildDepth = 0;
    std::vector<GameObject*> destroyedObjects;
    std::vector<Component*> destroyedComponents;  // destroyed on their own, not with their object
};

void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
