#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "GameSceneTest.h"
#include "engine/ui/Interface.h"
#include "game/core/CatalogueLoader.h"
#include "game/scene/InterfaceLoader.h"
#include "game/scene/StormPlayer.h"
#include "tests/engine/ui/WalkedInterface.h"

namespace {

using engine::testing::SameShown;
using engine::testing::WalkedInterface;

// The shipped game from the storm's save, every screen open, played by the storm: screens, popups and lists
// open, close and scroll many times a second.
class StormInterface : public game::testing::GameSceneTest {
protected:
    StormInterface() {
        CatalogueLoad load = LoadCatalogue(IDLEFARM_DATA_DIR "/catalogue.json");
        EXPECT_TRUE(load.problems.empty());
        if (load.catalogue) *catalogue = std::move(*load.catalogue);
        std::filesystem::copy_file(IDLEFARM_DATA_DIR "/../tests/app/saves/storm.json", folder / "data.json");
        assets.interface = LoadInterface(IDLEFARM_DATA_DIR "/interface.json", *catalogue).layout;
        assets.autoplay = PlayStyle::Storm;
        assets.headless = &platform;
    }
};

TEST_F(StormInterface, TheKeptGraphicsAndTheHitTestAreTheWalksOnEveryFrame) {
    Start();
    std::set<std::size_t> sizes;
    for (int frame = 0; frame < 15 * 60; ++frame) {
        Frames(1);
        const std::vector<engine::ShownGraphic> walked = WalkedInterface::Shown();
        ASSERT_TRUE(SameShown(engine::Interface::ShownInDrawingOrder(), walked)) << "frame " << frame;
        sizes.insert(walked.size());
        for (float x : {100.0f, 540.0f, 980.0f}) {
            for (float y : {150.0f, 700.0f, 1250.0f, 1800.0f}) {
                ASSERT_EQ(engine::Interface::GraphicsAt({x, y}), WalkedInterface::GraphicsAt({x, y}))
                    << "frame " << frame << " at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(sizes.size(), 10u);  // the interface did change under the storm
}

}  // namespace
