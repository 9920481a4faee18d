#pragma once

#include "engine/core/Component.h"

namespace engine {

// Stacks the active children of its object from its top edge down, each at its own height, `spacing` apart
// and `paddingTop` below the edge; each spans the object's width less the side paddings. The rows of a
// scrolled list: sizing the list itself is its owner's business. Children are arranged once a frame, after
// the end-of-frame destruction and before drawing, so rows made or removed by a press show in place at once.
class VerticalLayoutGroup : public Component {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingLeft = 0;
    float paddingRight = 0;

    // Places the children now; the frame loop calls it before drawing.
    void Arrange();

protected:
    void Awake() override;
};

}  // namespace engine
