/*
 * Turns slash-separated paths into objects and objects back into paths. Walk takes one step at a
 * time: ParsePathStep splits it into name and index, and Pick finds that sibling among the roots
 * or among the children of the object reached so far. PathStepOf counts siblings by the same rule
 * as Pick, live ones of the same name in order, so that the indexes agree; a change to one has to
 * be made in the other.
 */
#include "engine/core/ScenePath.h"

#include <charconv>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

using Step = PathStep;

}  // namespace

std::optional<PathStep> ParsePathStep(std::string_view text) {
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos) {
        if (text.empty()) return std::nullopt;
        return Step{text, 0};
    }
    if (open == 0 || !text.ends_with(']')) return std::nullopt;
    // For "Tab[2]", open is 3 and the length is 6 - 3 - 2 = 1, leaving "2". The closing bracket
    // lies after the opening one, so the length cannot wrap; "Tab[]" leaves nothing and is refused
    // below.
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first character it cannot use, so "2x" reads as 2; comparing end
    // with the last digit's end rejects it.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return Step{text.substr(0, open), index};
}

namespace {

// The step's object among `count` siblings that `at` gives, counting only the live ones of its name.
template <typename Sibling>
GameObject* Pick(const Step& step, int count, Sibling at) {
    int seen = 0;
    for (int i = 0; i < count; ++i) {
        GameObject& sibling = at(i);
        if (sibling.IsDestroyed() || sibling.name() != step.name) continue;
        // Compares before counting: with siblings Tab, Shop, Tab and index 1, the first Tab raises
        // seen to 1 and the third sibling matches.
        if (seen++ == step.index) return &sibling;
    }
    return nullptr;
}

GameObject* PickChild(const Step& step, const GameObject& parent) {
    return Pick(step, parent.childCount(), [&parent](int i) -> GameObject& { return parent.GetChild(i); });
}

GameObject* PickRoot(const Step& step, const Scene& scene) {
    return Pick(step, scene.rootCount(), [&scene](int i) -> GameObject& { return scene.GetRoot(i); });
}

// Walks `path` step by step from `start` (nullptr: the scene's roots); with `activeOnly` an inactive object
// on the way ends the walk.
GameObject* Walk(const Scene& scene, const GameObject* start, std::string_view path, bool activeOnly) {
    const GameObject* found = start;
    while (true) {
        const std::size_t slash = path.find('/');
        // An empty path, "A//B" and "A/" each reach an empty step here and end as nullptr.
        const std::optional<Step> step = ParsePathStep(path.substr(0, slash));
        if (!step) return nullptr;
        GameObject* next = found ? PickChild(*step, *found) : PickRoot(*step, scene);
        if (!next || (activeOnly && !next->activeInHierarchy())) return nullptr;
        if (slash == std::string_view::npos) return next;
        found = next;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace

GameObject* FindActiveByPath(const Scene& scene, std::string_view path) {
    return Walk(scene, nullptr, path, true);
}

GameObject* FindByPath(const Scene& scene, std::string_view path) {
    return Walk(scene, nullptr, path, false);
}

GameObject* FindByPath(const GameObject& root, std::string_view path) {
    return Walk(root.scene(), &root, path, false);
}

std::string PathStepOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    const Scene& scene = object.scene();
    const int count = parent ? parent->childCount() : scene.rootCount();
    int before = 0;
    for (int i = 0; i < count; ++i) {
        const GameObject& sibling = parent ? parent->GetChild(i) : scene.GetRoot(i);
        if (&sibling == &object) break;
        if (!sibling.IsDestroyed() && sibling.name() == object.name()) ++before;
    }
    std::string step = object.name();
    if (before == 0) return step;
    step += '[';
    step += std::to_string(before);
    step += ']';
    return step;
}

std::string PathOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    return parent ? PathOf(*parent) + '/' + PathStepOf(object) : PathStepOf(object);
}

}  // namespace engine
