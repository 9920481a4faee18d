#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
    detail::ScreenState& state = State();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
    state.safeArea = {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

}  // namespace engine
