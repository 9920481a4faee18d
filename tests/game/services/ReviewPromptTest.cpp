/*
 * Checks the window that the local review service opens in place of a store's prompt. The
 * service's launch hook opens the prompt in the scene, and a full-screen button behind it shows
 * through clicks whether the prompt covers the interface. The fixture runs an engine without a
 * window and moves it on one frame at a time.
 */
#include "game/services/ReviewPrompt.h"

#include <gtest/gtest.h>

#include "InterfaceFixtures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Screen.h"
#include "engine/services/LocalReviewService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

// The local review service as the window sets it up, and a full-screen button on a popup canvas under the
// prompt.
class ReviewPromptTest : public ::testing::Test {
protected:
    ReviewPromptTest() {
        engine::Screen::SetSize(1080, 1920);
        reviews.onLaunch = [this] { ReviewPrompt::Open(engine.scene()); };
        behind = &game::testing::FullScreenButton(engine.scene(), 100);
        engine.RunFrame();
    }

    void Launch() {
        reviews.LaunchReviewFlow(engine::ReviewInfo{});
        engine.RunFrame();
    }
    // A closed prompt may still be found by name while its destruction is pending, so a destroyed
    // object counts as none.
    GameObject* Prompt() {
        GameObject* prompt = engine.scene().Find("ReviewPrompt");
        return prompt && !prompt->IsDestroyed() ? prompt : nullptr;
    }
    int Prompts() {
        int count = 0;
        // Counts over all canvases, since a search by name would return one prompt and hide a
        // duplicate.
        for (const engine::Canvas* canvas : engine::Canvas::InDrawingOrder())
            count += canvas->gameObject().name() == "ReviewPrompt" && !canvas->gameObject().IsDestroyed();
        return count;
    }

    engine::HeadlessPlatform platform;
    // Declared after the platform it is built on, so it is also destroyed before it.
    engine::Engine engine{platform};
    engine::LocalReviewService reviews;
    GameObject* behind = nullptr;
};

TEST_F(ReviewPromptTest, ALaunchShowsOnePromptInFrontThatEitherButtonCloses) {
    for (const char* answer : {"Rate", "NotNow"}) {
        SCOPED_TRACE(answer);
        // The second launch comes while the first prompt is still open and must not add another.
        Launch();
        Launch();
        ASSERT_EQ(Prompts(), 1);
        EXPECT_EQ(Prompt()->FindChild("Panel/Title")->GetComponent<engine::Text>()->text, "Rate the game");
        EXPECT_EQ(engine::Interface::Click(*behind).outcome, engine::ClickResult::Outcome::Covered);
        EXPECT_TRUE(engine::Interface::Click(*Prompt()->FindChild(std::string("Panel/") + answer)).clicked());
        // The click closes the prompt by the end of this frame; only then can the button behind be
        // reached.
        engine.RunFrame();
        EXPECT_EQ(Prompts(), 0);
        EXPECT_TRUE(engine::Interface::Click(*behind).clicked());
    }
    // Two launches for each of two answers: the service counts a launch even when no new prompt
    // appears.
    EXPECT_EQ(reviews.Launched(), 4);
}

}  // namespace
