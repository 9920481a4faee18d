/*
 * Loads slice borders from JSON files in a temporary folder and checks that missing, malformed or
 * partly wrong input yields no entry instead of an error.
 */
#include "engine/render/SpriteSlices.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"

namespace engine {
namespace {

TEST(SpriteSlices, NoFileMeansNoSprite) {
    TempFolder folder;
    EXPECT_EQ(SpriteSlices::Load(folder.Path() / "slices.json").Find("panel"), nullptr);
}

TEST(SpriteSlices, ReadsBordersAndSkipsEntriesThatAreNotFourNumbers) {
    TempFolder folder;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(folder.Path() / "slices.json")
        << R"({"panel": [8, 6, 4, 2], "short": [1, 2, 3], "negative": [1, -2, 3, 4], "text": "8"})";
    const SpriteSlices slices = SpriteSlices::Load(folder.Path() / "slices.json");
    ASSERT_NE(slices.Find("panel"), nullptr);
    EXPECT_EQ(*slices.Find("panel"), (SliceBorders{8, 6, 4, 2}));
    // One bad entry must not cost the good one beside it.
    for (const char* bad : {"short", "negative", "text"}) EXPECT_EQ(slices.Find(bad), nullptr) << bad;
}

TEST(SpriteSlices, AFileThatIsNotAnObjectGivesNone) {
    TempFolder folder;
    // The array is never closed, so this is not even valid JSON.
    std::ofstream(folder.Path() / "slices.json") << "[1, 2";
    EXPECT_EQ(SpriteSlices::Load(folder.Path() / "slices.json").Find("panel"), nullptr);
}

}  // namespace
}  // namespace engine
