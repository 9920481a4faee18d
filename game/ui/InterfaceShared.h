#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

// What the interface's components share: the colours of buttons and icons, and the lookup of a
// designer-named part.
namespace InterfaceShared {

inline constexpr engine::Color white{1, 1, 1, 1};
inline constexpr engine::Color grey{100.0f / 255, 100.0f / 255, 100.0f / 255, 1};
inline constexpr engine::Color defaultGrey{150.0f / 255, 150.0f / 255, 150.0f / 255, 1};

// The component T on the child at `path`; nullptr when the child or its component is missing.
template <typename T>
T* ChildComponent(const engine::GameObject& parent, std::string_view path) {
    engine::GameObject* child = parent.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace InterfaceShared
