#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

// Paths that name an object from a scene root down, as scripts and interface dumps write them:
// "SafeAreaPanel/TabBar/FarmTab". Clones share their names, so "Name[k]" picks the k-th (from 0) of the live
// siblings of that name; "Name" is "Name[0]".

// One step of a path: a name and which of the siblings of that name.
struct PathStep {
    std::string_view name;
    int index = 0;
};
// "Name" or "Name[k]"; nothing for a malformed step (empty, no name, a bad index).
std::optional<PathStep> ParsePathStep(std::string_view text);

// The live, active object at `path`, or nullptr (also for a malformed path).
GameObject* FindActiveByPath(const Scene& scene, std::string_view path);
// The live object at `path`, active or not (a panel to show is usually hidden), or nullptr.
GameObject* FindByPath(const Scene& scene, std::string_view path);
// The same with `path` relative to `root` (its children's names first); the empty path is nothing.
GameObject* FindByPath(const GameObject& root, std::string_view path);
// The path that names `object` alone: "[k]" wherever a sibling before it has the same name.
std::string PathOf(const GameObject& object);
// The last step of that path: the object's name, with "[k]" when a sibling before it has the same name.
std::string PathStepOf(const GameObject& object);

}  // namespace engine
