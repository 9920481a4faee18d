#pragma once

#include <string>

#include "HudSceneTest.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/Tab.h"

namespace game::testing {

// The HUD with a tab bar along the top of the screen and two screens in the store panel, "FarmScreen" and
// "UpgradeScreen", both hidden. The panel starts out of sight, 1000 below where it rests.
class TabBarTest : public HudSceneTest {
protected:
    static constexpr float restingY = -480;  // half the panel's height (960) below its anchor
    static constexpr float hiddenY = restingY - 1000;
    static constexpr int slideFrames = 20;  // 0.3 s of 1/60 s frames, and a little more

    void SetUp() override {
        HudSceneTest::SetUp();
        farm = &Child(*storePanel, "FarmScreen", {0, 0}, {1, 1});
        upgrade = &Child(*storePanel, "UpgradeScreen", {0, 0}, {1, 1});
        farm->SetActive(false);
        upgrade->SetActive(false);
        engine::Vector3 position = storePanel->transform().localPosition();
        position.y = hiddenY;
        storePanel->transform().SetLocalPosition(position);
    }

    struct TabSpec {
        const char* name;
        engine::GameObject* screen;
        std::string flag;
        int score = 0;
        bool maintain = false;
        float left = 0;
    };

    // A tab as designers make one: a button whose child "Image" is the icon, the press bound to OnClick.
    Tab& AddTab(const TabSpec& spec) {
        const engine::Template tabTemplate(spec.name, [spec](engine::GameObject& root) {
            Place(root, {spec.left, 0.9f}, {spec.left + 0.2f, 1});
            root.AddComponent<engine::Image>();
            Child(root, "Image", {0.1f, 0.1f}, {0.9f, 0.9f}).AddComponent<engine::Image>().raycastTarget =
                false;
            auto& button = root.AddComponent<engine::Button>();
            auto& tab = root.AddComponent<Tab>();
            tab.shopType = spec.screen;
            tab.unlockFlagID = spec.flag;
            tab.unlockFlagScore = spec.score;
            tab.isMaintainUnlock = spec.maintain;
            button.onClick.Add({&tab, &Tab::OnClick});
        });
        return *tabTemplate.Instantiate(*canvas).GetComponent<Tab>();
    }

    float PanelY() const { return storePanel->transform().localPosition().y; }
    static engine::Color IconColor(const Tab& tab) { return tab.icon->color; }

    engine::GameObject* farm = nullptr;
    engine::GameObject* upgrade = nullptr;
};

}  // namespace game::testing
