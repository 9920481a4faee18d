#include "game/services/ReviewPrompt.h"

#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "InterfaceFixtures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/services/LocalReviewService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "game/ui/PopupQueue.h"
#include "game/ui/PopupWindow.h"

namespace {

using engine::GameObject;
using game::testing::PopupTemplate;

constexpr int closingFrames = 13;  // 0.2 s of 1/60 s frames, and one more

// The real scene with a canvas for the popups in front of a full-screen button, the queue of popups nobody
// asked for and the local review service as the window sets it up.
class ReviewPromptTest : public game::testing::GameSceneTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        Start();
        Frames(1);
        GameObject& canvas = engine.scene().CreateObject("Canvas");
        engine::AddCanvas(canvas).sortingOrder = 200;
        Manager().effectParent = &canvas;
        engine.scene().CreateObject("PopupQueue").AddComponent<PopupQueue>();
        ReviewPrompt::SetTemplate(PopupTemplate("PopupWindowReview"));
        reviews.onLaunch = [] { ReviewPrompt::Open(); };
        game::testing::FullScreenButton(engine.scene(), 100);
        Frames(1);
    }

    void Launch() {
        reviews.LaunchReviewFlow(engine::ReviewInfo{});
        Frames(1);
    }
    static PopupWindow* Prompt() {
        PopupWindow* popup = PopupWindow::Shown();
        return popup && popup->gameObject().GetComponent<ReviewPrompt>() ? popup : nullptr;
    }

    engine::LocalReviewService reviews;
};

TEST_F(ReviewPromptTest, ALaunchShowsThePromptAsAPopupInFrontThatEitherButtonCloses) {
    for (const char* answer : {"Button1", "Button2"}) {
        SCOPED_TRACE(answer);
        Launch();
        PopupWindow* prompt = Prompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->gameObject().name(), "PopupWindowReview(Clone)");
        Frames(closingFrames);
        EXPECT_TRUE(engine::Interface::Click(*prompt->gameObject().FindChild(answer)).clicked())
            << "in front of the game's interface";
        Frames(closingFrames);
        EXPECT_EQ(PopupWindow::instance(), nullptr);
    }
    EXPECT_EQ(reviews.Launched(), 2);
}

// A launch while a notice is open waits for it; as soon as the notice starts closing the prompt opens, and
// a second launch then waits for the prompt.
TEST_F(ReviewPromptTest, APromptWaitsUntilNoPopupIsShown) {
    PopupWindow* notice = PopupWindow::CreateWithMainText(PopupTemplate("PopupWindowMessage"), "Saved");
    Launch();
    ASSERT_EQ(PopupWindow::instance(), notice) << "the prompt does not stack on the notice";
    Frames(closingFrames);
    ASSERT_EQ(PopupWindow::instance(), notice);

    notice->OnClickButton();
    Frames(1);
    PopupWindow* prompt = Prompt();
    ASSERT_NE(prompt, nullptr) << "a closing popup counts as closed";
    Launch();
    EXPECT_EQ(PopupWindow::instance(), prompt) << "one prompt at a time";
    prompt->OnClickButton();
    Frames(1);
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_NE(Prompt(), prompt) << "the second launch's prompt";
}

}  // namespace
