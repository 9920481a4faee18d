#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "InterfaceFixtures.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIManager.h"

namespace game::testing {

// The real game scene with the frame of the head-up display added as designers lay it out: a canvas holding
// the UI manager, its "SafeAreaPanel" over the whole screen and, in it, the store panel "---Store---" over
// the lower half, closed. The start routine has not run yet: what the test adds now hears the load.
class HudSceneTest : public GameSceneTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        Start();
        canvas = &engine.scene().CreateObject("Canvas");
        engine::AddCanvas(*canvas);
        ui = &canvas->AddComponent<UIManager>();
        ui->done = "Done";
        engine::GameObject& safeArea = Child(*canvas, "SafeAreaPanel", {0, 0}, {1, 1});
        storePanel = &Child(safeArea, "---Store---", {0, 0}, {1, 0.5f});
        storePanel->SetActive(false);
        ui->storePanel = storePanel;
    }

    // A child stretched over the given anchors of its parent.
    static engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 anchorMin,
                                     engine::Vector2 anchorMax) {
        engine::GameObject& child = parent.scene().CreateObject(name, &parent);
        Place(child, anchorMin, anchorMax);
        return child;
    }

    static engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchorMin,
                                        engine::Vector2 anchorMax) {
        return game::testing::Place(object, anchorMin, anchorMax);
    }

    // The clips played since the last call: "Tap" (0), "Refusal" (1), "Success" (3).
    std::vector<std::string> TakeSounds() {
        auto& audio = static_cast<engine::HeadlessAudio&>(engine.GetSystem<engine::AudioSystem>().backend());
        std::vector<std::string> clips;
        for (const auto& play : audio.plays()) clips.push_back(play.clip);
        audio.Clear();
        return clips;
    }

    using Sounds = std::vector<std::string>;

    engine::GameObject* canvas = nullptr;
    engine::GameObject* storePanel = nullptr;
    UIManager* ui = nullptr;
};

}  // namespace game::testing
