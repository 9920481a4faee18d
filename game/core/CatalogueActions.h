#pragma once

#include <string>

#include "game/core/ActionCall.h"
#include "game/core/CatalogueJson.h"

// Reads an action list, [{"call": "GetDiamond", "arg": 5}, ...], checking every call against the actions the
// game knows (ActionRegistry): an unknown name or an argument of the wrong kind is a problem.
ActionList ReadActionList(const Json& value, const std::string& path, Problems& problems);
