#pragma once

#include <gtest/gtest.h>

#include <string>

#include "HudSceneTest.h"
#include "InterfaceFixtures.h"
#include "engine/core/GameObject.h"
#include "engine/services/Clock.h"
#include "engine/services/LocalReviewService.h"
#include "engine/services/Network.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Text.h"
#include "game/services/AdManager.h"
#include "game/services/EventObject.h"
#include "game/ui/PopupWindow.h"

namespace game::testing {

// The real scene with its ad manager on a simulated network of the four shipped rewards (daily 30 diamonds,
// diamond ad 10, idle reward, price boost 2 hours), each ad loading in `loadSeconds` and playing for one
// second; the local review service; the message and loading popups; a clock of the test's own. No crop
// drops on the field. Call StartAds() first, after any change to the units.
class AdSceneTest : public HudSceneTest {
protected:
    static constexpr int framesPerSecond = 60;

    void SetUp() override {}
    // The scene's ads go first: the network must outlive them.
    ~AdSceneTest() override {
        engine.scene().Clear();
        engine::Network::SetReachable(true);
    }

    void StartAds(double loadSeconds = 0.5) {
        for (auto& [id, unit] : units) unit.loadSeconds = loadSeconds;
        network = std::make_unique<engine::SimulatedAdNetwork>(units, 1);
        catalogue->scene.maxDrops = -1;
        assets.ads = network.get();
        if (withOverlay) assets.adScreen = network.get();
        assets.reviews = &reviews;
        assets.adSettings.unitIds = {{AdType::Daily, "daily"},
                                     {AdType::Diamond, "diamond"},
                                     {AdType::IdleReward, "idle"},
                                     {AdType::Price, "price"}};
        EventObject& events = EventObject::Shared();
        events.messagePanel = PopupTemplate("PopupWindowMessage");
        events.loadPanel = PopupTemplate("PopupWindowLoad");
        HudSceneTest::SetUp();
    }

    static AdManager& Ads() { return *AdManager::instance(); }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * framesPerSecond + 0.5)); }

    // The name of the popup on screen, without "(Clone)"; empty when there is none.
    static std::string Popup() {
        const PopupWindow* popup = PopupWindow::instance();
        if (!popup || popup->gameObject().IsDestroyed()) return "";
        std::string name = popup->gameObject().name();
        return name.substr(0, name.find("(Clone)"));
    }
    static std::string PopupText() {
        const PopupWindow* popup = PopupWindow::instance();
        const engine::GameObject* child = popup ? popup->gameObject().FindChild("MainText") : nullptr;
        return child ? child->GetComponent<engine::Text>()->text : "";
    }

    // Asks for the ad and plays it to its end, which pays; then the reward popup's frame.
    void Watch(AdType kind) {
        Ads().ShowReawrd(kind);
        Seconds(1.2);
    }

    std::map<std::string, engine::SimulatedAdNetwork::Unit, std::less<>> units = {
        {"daily", {"Diamond", 30, 0.5, 0, 1}},
        {"diamond", {"Diamond", 10, 0.5, 0, 1}},
        {"idle", {"IdleReward", 1, 0.5, 0, 1}},
        {"price", {"PriceMod", 2, 0.5, 0, 1}},
    };
    std::unique_ptr<engine::SimulatedAdNetwork> network;
    bool withOverlay = false;  // the shown ad is drawn as the player sees it
    engine::LocalReviewService reviews;
    engine::ManualClock clock{*engine::Clock::ParseLocalText("2026/06/01 12:00:00")};
};

}  // namespace game::testing
