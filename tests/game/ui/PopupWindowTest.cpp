#include <gtest/gtest.h>

#include <string>

#include "GameSceneTest.h"
#include "InterfaceFixtures.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Screen.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/services/AdManager.h"
#include "game/sound/AudioManager.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Handle;
using game::testing::Place;
using game::testing::PopupTemplate;

constexpr int closingFrames = 13;  // 0.2 s of 1/60 s frames, and one more

// What a designer-bound button handler opens in the test of a popup opened from a popup's button.
const engine::Template* replacement = nullptr;
void OpenReplacement() {
    PopupWindow::Create(*replacement);
}

// The real scene with the piece of interface that popups use: a canvas that holds the store panel, open,
// and the UI manager that knows it. The scene has no screens yet, so the popups' parent is this canvas.
class PopupWindowTest : public game::testing::GameSceneTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        Start();
        // The scene's own first frame runs before the canvas exists, and the sounds are cleared
        // last, so that a test starts with a tap count of zero.
        Frames(1);
        GameObject& canvas = engine.scene().CreateObject("Canvas");
        engine::AddCanvas(canvas);
        storePanel = &engine.scene().CreateObject("---Store---", &canvas);
        Place(*storePanel, {0, 0}, {1, 0.5f});
        canvas.AddComponent<UIManager>().storePanel = storePanel;
        // Popups are parented to effectParent, so it has to be set before the first Create.
        Manager().effectParent = &canvas;
        sounds().Clear();
    }

    engine::HeadlessAudio& sounds() {
        // The downcast is unchecked: it relies on the fixture's engine running with the headless
        // audio backend.
        return static_cast<engine::HeadlessAudio&>(engine.GetSystem<engine::AudioSystem>().backend());
    }
    int taps() {
        int count = 0;
        // Taps are told from other sounds by clip name, compared with the first entry of the audio
        // manager's clips. Reordering that list would change what is counted here.
        for (const auto& play : sounds().plays())
            if (play.clip == AudioManager::instance()->clips[0].name()) ++count;
        return count;
    }
    static GameObject& Child(PopupWindow& popup, const char* name) {
        // The lookup result is dereferenced unchecked, so the name has to exist in the popup's
        // template.
        return *popup.gameObject().FindChild(name);
    }
    static std::string TextOf(PopupWindow& popup, const char* name) {
        return Child(popup, name).GetComponent<engine::Text>()->text;
    }

    engine::Template confirmation = PopupTemplate("PopupWindowConfirm");
    engine::Template message = PopupTemplate("PopupWindowMessage");
    GameObject* storePanel = nullptr;
};

TEST_F(PopupWindowTest, AConfirmationFromTheShopHidesThePanelUntilEitherButtonClosesIt) {
    // The second round also shows that closing by the first button left the static state ready for
    // a new popup.
    for (const char* pressed : {"Button1", "Button2"}) {
        sounds().Clear();
        PopupWindow* popup = PopupWindow::Create(confirmation, "Watch an ad?");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PopupWindow::instance(), popup);
        EXPECT_EQ(popup->gameObject().parent(), Manager().effectParent);
        EXPECT_EQ(popup->gameObject().name(), "PopupWindowConfirm(Clone)");
        EXPECT_EQ(TextOf(*popup, "Text3"), "Watch an ad?");
        EXPECT_FALSE(storePanel->activeSelf()) << pressed;
        EXPECT_TRUE(PopupWindow::panelDisabled());
        EXPECT_EQ(taps(), 1) << "the opening taps";
        EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0) << "it grows from nothing";
        Frames(closingFrames);
        EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1);
        // Drops the opening tap, so that the single tap expected below can only come from the
        // press.
        sounds().Clear();

        // Taken while the popup is alive. After the shrink the popup pointer dangles, and only the
        // handle can still be asked.
        Handle<GameObject> handle = popup->gameObject().GetHandle();
        EXPECT_TRUE(engine::Interface::Click(Child(*popup, pressed)).clicked()) << pressed;
        EXPECT_EQ(taps(), 1) << pressed;
        EXPECT_TRUE(storePanel->activeSelf()) << "re-shown at once";
        EXPECT_FALSE(PopupWindow::panelDisabled());
        // Neither button of a closing popup takes a second press.
        EXPECT_FALSE(engine::Interface::Click(Child(*popup, "Button1")).clicked());
        EXPECT_FALSE(engine::Interface::Click(Child(*popup, "Button2")).clicked());
        EXPECT_EQ(taps(), 1);
        // 11 frames are about 0.183 s, short of the 0.2 s shrink, so the object must still be
        // there; the 2 frames after them complete the 13.
        Frames(closingFrames - 2);
        EXPECT_TRUE(handle) << "still shrinking";
        Frames(2);
        EXPECT_FALSE(handle) << pressed;
        EXPECT_EQ(PopupWindow::instance(), nullptr);
        EXPECT_TRUE(storePanel->activeSelf());
    }
}

