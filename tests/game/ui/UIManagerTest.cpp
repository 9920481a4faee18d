#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "GameSceneTest.h"
#include "TabBar.h"
#include "engine/core/GameObject.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/ui/Interface.h"
#include "game/save/PlayerData.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/Tab.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using game::testing::TabBarTest;

using UIManagerTest = game::testing::GameSceneTest;

// Unlike the other managers, a second UI manager leaves without a word; the first keeps the slot.
TEST_F(UIManagerTest, ASecondInstanceRemovesItselfWithoutLogging) {
    Start();
    Frames(1);
    auto& first = engine.scene().CreateObject("UIManager").AddComponent<UIManager>();
    // Capture starts once the first manager is in place, so it covers the arrival of the second.
    engine::LogCapture log;
    GameObject& second = engine.scene().CreateObject("UIManager");
    second.AddComponent<UIManager>();
    Frames(1);
    EXPECT_EQ(UIManager::instance(), &first);
    // Info lines are allowed; a line of any other level fails the test.
    for (const engine::LogCapture::Line& line : log.Lines())
        EXPECT_EQ(line.level, engine::Log::Level::Info) << line.message;
    EXPECT_EQ(second.GetComponent<UIManager>(), nullptr) << "the second object stays, without its manager";
    // The second manager is already gone, so nothing takes over the slot once the first is
    // destroyed.
    engine::Destroy(first.gameObject());
    Frames(1);
    EXPECT_EQ(UIManager::instance(), nullptr);
}

// Two unlocked tabs, one for each screen, and a count of the interface refreshes.
class StorePanelTest : public TabBarTest {
protected:
    void SetUp() override {
        TabBarTest::SetUp();
        // The base SetUp has to run first because it creates the screens. An empty flag with a
        // threshold of 0 leaves both tabs unlocked from the start.
        farmTab = &AddTab({"FarmTab", farm, "", 0, false, 0});
        upgradeTab = &AddTab({"UpgradeTab", upgrade, "", 0, false, 0.5f});
        GameManager::UIUpdate().Add(engine::Callback<>::Keyed(this, 0, [this] { ++refreshes; }));
        Frames(2);
        TakeSounds();
        // Refreshes raised while the scene loads are dropped here, so a test counts only those its
        // own presses cause.
        refreshes = 0;
    }
    void TearDown() override {
        // The key, this and 0, identifies the handler, so an empty body is enough to remove it.
        // The handler holds the fixture's pointer and must not outlast the test.
        GameManager::UIUpdate().Remove(engine::Callback<>::Keyed(this, 0, [] {}));
    }

    void Press(Tab& tab) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(engine::Interface::Click(tab.gameObject()).clicked()) << tab.gameObject().name();
    }

    Tab* farmTab = nullptr;
    Tab* upgradeTab = nullptr;
    int refreshes = 0;
};

TEST_F(StorePanelTest, ATabOpensItsScreenAndSlidesThePanelInOverAThirdOfASecond) {
    Press(*farmTab);
    EXPECT_TRUE(storePanel->activeSelf());
    EXPECT_TRUE(farm->activeSelf());
    EXPECT_FALSE(upgrade->activeSelf());
    EXPECT_EQ(ui->currentShop, farm);
    EXPECT_EQ(TakeSounds(), Sounds{"Tap"});
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(IconColor(*farmTab), InterfaceShared::white);
    EXPECT_EQ(IconColor(*upgradeTab), InterfaceShared::grey);

    Frames(1);
    EXPECT_GT(PanelY(), hiddenY);
    // Nine of the slide's 18 frames have passed. With the usual curve 1 - 2^(-10t), half the time
    // covers about 969 of the 1000 units, more than the 950 asked for.
    Frames(8);
    EXPECT_GT(PanelY(), hiddenY + 950) << "exponential ease-out: nearly there half-way through";
    // That makes 16 frames, about 0.27 s of the 0.3 s, so a small distance must be left; the next
    // step fills up to 20.
    Frames(7);
    EXPECT_LT(PanelY(), restingY) << "still sliding";
    Frames(slideFrames - 16);
    EXPECT_FLOAT_EQ(PanelY(), restingY);
}

TEST_F(StorePanelTest, TheOpenScreensTabSlidesThePanelOutAndClosesItAThirdOfASecondLater) {
    Press(*farmTab);
    Frames(slideFrames);
    TakeSounds();
    refreshes = 0;

    Press(*farmTab);
    EXPECT_EQ(TakeSounds(), Sounds{"Tap"});
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(IconColor(*farmTab), InterfaceShared::grey) << "no tab is selected";
    EXPECT_TRUE(storePanel->activeSelf()) << "it slides out first";
    // 17 frames are about 0.28 s, just before the slide ends, so the panel must still be active;
    // three more take it past 0.3 s.
    Frames(slideFrames - 3);
    EXPECT_TRUE(storePanel->activeSelf());
    Frames(3);
    EXPECT_FALSE(storePanel->activeSelf());
    EXPECT_FLOAT_EQ(PanelY(), hiddenY);
    EXPECT_EQ(ui->currentShop, farm) << "the screen stays current for the next opening";

    // Farm is still the current screen here, as it was at the closing press, so whether a press
    // opens or closes also depends on the panel being open.
    Press(*farmTab);
    EXPECT_TRUE(storePanel->activeSelf()) << "a closed panel opens again with the same screen";
    EXPECT_TRUE(farm->activeSelf());
}

