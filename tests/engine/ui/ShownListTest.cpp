#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiScene.h"
#include "WalkedInterface.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testing::SameShown;
using testing::WalkedInterface;

// A panel with a label and a scrolled list of two rows, and a second canvas with a curtain over part of the
// screen: every kind of change that changes what is shown has something to act on.
class ShownListTest : public ::testing::Test, public UiScene {
protected:
    ShownListTest() {
        scroll.content = list.GetHandle<RectTransform>();
        label.gameObject().AddComponent<Text>().text = "Shop";
    }

    // Whether the kept list and the hit test agree with a fresh walk, at points spread over the screen.
    void ExpectSameAsTheWalk(const std::string& change) {
        EXPECT_TRUE(SameShown(Interface::ShownInDrawingOrder(), WalkedInterface::Shown())) << change;
        for (float x = 50; x < 1080; x += 200) {
            for (float y = 50; y < 1920; y += 200) {
                EXPECT_EQ(Interface::GraphicsAt({x, y}), WalkedInterface::GraphicsAt({x, y}))
                    << change << " at " << x << ", " << y;
            }
        }
    }

    Image& panel = Box("Panel", root, {0, 0, 1080, 1500});
    Image& label = Box("Label", panel.gameObject(), {100, 1300, 400, 100});
    RectTransform& viewport = Place("Scroll", panel.gameObject(), {0, 0}, {1, 0}, {0, 100}, {0, 1100});
    ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    RectTransform& list = Place("List", viewport.gameObject(), {0, 1}, {1, 1}, {0, -1600}, {0, 0});
    Image& firstRow = Box("Row", list.gameObject(), {0, 1200, 1080, 400});
    Image& secondRow = Box("Row", list.gameObject(), {0, 600, 1080, 400});
    Canvas& overlay = AddCanvas(engine.scene().CreateObject("Overlay"));
    Image& curtain = Box("Curtain", overlay.gameObject(), {0, 1000, 1080, 300});
};

TEST_F(ShownListTest, EveryChangeToWhatIsShownIsSeenByTheNextHitTest) {
    struct Change {
        std::string name;
        std::function<void()> make;
    };
    const std::vector<Change> changes{
        {"a panel hidden", [&] { panel.gameObject().SetActive(false); }},
        {"a panel shown again", [&] { panel.gameObject().SetActive(true); }},
        {"a graphic disabled", [&] { label.SetEnabled(false); }},
        {"a graphic enabled", [&] { label.SetEnabled(true); }},
        {"a touch-through graphic", [&] { curtain.raycastTarget = false; }},
        {"a row moved first", [&] { secondRow.gameObject().SetSiblingIndex(0); }},
        {"a row added",
         [&] {
             Box("Row", list.gameObject(), {0, 0, 1080, 400});
         }},
        {"a graphic added", [&] { firstRow.gameObject().AddComponent<Text>().text = "Rice"; }},
        {"a row destroyed", [&] { Destroy(firstRow.gameObject()); }},
        {"the destroyed row freed", [&] { engine.RunFrame(); }},
        {"a graphic destroyed", [&] { Destroy(label); }},
        {"the list scrolled",
         [&] {
             scroll.SetPosition({0, 500});
         }},
        {"the viewport moved",
         [&] {
             viewport.SetOffsetMin({0, 400});
         }},
        {"the scroll area clipping to another viewport",
         [&] { scroll.viewport = list.GetHandle<RectTransform>(); }},
        {"the canvases reordered", [&] { canvas.sortingOrder = 1; }},
        {"a canvas disabled", [&] { overlay.SetEnabled(false); }},
        {"a canvas inside the panel", [&] { AddCanvas(secondRow.gameObject()); }},
        {"the scroll area destroyed", [&] { Destroy(scroll); }},
    };
    ExpectSameAsTheWalk("at the start");
    for (const Change& change : changes) {
        Interface::IsOverElement({0, 0});  // the list is kept from the query before the change
        change.make();
        ExpectSameAsTheWalk(change.name);
    }
}

}  // namespace
}  // namespace engine