TEST_F(PopupWindowTest, WithThePanelClosedASecondPopupReplacesTheFirstAtOnce) {
    // With the panel already hidden, Create has nothing to hide, which is why panelDisabled stays
    // false below and the panel is still inactive at the end.
    storePanel->SetActive(false);
    PopupWindow* first = PopupWindow::Create(confirmation);
    Handle<GameObject> firstHandle = first->gameObject().GetHandle();
    PopupWindow* second = PopupWindow::Create(confirmation);
    // No frame has run since the second Create, so the first popup is gone within that call,
    // without a closing animation.
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(PopupWindow::instance(), second);
    EXPECT_FALSE(PopupWindow::panelDisabled());
    // Gives any late cleanup of the first popup a chance to run. If that cleanup reset the
    // instance without checking whose it is, the second popup would be lost here.
    Frames(1);
    EXPECT_EQ(PopupWindow::instance(), second) << "the first one's end leaves the second on screen";
    EXPECT_FALSE(storePanel->activeSelf());
}

// The popup on screen here is a message, which left the panel open; the confirmation that follows is dropped
// but still hides the panel, until the message closes.
TEST_F(PopupWindowTest, WithThePanelOpenASecondPopupIsDroppedAndTheFirstStays) {
    // Has to exist before the popups are made, since the check further down counts the errors
    // logged during their short lives.
    engine::LogCapture log;
    PopupWindow* first = PopupWindow::CreateWithMainText(message, "Loading");
    ASSERT_TRUE(storePanel->activeSelf());
    PopupWindow* second = PopupWindow::Create(confirmation);
    // The dropped popup survives until the next frame, so its pointer can still be used to take a
    // handle.
    Handle<GameObject> secondHandle = second->gameObject().GetHandle();
    EXPECT_EQ(PopupWindow::instance(), first);
    // One tap comes from the message and one from the confirmation.
    EXPECT_EQ(taps(), 2) << "the dropped popup taps too";
    EXPECT_FALSE(storePanel->activeSelf());
    Frames(1);
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(PopupWindow::instance(), first) << "the dropped popup's end leaves the first on screen";
    // The flag outlives the confirmation that set it, so it falls to the message, when it closes,
    // to show the panel again.
    EXPECT_TRUE(PopupWindow::panelDisabled());
    EXPECT_EQ(
        log.Count(engine::Log::Level::Error, "Popup PopupWindowConfirm(Clone) has no Button1 and Button2"),
        0);
    // Lets the message finish growing before its button is clicked.
    Frames(closingFrames);
    EXPECT_TRUE(engine::Interface::Click(Child(*first, "Button2")).clicked());
    EXPECT_TRUE(storePanel->activeSelf());
}

// A closing popup counts as gone: over the open panel the next one is not dropped for it, and the shrinking
// one finishes its animation behind the new one.
TEST_F(PopupWindowTest, APopupOpenedWhileAnotherClosesTakesTheScreen) {
    PopupWindow* first = PopupWindow::Create(confirmation);
    Frames(closingFrames);
    first->OnClickButton();
    ASSERT_TRUE(storePanel->activeSelf());
    EXPECT_EQ(PopupWindow::Shown(), nullptr);
    Handle<GameObject> firstHandle = first->gameObject().GetHandle();
    PopupWindow* second = PopupWindow::Create(confirmation);
    Handle<GameObject> secondHandle = second->gameObject().GetHandle();
    EXPECT_EQ(PopupWindow::instance(), second);
    EXPECT_FALSE(storePanel->activeSelf()) << "the new popup hides the panel";
    Frames(1);
    EXPECT_TRUE(firstHandle) << "still shrinking";
    EXPECT_TRUE(secondHandle);
    Frames(closingFrames);
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(PopupWindow::Shown(), second);
    EXPECT_FALSE(storePanel->activeSelf());
}

// A popup's button may open the next popup before the popup's own closing runs: the one it replaced is gone,
// and its closing must not bring the store panel back under its successor.
TEST_F(PopupWindowTest, APopupOpenedFromAPopupsButtonKeepsThePanelHidden) {
    PopupWindow* confirm = PopupWindow::Create(confirmation);
    Frames(closingFrames);
    engine::GameObject& watch = Child(*confirm, "Button1");
    engine::CallbackList<>& onClick = watch.GetComponent<engine::Button>()->onClick;
    onClick.Clear();
    replacement = &confirmation;
    onClick.Add(engine::Callback<>(&OpenReplacement));
    onClick.Add({confirm, &PopupWindow::OnClickButton});
    EXPECT_TRUE(engine::Interface::Click(watch).clicked());
    EXPECT_NE(PopupWindow::instance(), confirm);
    EXPECT_FALSE(storePanel->activeSelf());
}

