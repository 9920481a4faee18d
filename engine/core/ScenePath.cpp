#include "engine/core/ScenePath.h"

#include <charconv>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

struct Step {
    std::string_view name;
    int index = 0;
};

// "Name" or "Name[k]"; nothing for a malformed step.
std::optional<Step> ParseStep(std::string_view text) {
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos) {
        if (text.empty()) return std::nullopt;
        return Step{text, 0};
    }
    if (open == 0 || !text.ends_with(']')) return std::nullopt;
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return Step{text.substr(0, open), index};
}

// The step's object among `count` siblings that `at` gives, counting only the live ones of its name.
template <typename Sibling>
GameObject* Pick(const Step& step, int count, Sibling at) {
    int seen = 0;
    for (int i = 0; i < count; ++i) {
        GameObject& sibling = at(i);
        if (sibling.IsDestroyed() || sibling.name() != step.name) continue;
        if (seen++ == step.index) return &sibling;
    }
    return nullptr;
}

}  // namespace

GameObject* FindActiveByPath(const Scene& scene, std::string_view path) {
    GameObject* found = nullptr;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::optional<Step> step = ParseStep(path.substr(0, slash));
        if (!step) return nullptr;
        found = found ? Pick(*step, found->childCount(),
                             [found](int i) -> GameObject& { return found->GetChild(i); })
                      : Pick(*step, scene.rootCount(),
                             [&scene](int i) -> GameObject& { return scene.GetRoot(i); });
        if (!found || !found->activeInHierarchy()) return nullptr;
        if (slash == std::string_view::npos) return found;
        path.remove_prefix(slash + 1);
    }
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
