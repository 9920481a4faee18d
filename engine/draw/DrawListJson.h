#pragma once

#include <nlohmann/json.hpp>

#include "engine/draw/DrawList.h"

namespace engine {

// The draw list as JSON, for tests and for people reading what a frame draws: {"screen": [w, h],
// "interfaceFrom": index of the first interface command, "commands": [...]}, each command an object with its
// "type" (quad, rect, nineSlice, text, clip) and its fields (a sprite's "source" size in pixels), lengths
// in screen pixels from the bottom left to 2 decimals and colours to 3, so that the text is the same on every
// machine.
nlohmann::ordered_json DrawListToJson(const DrawList& list);

}  // namespace engine
