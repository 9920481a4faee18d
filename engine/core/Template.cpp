/*
 * Creates a clone and runs the builder on it inside one Scene::Build, so no component wakes on a
 * half-built tree.
 */
#include "engine/core/Template.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
GameObject& BuildCopy(Scene& scene, GameObject* parent, const std::string& name,
                      const Template::Builder& build) {
    GameObject* copy = nullptr;
    // Build calls the lambda before it returns, so copy is set by the return below.
    scene.Build([&] {
        copy = &scene.CreateObject(name + "(Clone)", parent);
        if (build) build(*copy);
    });
    return *copy;
}
}  // namespace

GameObject& Template::Instantiate(GameObject& parent) const {
    return BuildCopy(parent.scene(), &parent, templateName, build);
}

GameObject& Template::Instantiate(Scene& scene) const {
    return BuildCopy(scene, nullptr, templateName, build);
}

}  // namespace engine
