#pragma once

#include <string>

#include "game/core/ActionCall.h"
#include "game/core/CatalogueJson.h"

// Where an action list fires: component actions need the interface object whose event fired.
enum class ActionSource { Data, InterfaceObject };

// Reads an action list, [{"call": "GetDiamond", "arg": 5}, ...], checking every call against the actions the
// game knows (ActionRegistry): an unknown name, an argument of the wrong kind, or a component action outside
// the interface is a problem.
ActionList ReadActionList(const Json& value, const std::string& path, Problems& problems,
                          ActionSource source = ActionSource::Data);
