/*
 * Checks hits on a single InterfaceElement as the shared pointer moves over it and as it is
 * switched off and destroyed. Input is global state, so it is reset before and after.
 */
#include "engine/ui/Interface.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Input.h"

namespace engine {
namespace {

TEST(Interface, HitsOnlyLiveActiveElementsUnderThePointer) {
    Input::Reset();
    EXPECT_FALSE(Interface::IsPointerOverElement());

    // Held in an optional so that it can be destroyed halfway through the test.
    std::optional<InterfaceElement> button(ScreenRect{100, 200, 300, 50});
    struct Case {
        Vector2 point;
        bool hit;
    };
    // The left and top limits belong to the element, the far ones do not: x hits from 100 up to
    // but not including 400, y from 200 up to 250.
    for (const Case& touch :
         {Case{{100, 200}, true}, Case{{250, 225}, true}, Case{{399, 249}, true}, Case{{400, 225}, false},
          Case{{250, 250}, false}, Case{{99, 225}, false}, Case{{250, 199}, false}}) {
        Input::Current().pointer = touch.point;
        EXPECT_EQ(Interface::IsPointerOverElement(), touch.hit) << touch.point.x << ", " << touch.point.y;
    }

    Input::Current().pointer = {250, 225};
    button->active = false;
    EXPECT_FALSE(Interface::IsPointerOverElement());
    // Switched on again, so that only its destruction can explain the next miss.
    button->active = true;
    button.reset();
    EXPECT_FALSE(Interface::IsPointerOverElement());
    Input::Reset();
}

}  // namespace
}  // namespace engine
