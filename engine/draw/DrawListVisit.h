#pragma once

#include <type_traits>
#include <variant>

#include "engine/draw/DrawList.h"

namespace engine {

// A renderer's walk over a frame's draw list, the same for every backend: the clip first goes back to the
// whole screen (a list begins unclipped), then every command follows in order, back first. A clip goes to
// `clipTo`; every other command to `draw`, which takes each kind (quad, rectangle, nine-slice, text) as its
// own type, so that a kind a renderer does not draw is an error when it is built.
template <typename ClipTo, typename Draw>
void VisitDrawList(const DrawList& list, ClipTo&& clipTo, Draw&& draw) {
    clipTo(ClipCommand{});
    for (const DrawCommand& command : list.commands) {
        std::visit(
            [&](const auto& each) {
                if constexpr (std::is_same_v<std::decay_t<decltype(each)>, ClipCommand>) {
                    clipTo(each);
                } else {
                    draw(each);
                }
            },
            command);
    }
}

}  // namespace engine
