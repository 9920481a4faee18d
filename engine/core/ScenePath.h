#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

// Paths that name an object from a scene root down, as scripts and interface dumps write them:
// "SafeAreaPanel/TabBar/FarmTab". Clones share their names, so "Name[k]" picks the k-th (from 0) of the live
// siblings of that name; "Name" is "Name[0]".

// The live, active object at `path`, or nullptr (also for a malformed path).
GameObject* FindActiveByPath(const Scene& scene, std::string_view path);
// The path that names `object` alone: "[k]" wherever a sibling before it has the same name.
std::string PathOf(const GameObject& object);
// The last step of that path: the object's name, with "[k]" when a sibling before it has the same name.
std::string PathStepOf(const GameObject& object);

}  // namespace engine
