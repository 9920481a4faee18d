#pragma once

#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Routine.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// A piece of behaviour on a scene object. The scene calls, in this order over its life:
//   Awake      once, when the object is first active (after the whole template or scene is built);
//   OnEnable   each time it becomes active and enabled;
//   Start      once, before its first Update; a component created during a frame starts in the next one;
//   Update     every frame while active and enabled, in creation order;
//   OnDisable  each time it stops being active and enabled, and before OnDestroy;
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed, if it was awoken.
// The application's focus, pause and quit notifications, the notice that the screen changed and the notice
// that the scene is being replaced reach every awoken component of an active object.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True from the moment Destroy is called on it or its object.
    bool IsDestroyed() const { return destroyed; }
    // The class it was added as.
    ComponentTypeId componentTypeId() const { return typeId; }

    template <typename T>
    T* GetComponent() const;

    template <typename T = Component>
    Handle<T> GetHandle() {
        return Handle<T>(dynamic_cast<T*>(this), liveness);
    }
    // Fires when this component is destroyed; routines pass it to every wait.
    CancellationToken DestroyToken() const { return destroySource.Token(); }

    // Starts `body(token)`, a function returning a Routine, on this component: it runs at once up to its
    // first wait and ends at its next resumption at the latest once the component is destroyed (passing the
    // token to a wait ends that wait sooner). The callable is kept alive as long as the routine runs.
    template <typename Body>
    void StartRoutine(Body body) {
        auto callable = std::make_shared<Body>(std::move(body));
        Routine routine = (*callable)(DestroyToken());
        std::move(routine).Start(DestroyToken(), std::move(callable));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The screen's size or safe area is not what it was at the last frame (a rotation, a resized window): in
    // the frame's event step, before any physics step or Update reads the screen.
    virtual void OnScreenChange() {}
    // The scene is about to be replaced by another (a reload): its work under way has ended, and its objects
    // are still all there.
    virtual void OnSceneUnloading() {}

private:
    friend class Scene;
    friend class GameObject;

    GameObject* owner = nullptr;
    ComponentTypeId typeId = 0;
    bool enabledSelf = true;
    bool awaitingBuild = false;  // added while a template or scene is being built; woken when it is complete
    bool awoken = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool started = false;
    bool destroyed = false;
    bool destroyCalled = false;
    std::shared_ptr<Liveness> liveness = std::make_shared<Liveness>();
    CancellationSource destroySource;
};

}  // namespace engine
