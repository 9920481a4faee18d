/*
 * Builds a small canvas and checks two views of it: paths that name objects, and the dump that
 * describes the active ones as a tree. The two views share one path form, so a path read from the
 * dump can be looked up again. The constructor sets up clones, a disabled image and an inactive
 * object, the cases in which the views could go wrong.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/ScenePath.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceDump.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A panel of two rows that are clones (they share a name), each with a label, and a hidden badge.
class InterfaceDumpTest : public ::testing::Test, public UiScene {
protected:
    InterfaceDumpTest() {
        Image& panel = Box("Panel", root, {0, 0, 1080, 600});
        for (int i = 0; i < 2; ++i) {
            Image& row = Box("Row", panel.gameObject(), {0, 300.0f * i, 1080, 300});
            // Only row 0 can be pressed, so the clones differ in more than their place.
            row.gameObject().AddComponent<Button>().interactable = i == 0;
            Box("Label", row.gameObject(), {0, 0, 540, 300}).gameObject().AddComponent<Text>().text =
                "Lv." + std::to_string(i + 1) + " <sprite=8>";
        }
        // Only the image is disabled; the object stays active and therefore belongs in the dump.
        Box("Badge", panel.gameObject(), {1000, 500, 80, 80}).SetEnabled(false);
        Box("Closed", root, {0, 0, 10, 10}).gameObject().SetActive(false);
        engine.RunFrame();
    }
};

TEST_F(InterfaceDumpTest, PathsNameEachObjectAndPickClonesByTheirPlaceAmongSiblingsOfTheirName) {
    GameObject* second = FindActiveByPath(engine.scene(), "Canvas/Panel/Row[1]/Label");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PathOf(*second), "Canvas/Panel/Row[1]/Label");
    // Without an index a name picks the first of its clones.
    EXPECT_EQ(FindActiveByPath(engine.scene(), "Canvas/Panel/Row/Label"),
              FindActiveByPath(engine.scene(), "Canvas/Panel/Row[0]/Label"));
    // An index past the last clone, an inactive object, an unknown name, an empty step, an index
    // that is no number and an unclosed bracket all find nothing, rather than falling back to a
    // near match.
    for (const char* missing : {"Canvas/Panel/Row[2]", "Canvas/Closed", "Canvas/Nothing", "Canvas//Row",
                                "Canvas/Row[x]", "Canvas/Panel/Row[1"}) {
        EXPECT_EQ(FindActiveByPath(engine.scene(), missing), nullptr) << missing;
    }
}

TEST_F(InterfaceDumpTest, TheDumpHoldsTheActiveObjectsWithTheirRectanglesTextsImagesAndButtons) {
    const std::vector<DumpedObject> dump = DumpInterface();
    ASSERT_EQ(dump.size(), 1u);
    ASSERT_EQ(dump[0].children.size(), 1u);  // the closed object is not there
    const DumpedObject& panel = dump[0].children[0];
    // The two rows and the badge, in the order they were created.
    ASSERT_EQ(panel.children.size(), 3u);
    const DumpedObject& secondRow = panel.children[1];
    EXPECT_EQ(secondRow.path, "Canvas/Panel/Row[1]");
    ASSERT_TRUE(secondRow.rect);
    EXPECT_EQ(*secondRow.rect, (ScreenRect{0, 300, 1080, 300}));
    EXPECT_EQ(secondRow.interactable, false);
    EXPECT_EQ(secondRow.children.at(0).text, "Lv.2 <sprite=8>");
    EXPECT_EQ(secondRow.children.at(0).textEnabled, true);
    EXPECT_EQ(panel.children[2].name, "Badge");
    EXPECT_EQ(panel.children[2].imageEnabled, false);
    // The badge has no Text, which the dump reports as no text at all.
    EXPECT_FALSE(panel.children[2].text);
}

}  // namespace
}  // namespace engine
