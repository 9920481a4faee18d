/*
 * Advances tweens held in two lists: Start appends to starting, and LateFrame moves those entries
 * to running, steps them and then erases the ended ones. Killing or completing a tween only sets
 * its ended flag, which leaves the elements of running in place while the loop is over them.
 * Callers hold an id, which Find looks up in both lists.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

namespace {

using Property = TweenSystem::Property;

// LocalPositionY also reads the whole position; x and z travel along in the interpolation, but
// Write drops them.
Vector3 Read(const Transform& transform, Property property) {
    if (property == Property::LocalScale) return transform.localScale();
    return transform.localPosition();
}

void Write(Transform& transform, Property property, Vector3 value) {
    switch (property) {
        case Property::LocalScale:
            transform.SetLocalScale(value);
            return;
        case Property::LocalPosition:
            transform.SetLocalPosition(value);
            return;
        case Property::LocalPositionY: {
            // Re-read x and z each step: something else may be moving them meanwhile.
            Vector3 position = transform.localPosition();
            position.y = value.y;
            transform.SetLocalPosition(position);
            return;
        }
    }
}

}  // namespace

std::uint64_t TweenSystem::Start(GameObject& target, Property property, Vector3 to, float duration,
                                 Ease ease) {
    Running tween;
    tween.id = ++lastId;
    tween.target = target.GetHandle();
    tween.property = property;
    tween.to = to;
    tween.duration = duration;
    tween.ease = ease;
    starting.push_back(std::move(tween));
    return lastId;
}

void TweenSystem::SetOnComplete(std::uint64_t id, std::function<void()> callback) {
    if (Running* tween = Find(id)) tween->onComplete = std::move(callback);
}

void TweenSystem::Kill(std::uint64_t id) {
    if (Running* tween = Find(id)) tween->ended = true;
}

void TweenSystem::KillAll(const GameObject& target) {
    // Entries in starting count too, so a tween started earlier in the same frame can be stopped
    // before its first step.
    for (auto* list : {&running, &starting}) {
        for (Running& tween : *list) {
            if (tween.target.Get() == &target) tween.ended = true;
        }
    }
}

void TweenSystem::LateFrame(float deltaTime) {
    std::move(starting.begin(), starting.end(), std::back_inserter(running));
    starting.clear();
    for (Running& tween : running) Step(tween, deltaTime);
    std::erase_if(running, [](const Running& tween) { return tween.ended; });
}

void TweenSystem::OnSceneCleared() {
    running.clear();
    starting.clear();
}

TweenSystem::Running* TweenSystem::Find(std::uint64_t id) {
    for (auto* list : {&running, &starting}) {
        auto found =
            std::find_if(list->begin(), list->end(), [id](const Running& tween) { return tween.id == id; });
        // An ended entry stays in its list until the next erase, so it has to be treated as not
        // found here.
        if (found != list->end() && !found->ended) return &*found;
    }
    return nullptr;
}

void TweenSystem::Step(Running& tween, float deltaTime) {
    if (tween.ended) return;
    GameObject* target = tween.target.Get();
    if (!target) {
        tween.ended = true;  // died with its object: no end value, no callback
        return;
    }
    Transform& transform = target->transform();
    if (!tween.started) {
        // Read here and not in Start, so that whatever moved the object before the first step,
        // including tweens earlier in the list, counts towards the starting point.
        tween.from = Read(transform, tween.property);
        tween.started = true;
    }
    tween.elapsed += deltaTime;
    // With a duration of 0.5 and steps of 0.2, elapsed runs 0.2, 0.4, 0.6: the first two steps
    // interpolate at 0.4 and 0.8 of the time, the third falls through to the end value.
    if (tween.duration > 0 && tween.elapsed < tween.duration) {
        float progress = Evaluate(tween.ease, static_cast<float>(tween.elapsed / tween.duration));
        // Unclamped, because the back curves give a progress below 0 or above 1, which clamping
        // would cut off.
        Write(transform, tween.property, Vector3::LerpUnclamped(tween.from, tween.to, progress));
        return;
    }
    // The end value itself, not the interpolation at 1, which can miss it by a rounding.
    Write(transform, tween.property, tween.to);
    // Set before the callback runs, so that a Kill or SetOnComplete on this id from inside it
    // finds nothing.
    tween.ended = true;
    std::function<void()> callback = std::move(tween.onComplete);
    if (callback) callback();
}

}  // namespace engine
