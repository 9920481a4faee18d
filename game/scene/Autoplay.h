#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Routine.h"
#include "game/scene/PlayStyle.h"

namespace engine {
class GameObject;
}

// Plays the game by itself, only through what a player touches: a simulated finger moves over the field to
// where plants lie, and a buying round clicks the interface, at the start and then at every interval. A round
// opens each unlocked shop screen from the tab bar (the Diamond screen aside: diamonds are kept), selects
// each of its unlocked coin tabs, clicks the row of every unlocker whose cost is within the coins held and of
// every bought switch that is Off (scrolling the list until the row shows), then the screen's level-up-all;
// on the Sun and Earth screens it opens the ascension through the shop's ascension row when the reward is at
// least twice the currency held, and confirms the popup. It ends by closing the panel.
class Autoplay : public engine::Component {
public:
    PlayStyle style = PlayStyle::Active;
    int touchFrames = 6;  // frames the finger rests on one spot
    // How the casual player leaves the game for the given seconds; none: the casual player never leaves.
    std::function<void(int)> leave;

    static constexpr float activeRoundSeconds = 10;
    static constexpr float idleRoundSeconds = 1800;
    static constexpr float casualPlaySeconds = 60;
    static constexpr int casualAwaySeconds = 240;

protected:
    void Start() override;
    void Update() override;

private:
    bool Touches() const;
    void MoveFinger();
    void LeaveWhenPlayedEnough();
    engine::Routine PlayRounds(engine::CancellationToken token);
    std::vector<engine::GameObject*> ShopScreens() const;
    engine::GameObject* TabOf(const engine::GameObject& screen) const;
    bool OpenScreen(engine::GameObject& screen) const;
    void ClosePanel() const;
    void PressUnlockersAndSwitches(engine::GameObject& screen) const;
    bool OpenAscensionIfWorth(engine::GameObject& screen) const;
    bool DismissPopup() const;
    void ConfirmPopup() const;

    bool clicking = false;  // a round is under way: the finger rests
    float played = 0;       // casual: seconds played since coming back
    int untilMove = 0;
    engine::Vector2 finger;
};