TEST_F(PopupWindowTest, AMessageNeverHidesThePanelAndAlwaysReplaces) {
    storePanel->SetActive(false);
    PopupWindow* confirm = PopupWindow::Create(confirmation);
    Handle<GameObject> confirmHandle = confirm->gameObject().GetHandle();
    // The panel is switched on by hand while the confirmation is up. A second confirmation would
    // be dropped in this state, so the replacement below is down to the new popup being a message.
    storePanel->SetActive(true);
    PopupWindow* loading = PopupWindow::CreateWithMainText(message, "Loading");
    EXPECT_FALSE(confirmHandle);
    EXPECT_EQ(PopupWindow::instance(), loading);
    EXPECT_EQ(TextOf(*loading, "MainText"), "Loading");
    EXPECT_TRUE(storePanel->activeSelf());
    EXPECT_FALSE(PopupWindow::panelDisabled());
    Handle<GameObject> loadingHandle = loading->gameObject().GetHandle();
    // A message also replaces another message, again with the panel open and left untouched.
    PopupWindow* error = PopupWindow::CreateWithMainText(message, "No ad");
    EXPECT_FALSE(loadingHandle);
    EXPECT_EQ(PopupWindow::instance(), error);
    EXPECT_TRUE(storePanel->activeSelf());
}

// The test catalogue's coins are Red, Green, Earth and Diamond. Only the coins paid get a line, Red always.
TEST_F(PopupWindowTest, TheRewardTextListsTheCoinsTheirTemporaryAmountsPay) {
    GameManager::FindCoin(CoinType::Green)->temporaryAmount = 12;
    PopupWindow* popup = PopupWindow::Create(PopupTemplate("PopupWindowOfflineReward"));
    ASSERT_NE(popup->rewardText, nullptr);
    EXPECT_EQ(popup->rewardText->text, "<sprite=2>0\n<sprite=0>12");
    GameManager::FindCoin(CoinType::Red)->temporaryAmount = 3;
    GameManager::FindCoin(CoinType::Green)->temporaryAmount = 0;
    popup = PopupWindow::Create(PopupTemplate("PopupWindowOfflineReward"));
    EXPECT_EQ(popup->rewardText->text, "<sprite=2>3");
}

// The offline popups: the confirmation opens without the tap, the reward itself at full size at once.
TEST_F(PopupWindowTest, TheOfflinePopupsOpenQuietlyOrWithoutGrowing) {
    struct Case {
        const char* name;
        int taps;
        float startScale;
    };
    const Case cases[] = {
        {"PopupWindowOfflineRewardConfirm", 0, 0},
        {"PopupWindowOfflineReward", 1, 1},
        {"PopupWindowOfflineRewardX", 1, 0},
    };
    // No frame runs between a Create and its checks, so the taps and the scale are what Create
    // itself left. Clearing the sounds keeps one case's tap out of the next.
    for (const Case& c : cases) {
        sounds().Clear();
        PopupWindow* popup = PopupWindow::Create(PopupTemplate(c.name));
        EXPECT_EQ(taps(), c.taps) << c.name;
        EXPECT_FLOAT_EQ(popup->transform().localScale().x, c.startScale) << c.name;
    }
}

TEST_F(PopupWindowTest, TheStaticDestroyClosesThePopupOnScreenWithItsAnimation) {
    PopupWindow::Destroy();  // nothing on screen: nothing happens
    PopupWindow* popup = PopupWindow::Create(confirmation);
    Frames(closingFrames);
    Handle<GameObject> handle = popup->gameObject().GetHandle();
    // With the opening tap removed, a count of zero shows that the closing itself is silent; the
    // tap in the button tests belongs to the press.
    sounds().Clear();
    PopupWindow::Destroy();
    EXPECT_EQ(taps(), 0);
    EXPECT_TRUE(storePanel->activeSelf());
    // The buttons are switched off as soon as closing starts, which keeps a press from closing the
    // popup twice.
    EXPECT_FALSE(popup->button1->enabled());
    Frames(closingFrames - 3);
    // An assertion rather than an expectation, because the next line reads through the popup
    // pointer and must not run if the object is gone. At this point 10 of the 13 frames have
    // passed.
    ASSERT_TRUE(handle);
    EXPECT_LT(popup->transform().localScale().x, 1);
    Frames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(PopupWindow::instance(), nullptr);
}

TEST_F(PopupWindowTest, APopupDestroyedWithoutClosingStillGivesThePanelBack) {
    PopupWindow* popup = PopupWindow::Create(confirmation);
    // Destroys the object directly, past the popup's own closing path, so the panel can only come
    // back through the cleanup that runs when the object ends.
    engine::Destroy(popup->gameObject());
    Frames(1);
    EXPECT_EQ(PopupWindow::instance(), nullptr);
    EXPECT_FALSE(PopupWindow::panelDisabled());
    EXPECT_TRUE(storePanel->activeSelf());
}

// The scene's ad manager has no ad service here, so it waits for the ad.
TEST_F(PopupWindowTest, TheIdleRewardButtonAsksTheAdManagerForTheIdleRewardAd) {
    PopupWindow* popup = PopupWindow::Create(PopupTemplate("PopupWindowOfflineReward"));
    // IdleReward2 goes first, while the field can still show that it asks for no idle reward ad.
    // After IdleReward1 the field would already hold IdleReward.
    popup->IdleReward2();
    EXPECT_EQ(AdManager::instance()->waitToLoad, AdType::Default);
    popup->IdleReward1();
    EXPECT_EQ(AdManager::instance()->waitToLoad, AdType::IdleReward);
}

}  // namespace
