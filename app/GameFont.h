#pragma once

#include <memory>
#include <string>

#include "engine/backends/sdl/TtfFont.h"

// The font of every text the player reads: IPA P Gothic, found through fontconfig, which must hold each
// character of the amounts' units (万, 億, ... 無量大数). Fontconfig answers a family it does not know with
// another font, so the characters are checked rather than the name.
std::unique_ptr<engine::TtfFont> OpenGameFont(std::string& problem);
