#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameSceneTest.h"
#include "InterfaceFixtures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/save/SaveManager.h"
#include "game/ui/PopupQueue.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/SaveProblemNotice.h"

namespace {

using engine::GameObject;

constexpr int closingFrames = 13;  // a popup shrinks away in 0.2 s of 1/60 s frames, and one more

// The real scene with a canvas for the popups, the queue of popups nobody asked for and the notice, made
// before the first frame loads the save.
class SaveProblemNoticeTest : public game::testing::GameSceneTest {
protected:
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the caller goes on.
    void Put(const char* file, const std::string& text) { std::ofstream(folder / file) << text; }

    void StartWithNotice() {
        engine::Screen::SetSize(1080, 1920);
        Start();
        GameObject& canvas = engine.scene().CreateObject("Canvas");
        engine::AddCanvas(canvas);
        Manager().effectParent = &canvas;
        canvas.AddComponent<PopupQueue>();
        auto& notice = canvas.AddComponent<SaveProblemNotice>();
        notice.messagePanel = game::testing::PopupTemplate("PopupWindowMessage");
        notice.messages = {"set aside", "backup restored", "saves failing"};
    }

    static std::string Shown() {
        PopupWindow* popup = PopupWindow::instance();
        // An empty result means either no popup or one whose MainText is blank, as with the
        // offline reward further down.
        if (!popup) return "";
        return popup->gameObject().FindChild("MainText")->GetComponent<engine::Text>()->text;
    }

    // Lets the popup grow in, then presses its first button and lets it shrink away.
    void Close() {
        // The button is pressed only after the popup has grown to full size, and the second wait
        // outlasts the shrink, so the screen is free on return.
        Frames(closingFrames);
        engine::Interface::Click(*PopupWindow::instance()->gameObject().FindChild("Button1"));
        Frames(closingFrames);
    }
};

TEST_F(SaveProblemNoticeTest, AnUnreadableSaveIsToldAfterTheLoad) {
    struct Case {
        const char* save;
        const char* backup;
        const char* told;
    };
    const std::string good = R"({"flags": [{"id": "Carrot", "score": "5"}]})";
    // A cut-off save with a good backup is restored, two bad files are set aside, and a bad backup
    // beside a good save goes unmentioned. The cases hold pointers into the string good, which
    // therefore has to outlive the loop.
    for (const Case& c : {Case{"{\"flags\":", good.c_str(), "backup restored"},
                          Case{"junk", "junk", "set aside"}, Case{good.c_str(), "junk", ""}}) {
        SCOPED_TRACE(c.save);
        Put("data.json", c.save);
        Put("data.json.bak", c.backup);
        StartWithNotice();
        Frames(2);
        EXPECT_EQ(Shown(), c.told);
        // One fixture serves all three rounds, so the scene is emptied before StartWithNotice
        // starts it again.
        engine.scene().Clear();
        PopupWindow::Destroy();
    }
}

TEST_F(SaveProblemNoticeTest, AProblemFoundAtLoadWaitsForThePopupOnScreen) {
    Put("data.json", "junk");
    Put("data.json.bak", "junk");
    StartWithNotice();
    // Created before any frame has run, so the popup is already on screen when the load finds the
    // problem.
    PopupWindow::Create(game::testing::PopupTemplate("PopupWindowOfflineReward"));
    Frames(2);
    EXPECT_EQ(Shown(), "") << "the offline reward stays";
    Close();
    Frames(1);
    EXPECT_EQ(Shown(), "set aside");
}

TEST_F(SaveProblemNoticeTest, FailingSavesAreToldOnceUntilASaveSucceeds) {
    StartWithNotice();
    Frames(2);
    SaveManager& saves = *SaveManager::instance();
    const std::filesystem::path good = saves.WritePath();
    // A regular file stands where the save path needs a directory, so every write below it fails.
    std::ofstream(folder / "file") << "x";
    saves.SetWritePath(folder / "file" / "saves");
    for (int attempt = 1; attempt <= 4; ++attempt) {
        GameManager::Save().Invoke();
        EXPECT_EQ(Shown(), attempt == 3 ? "saves failing" : "") << "once, at the third failure: " << attempt;
        // Closing the third attempt's message lets the fourth show that no further one follows.
        if (attempt == 3) Close();
    }
    saves.SetWritePath(good);
    // This good save restarts the count; without it the three failures after it would stay silent.
    GameManager::Save().Invoke();
    saves.SetWritePath(folder / "file" / "saves");
    for (int attempt = 1; attempt <= 3; ++attempt) GameManager::Save().Invoke();
    EXPECT_EQ(Shown(), "saves failing") << "told again after a good save";
}

}  // namespace
