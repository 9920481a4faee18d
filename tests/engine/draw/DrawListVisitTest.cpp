#include "engine/draw/DrawListVisit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// What a renderer sees of a list, in order: the clips' rectangles and the kinds drawn.
struct Seen {
    std::vector<std::string> steps;

    void Clip(const ClipCommand& clip) {
        steps.push_back(clip.rect ? "clip to a rectangle" : "clip to none");
    }
    void Draw(const QuadCommand&) { steps.push_back("quad"); }
    void Draw(const RectCommand&) { steps.push_back("rect"); }
    void Draw(const NineSliceCommand&) { steps.push_back("nine-slice"); }
    void Draw(const TextCommand&) { steps.push_back("text"); }
};

std::vector<std::string> Walk(const DrawList& list) {
    Seen seen;
    VisitDrawList(
        list, [&](const ClipCommand& clip) { seen.Clip(clip); },
        [&](const auto& command) { seen.Draw(command); });
    return seen.steps;
}

TEST(DrawListVisit, ClipsToTheWholeScreenFirstThenPassesEveryCommandInOrder) {
    DrawList list;
    list.commands = {RectCommand{}, ClipCommand{ScreenRect{0, 0, 10, 10}},
                     TextCommand{}, NineSliceCommand{},
                     ClipCommand{}, QuadCommand{}};
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"clip to none", "rect", "clip to a rectangle", "text",
                                                    "nine-slice", "clip to none", "quad"}));
}

TEST(DrawListVisit, AnEmptyListStillEndsTheLastFramesClip) {
    EXPECT_EQ(Walk(DrawList{}), (std::vector<std::string>{"clip to none"}));
}

}  // namespace
}  // namespace engine
