#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "UiScene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Notes the frames in which its button was clicked.
struct ClickLog {
    std::vector<std::int64_t> frames;
    void Note() { frames.push_back(Time::frameCount()); }
};

// Two buttons side by side, each an image with a label over its centre.
class ClickTest : public ::testing::Test, public UiScene {
protected:
    Button& MakeButton(const char* name, Rect area, ClickLog& log) {
        Image& image = Box(name, root, area);
        Box("Label", image.gameObject(), {area.width / 4, area.height / 4, area.width / 2, area.height / 2})
            .gameObject()
            .AddComponent<Text>();
        auto& button = image.gameObject().AddComponent<Button>();
        button.onClick.Add({&log, &ClickLog::Note});
        return button;
    }

    ClickLog leftClicks;
    ClickLog rightClicks;
    Button& left = MakeButton("Left", {100, 100, 300, 200}, leftClicks);
    Button& right = MakeButton("Right", {600, 100, 300, 200}, rightClicks);
    const Vector2 onLeft{250, 200};
    const Vector2 onLeftEdge{110, 110};  // the button's own image, beside its label
    const Vector2 onRight{750, 200};
};

using Frames = std::vector<std::int64_t>;

TEST_F(ClickTest, ATouchThatGoesDownAndUpOnAButtonClicksItInTheFrameOfTheRelease) {
    platform.HoldTouch(onLeft, 2, 4);
    platform.HoldTouch(onLeftEdge, 10, 10);
    engine.Run(12);
    EXPECT_EQ(leftClicks.frames, (Frames{5, 11}));
    EXPECT_TRUE(rightClicks.frames.empty());
}

TEST_F(ClickTest, ATouchThatComesUpElsewhereClicksNothing) {
    platform.HoldTouch(onLeft, 2, 3);
    platform.HoldTouch(onRight, 4, 5);  // the finger slides from one button to the other
    platform.HoldTouch(onRight, 10, 11);
    platform.HoldTouch({500, 500}, 12, 13);  // ... and off the other onto nothing
    engine.Run(20);
    EXPECT_TRUE(leftClicks.frames.empty());
    EXPECT_TRUE(rightClicks.frames.empty());
}

// A finger that slides on the button is scrolling, not pressing, once it has moved more than 10 pixels.
TEST_F(ClickTest, ATouchThatMovedMoreThanTheDragDistanceClicksNothing) {
    platform.HoldTouch(onLeft, 2, 3);
    platform.HoldTouch({onLeft.x + 10, onLeft.y}, 4, 5);  // 10 pixels: still a press
    platform.HoldTouch(onLeft, 10, 11);
    platform.HoldTouch({onLeft.x, onLeft.y + 11}, 12, 13);
    platform.HoldTouch(onLeft, 14, 15);  // back where it went down: the press was given up all the same
    engine.Run(20);
    EXPECT_EQ(leftClicks.frames, (Frames{6}));
}

TEST_F(ClickTest, AButtonThatIsNotInteractableOrCoveredTakesNoClick) {
    left.interactable = false;
    platform.HoldTouch(onLeft, 2, 3);
    engine.Run(5);
    left.interactable = true;
    Box("Popup", root, {0, 0, 1080, 1000});
    platform.HoldTouch(onLeft, 6, 7);
    engine.Run(5);
    EXPECT_TRUE(leftClicks.frames.empty());
}

TEST_F(ClickTest, AButtonThatStopsBeingInteractableWhileHeldTakesNoClick) {
    platform.HoldTouch(onRight, 2, 4);
    engine.Run(3);
    right.interactable = false;
    engine.Run(3);
    EXPECT_TRUE(rightClicks.frames.empty());
}

// Held 57 frames (0.95 s), a repeating button clicks 0.4 s after the touch went down, then every 0.1 s (every
// 6 frames), and not at the release; a short tap clicks once, at its release, as any button.
TEST_F(ClickTest, AHeldButtonThatRepeatsClicksAgainAndAgainAndNotAtTheRelease) {
    left.repeatsWhileHeld = true;
    platform.HoldTouch(onLeft, 2, 58);
    platform.HoldTouch(onLeft, 70, 72);
    engine.Run(80);
    ASSERT_EQ(leftClicks.frames.size(), 7u) << "at 0.4, 0.5, ... 0.9 s, then the tap";
    for (std::size_t i = 1; i + 1 < leftClicks.frames.size(); ++i)
        EXPECT_EQ(leftClicks.frames[i] - leftClicks.frames[i - 1], 6) << "repeat " << i;
    EXPECT_EQ(leftClicks.frames.front(), 25) << "24 frames held, from frame 2";
    EXPECT_EQ(leftClicks.frames.back(), 73) << "the tap, at its release";
}

// A handler that stops the repeats ends them for this touch only; a button covered meanwhile takes none.
TEST_F(ClickTest, StoppedOrCoveredRepeatsClickNoMore) {
    left.repeatsWhileHeld = true;
    left.onClick.Add(Callback<>::Keyed(&left, 1, [this] {
        if (leftClicks.frames.size() == 2) left.StopRepeating();
    }));
    platform.HoldTouch(onLeft, 2, 40);
    platform.HoldTouch(onLeft, 45, 100);
    platform.HoldTouch(onLeft, 115, 145);
    engine.Run(59);
    Image& popup = Box("Popup", root, {0, 0, 500, 1000});  // over the held button, before its first repeat
    engine.Run(50);
    EXPECT_EQ(leftClicks.frames, (Frames{25, 31})) << "stopped at the second, then covered";
    popup.gameObject().SetActive(false);
    engine.Run(40);
    EXPECT_GT(leftClicks.frames.size(), 2u) << "the next touch repeats again";
}

// What a tap could click now: a button that takes no clicks, is covered at its centre or is hidden is left
// out.
TEST_F(ClickTest, TheClickableButtonsAreThoseATapAtTheirCentreWouldClick) {
    Button& third = MakeButton("Third", {100, 600, 300, 200}, leftClicks);
    Button& fourth = MakeButton("Fourth", {600, 600, 300, 200}, rightClicks);
    EXPECT_EQ(Interface::ClickableButtons(), (std::vector<Button*>{&left, &right, &third, &fourth}));
    left.interactable = false;
    Box("Cover", root, {550, 50, 400, 300});  // over the right button
    third.gameObject().SetActive(false);
    EXPECT_EQ(Interface::ClickableButtons(), (std::vector<Button*>{&fourth}));
}

TEST_F(ClickTest, CodeClicksAButtonAtItsCentreThroughTheHitTest) {
    ClickResult result = Interface::Click(left.gameObject());
    EXPECT_TRUE(result.clicked()) << result.Describe();
    EXPECT_EQ(leftClicks.frames.size(), 1u);

    right.interactable = false;
    EXPECT_EQ(Interface::Click(right.gameObject()).outcome, ClickResult::Outcome::NotInteractable);

    Box("Popup", root, {0, 0, 500, 1000});
    result = Interface::Click(left.gameObject());
    EXPECT_EQ(result.outcome, ClickResult::Outcome::Covered);
    EXPECT_EQ(result.Describe(), "not clicked: covered by Popup");

    right.gameObject().SetActive(false);
    EXPECT_EQ(Interface::Click(right.gameObject()).outcome, ClickResult::Outcome::NotShown);
    EXPECT_EQ(Interface::Click(*root.FindChild("Left/Label")).outcome, ClickResult::Outcome::NoButton);
    EXPECT_EQ(leftClicks.frames.size(), 1u);
    EXPECT_TRUE(rightClicks.frames.empty());
}

}  // namespace
}  // namespace engine