TEST_F(StorePanelTest, AnotherTabWhileThePanelIsOpenSwitchesTheScreenWithoutSliding) {
    Press(*farmTab);
    Frames(slideFrames);
    TakeSounds();
    refreshes = 0;

    Press(*upgradeTab);
    EXPECT_FALSE(farm->activeSelf());
    EXPECT_TRUE(upgrade->activeSelf());
    EXPECT_EQ(ui->currentShop, upgrade);
    EXPECT_EQ(IconColor(*upgradeTab), InterfaceShared::white);
    EXPECT_EQ(IconColor(*farmTab), InterfaceShared::grey);
    EXPECT_EQ(TakeSounds(), Sounds{"Tap"});
    EXPECT_EQ(refreshes, 1);
    // A full slide's time passes so that a late movement or closing would show up.
    Frames(slideFrames);
    EXPECT_TRUE(storePanel->activeSelf());
    EXPECT_FLOAT_EQ(PanelY(), restingY);
}

// A few frames into the slide-out of the Farm screen: another tab turns the panel back from where it is, with
// its own screen; the Farm tab again leaves it closing.
TEST_F(StorePanelTest, AnotherTabDuringTheSlideOutBringsThePanelBackAndTheSameTabLeavesItClosing) {
    struct Case {
        const char* what;
        Tab* second;
        bool open;
    };
    const Case cases[] = {{"another tab", upgradeTab, true}, {"the same tab", farmTab, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Press(*farmTab);
        Frames(slideFrames);
        Press(*farmTab);
        Frames(4);
        const float turnedAt = PanelY();
        Press(*c.second);
        Frames(1);
        EXPECT_EQ(PanelY() > turnedAt, c.open) << "moving up again";
        Frames(slideFrames);
        EXPECT_EQ(storePanel->activeSelf(), c.open);
        EXPECT_FLOAT_EQ(PanelY(), c.open ? restingY : hiddenY);
        EXPECT_EQ(ui->currentShop, c.open ? upgrade : farm);
        EXPECT_EQ(IconColor(*upgradeTab), c.open ? InterfaceShared::white : InterfaceShared::grey);
        EXPECT_EQ(IconColor(*farmTab), InterfaceShared::grey);
        if (c.open) Press(*upgradeTab);
        Frames(slideFrames);
        ASSERT_FALSE(storePanel->activeSelf()) << "closed again for the next case";
    }
}

TEST_F(StorePanelTest, EnableAndDisablePanelActAtOnceWithoutSoundOrSlide) {
    ui->EnablePanel(*storePanel);
    EXPECT_TRUE(storePanel->activeSelf());
    // The repeated calls, here and for the disabling below, must leave the panel as it is.
    ui->EnablePanel(*storePanel);
    EXPECT_TRUE(storePanel->activeSelf());
    Frames(slideFrames);
    // The fixture puts the panel at hiddenY, so finding it there after a full slide's time shows
    // that nothing moved it.
    EXPECT_FLOAT_EQ(PanelY(), hiddenY);
    ui->DisablePanel(*storePanel);
    ui->DisablePanel(*storePanel);
    EXPECT_FALSE(storePanel->activeSelf());
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(refreshes, 0);
}

TEST_F(StorePanelTest, SlidingAPanelAlreadyInThatStateDoesNothing) {
    ui->DisablePanelAnimation(*storePanel);
    // The panel starts hidden, so the slide out above had nothing to do. Activated by hand, it now
    // gives the slide in nothing to do either, and it stays at hiddenY.
    storePanel->SetActive(true);
    ui->EnablePanelAnimation(*storePanel);
    Frames(slideFrames);
    EXPECT_FLOAT_EQ(PanelY(), hiddenY);
    EXPECT_TRUE(TakeSounds().empty());
}

// The daily button, offered from the flag "DailyUnlock" at 1, with the device clock in the test's hands.
class DailyButtonTest : public game::testing::HudSceneTest {
protected:
    void SetUp() override {
        HudSceneTest::SetUp();
        dailyButton = &Child(*canvas, "DailyButton", {0.8f, 0.8f}, {0.9f, 0.85f});
        // The button is handed over before the first frame, so the start-up check already finds
        // it.
        ui->dailyButton = dailyButton;
        ui->dailyUnlockFlag.id = "DailyUnlock";
        ui->dailyUnlockFlag.score = "1";
    }

    void TakenAgo(std::chrono::seconds ago) { PlayerData::Current().SetDailyRewardTime(now - ago); }
    float Scale() const { return dailyButton->transform().localScale().x; }

    // Must stay declared before the clock, which is initialised from it.
    engine::Clock::TimePoint now = engine::Clock::TimePoint(std::chrono::seconds(1'790'000'000));
    engine::ManualClock clock{now};
    GameObject* dailyButton = nullptr;
};

TEST_F(DailyButtonTest, TheGameManagerChecksItAtStartUpAndAtEveryPeriodicSave) {
    Frames(1);
    EXPECT_FALSE(dailyButton->activeSelf()) << "hidden at start-up: the flag is not reached";
    PlayerData::SetFlag("DailyUnlock", 1);
    EXPECT_FALSE(dailyButton->activeSelf());
    // Setting the time to 0 makes the periodic save due on the next frame, and the button check
    // comes with it.
    Manager().time = 0;
    Frames(1);
    EXPECT_TRUE(dailyButton->activeSelf()) << "never taken: offered";
    EXPECT_TRUE(ui->jump);
}

TEST_F(DailyButtonTest, ItIsOfferedOnceADayHasPassedOrTheStoredTimeCannotBeTrusted) {
    using std::chrono::hours;
    using std::chrono::seconds;
    struct Case {
        const char* what;
        std::string stored;
        bool shown;
    };
    Frames(1);
    PlayerData::SetFlag("DailyUnlock", 1);
    const auto text = [this](seconds ago) { return engine::Clock::ToLocalText(now - ago); };
    const Case cases[] = {
        {"23.9 hours ago", text(seconds(86040)), false},
        {"24 hours ago", text(hours(24)), true},
        {"just now", text(seconds(0)), false},
        {"in the future: the clock was set back, so taken now", text(-hours(1)), false},
        {"unparsable", "yesterday", true},
        {"never", "", true},
    };
    for (const Case& c : cases) {
        PlayerData::Current().dailyRewardTime = c.stored;
        ui->CheckDailyButton();
        EXPECT_EQ(dailyButton->activeSelf(), c.shown) << c.what;
        EXPECT_EQ(ui->jump, c.shown) << c.what;
    }
    PlayerData::SetFlag("DailyUnlock", 0);
    PlayerData::Current().dailyRewardTime.clear();
    ui->CheckDailyButton();
    EXPECT_FALSE(dailyButton->activeSelf()) << "below the unlock flag it is never offered";
    EXPECT_FALSE(ui->jump);
}

// A reward stored in the future is taken as claimed now: setting the clock back, forward and back again does
// not offer it again before a day has passed on the clock as it now runs.
TEST_F(DailyButtonTest, SettingTheClockBackAndForthDoesNotOfferItAgain) {
    using std::chrono::hours;
    Frames(1);
    PlayerData::SetFlag("DailyUnlock", 1);
    TakenAgo(hours(0));
    const struct {
        hours move;
        bool shown;
    } steps[] = {
        {-hours(5), false}, {hours(4), false}, {-hours(4), false}, {hours(23), false}, {hours(1), true}};
    for (const auto& step : steps) {
        clock.Advance(step.move);
        ui->CheckDailyButton();
        EXPECT_EQ(dailyButton->activeSelf(), step.shown)
            << "after moving the clock by " << step.move.count() << " h";
    }
    EXPECT_EQ(PlayerData::Current().DailyRewardTime(), now - hours(5))
        << "rewritten to the moment it was seen";
}

TEST_F(DailyButtonTest, ThePulseSwingsBetweenNinetyAndHundredTenPercentAndEndsAtFullSize) {
    Frames(1);
    PlayerData::SetFlag("DailyUnlock", 1);
    TakenAgo(std::chrono::hours(24));
    ui->CheckDailyButton();
    float smallest = 1, largest = 1;
    // 130 frames are a little over two seconds, long enough for the pulse to reach both of its
    // extremes.
    for (int frame = 0; frame < 130; ++frame) {
        Frames(1);
        smallest = std::min(smallest, Scale());
        largest = std::max(largest, Scale());
    }
    EXPECT_NEAR(largest, 1.1f, 0.001f);
    EXPECT_NEAR(smallest, 0.9f, 0.001f);
    ui->CheckDailyButton();
    EXPECT_TRUE(ui->jump) << "a second check starts no second pulse";

    TakenAgo(std::chrono::seconds(0));
    ui->CheckDailyButton();
    EXPECT_FALSE(dailyButton->activeSelf());
    // The button is already hidden, yet its scale has to be back at 1 by now, so that it does not
    // reappear at an odd size.
    Frames(120);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(dailyButton->transform().localScale().y, 1);
    // A running pulse also passes through 1, so a second look a second later tells a finished one
    // from a chance reading.
    Frames(60);
    EXPECT_FLOAT_EQ(Scale(), 1) << "the pulse has ended";
}

}  // namespace
