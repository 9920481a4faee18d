/*
 * Forwards the static physics calls to the PhysicsSystem of the current engine and keeps the table
 * of layer names. A layer's number is its index in that table, which only grows, so a number once
 * given out stays valid. The names live in the current EngineContext, while queries and gravity go
 * to the system found through Engine::Current.
 */
#include "engine/physics/Physics2D.h"

#include <cstddef>

#include "engine/context/EngineContext.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// The named layers of one engine, in the order they were first asked for.
struct LayerNameList {
    // Index 0, the layer effectiveLayer falls back to for a collider without a Rigidbody2D.
    std::vector<std::string> names{"Default"};
};

std::vector<std::string>& LayerNames() {
    return EngineContext::Current().Get<LayerNameList>().names;
}

PhysicsSystem& Physics() {
    return Engine::Current().GetSystem<PhysicsSystem>();
}

}  // namespace

// Looking up an unknown name registers it, so a misspelt one uses up a slot.
int Physics2D::NameToLayer(std::string_view name) {
    std::vector<std::string>& names = LayerNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    if (names.size() == kLayerCount) {
        Log::Error("no room for the physics layer " + std::string(name) + ": all 32 are taken");
        return -1;
    }
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

LayerMask Physics2D::LayerToMask(std::string_view name) {
    // With the table full this is Of(-1), an empty mask, and a query with it finds nothing.
    return LayerMask::Of(NameToLayer(name));
}

std::string Physics2D::LayerToName(int layer) {
    const std::vector<std::string>& names = LayerNames();
    if (layer < 0 || layer >= static_cast<int>(names.size())) return "";
    return names[layer];
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
    return Physics().OverlapCircleAll(center, radius, mask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    const std::vector<Collider2D*> found = OverlapCircleAll(center, radius, mask);
    // The list comes sorted by creation, so the front is the oldest.
    return found.empty() ? nullptr : found.front();
}

Vector2 Physics2D::gravity() {
    return Physics().gravity();
}

void Physics2D::SetGravity(Vector2 gravity) {
    Physics().SetGravity(gravity);
}

}  // namespace engine
