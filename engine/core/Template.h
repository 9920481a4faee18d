#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Scene;

// A named builder of an object tree: the designer's prefab. Each copy is a new object named "<name>(Clone)",
// built by `build` and woken as a whole when it is complete.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : templateName(std::move(name)), build(std::move(build)) {}

    const std::string& name() const { return templateName; }
    bool IsSet() const { return static_cast<bool>(build); }

    GameObject& Instantiate(GameObject& parent) const;
    GameObject& Instantiate(Scene& scene) const;  // a new root object

private:
    std::string templateName;
    Builder build;
};

}  // namespace engine
