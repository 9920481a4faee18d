#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// One call of an editor-bound event, as designers write it in the data: an action name and its argument, e.g.
// {"call": "GetDiamond", "arg": 5}. The names and argument kinds the game knows are listed in ActionRegistry.
struct ActionCall {
    using Argument = std::variant<std::monostate, std::int64_t, std::string>;

    std::string call;
    Argument arg;
};

// An editor-bound event: the calls run in order when the event fires.
using ActionList = std::vector<ActionCall>;
