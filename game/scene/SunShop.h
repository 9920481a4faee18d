#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

// The id lists of the Sun shop's coin tabs numbered 0, in the order of its tab parent's children: what the
// automation's Sun group is made of. The Sun shop is the first shop, from the scene's roots down, whose
// default tab is of the Sun currency; hidden screens count, since the Sun screen stays hidden until it is
// opened. No lists when there is no such shop.
std::vector<std::vector<std::string>> SunShopFirstIdLists(const engine::Scene& scene);
