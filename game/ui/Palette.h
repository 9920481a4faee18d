#pragma once

#include "engine/render/Color.h"

// The tints the shop's rows and tabs share: white for what can be pressed or is selected, grey for a row
// that cannot buy, default grey for a tab that is not selected.
namespace Palette {

inline engine::Color White() {
    return engine::Color::White();
}
inline engine::Color Grey() {
    return {100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
}
inline engine::Color DefaultGrey() {
    return {150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1};
}

}  // namespace Palette
