/*
 * Checks which graphics lie under a point and in what order, front first, and when the pointer
 * counts as being over the interface. The tests share three overlapping boxes and change one
 * condition at a time, reading the hit list again without running a frame, so hits must follow the
 * current state of the scene. NamesAt reduces the hits to object names for easy comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A button-sized image, a popup over part of it (later in the tree: in front), and a badge on the button.
class HitTestTest : public ::testing::Test, public UiScene {
protected:
    std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const Graphic* graphic : Interface::GraphicsAt(point))
            names.push_back(graphic->gameObject().name());
        return names;
    }

    Image& button = Box("Button", root, {100, 100, 400, 200});
    // Placed relative to the button, so it covers 450 to 500 by 250 to 300 in the canvas, also
    // under the popup.
    Image& badge = Box("Badge", button.gameObject(), {350, 150, 50, 50});
    Image& popup = Box("Popup", root, {300, 0, 600, 600});
};

TEST_F(HitTestTest, TheLaterElementInTheTreeIsInFront) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(NamesAt({150, 150}), (Names{"Button"}));
    EXPECT_EQ(NamesAt({400, 150}), (Names{"Popup", "Button"}));
    // A child lies in front of its parent, but the popup comes after the button's whole subtree
    // and so covers the badge too.
    EXPECT_EQ(NamesAt({460, 260}), (Names{"Popup", "Badge", "Button"}));
    EXPECT_EQ(NamesAt({1000, 1000}), Names{});

    Canvas& overlay = AddCanvas(engine.scene().CreateObject("Overlay"));
    Image& curtain = Box("Curtain", overlay.gameObject(), {0, 0, 200, 200});
    EXPECT_EQ(NamesAt({150, 150}), (Names{"Curtain", "Button"}));
    canvas.sortingOrder = 1;  // the first canvas now draws last
    EXPECT_EQ(NamesAt({150, 150}), (Names{"Button", "Curtain"}));
    curtain.gameObject().SetActive(false);
    EXPECT_EQ(NamesAt({150, 150}), (Names{"Button"}));
}

TEST_F(HitTestTest, DisabledInactiveAndNonTargetGraphicsTakeNoTouches) {
    using Names = std::vector<std::string>;
    badge.SetEnabled(false);  // a hidden badge on an active object
    EXPECT_EQ(NamesAt({460, 260}), (Names{"Popup", "Button"}));
    popup.raycastTarget = false;
    EXPECT_EQ(NamesAt({460, 260}), (Names{"Button"}));
    button.gameObject().SetActive(false);
    EXPECT_EQ(NamesAt({460, 260}), Names{});
    button.gameObject().SetActive(true);
    // Button and badge are both back on, so only the zero scale, which the badge inherits, can
    // explain the empty result. The popup is still no target.
    badge.SetEnabled(true);
    button.gameObject().transform().SetLocalScale({0, 0, 0});  // a popup that has shrunk away
    EXPECT_EQ(NamesAt({460, 260}), Names{});
}

TEST_F(HitTestTest, ThePointerIsOverTheInterfaceOnGraphicsAndOwnElements) {
    Input::Current().pointer = {150, 150};
    EXPECT_TRUE(Interface::IsPointerOverElement());
    button.SetEnabled(false);
    EXPECT_FALSE(Interface::IsPointerOverElement());

    // An element counts from its construction on, without a graphic or an object in the scene.
    InterfaceElement bar(ScreenRect{0, 0, 200, 200});
    EXPECT_TRUE(Interface::IsPointerOverElement());
    bar.active = false;
    EXPECT_FALSE(Interface::IsPointerOverElement());
}

TEST_F(HitTestTest, AGraphicOfADestroyedObjectIsGoneAtOnce) {
    Destroy(popup.gameObject());
    EXPECT_EQ(NamesAt({400, 150}), std::vector<std::string>{"Button"});
    engine.RunFrame();
    // The button and the badge remain after the frame has cleared the popup away.
    EXPECT_EQ(Interface::GraphicsInDrawingOrder().size(), 2u);
}

}  // namespace
}  // namespace engine
