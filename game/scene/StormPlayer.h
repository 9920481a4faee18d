#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {
class Button;
class HeadlessPlatform;
}  // namespace engine

class InvariantCheck;
class PopupWindow;

// A player in a hurry, for a headless run that looks for what two inputs close together break. Every frame
// it may tap a random button that a tap could click now (Interface::ClickableButtons), through the same hit
// test a touch uses, often twice or three times in one frame or a few frames apart; the tab bar's tabs, the
// shop rows, level-up-all, the purchase buttons, the ascension rows and the popups' buttons are picked more
// often than the rest. Now and then it scrolls a list to a random place, holds a finger on the field, or
// switches the focus: lost and back a few frames or seconds later, or an absence that moves the clock,
// sometimes with the focus gained a second time. All its choices come from the engine's shared random source.
class StormPlayer : public engine::Component {
public:
    engine::HeadlessPlatform* platform = nullptr;  // takes the field presses and the focus events
    std::function<void(int)> leave;                // an absence of some seconds; none: the clock never moves
    InvariantCheck* check = nullptr;               // told of each tap that clicked; none: nobody counts

    static constexpr float tapChance = 0.3f;       // per frame
    static constexpr float popupTapChance = 0.8f;  // per frame while a popup asks for an answer
    static constexpr float scrollChance = 0.06f;
    static constexpr float fieldChance = 0.01f;
    static constexpr float focusChance = 1.0f / 900;
    static constexpr std::int64_t rushPatienceFrames = 40;  // a rushed press waits this long for its button
    static constexpr std::int64_t popupWaitFrames = 6;      // and a rushed confirm this long for its popup
    static constexpr std::int64_t rushLongestFrames = 240;  // a whole rush ends by then
    static constexpr std::int64_t firstRushFrame = 30;      // a player in a hurry rushes at once, too

protected:
    void Update() override;

private:
    struct Tap {
        std::int64_t frame = 0;
        engine::Handle<engine::Button> button;
    };
    // A hurried run of presses: open the Farm screen and level up all of it, open the Sun screen, level up
    // all of it, press its ascension row (scrolled into view), confirm, and again. Each press waits for its
    // button, from the frame after the one before, until the rush gives up; no other tap comes between them.
    // A screen already shown is not opened again (its tab would close it); another popup on the way is
    // closed. Only while the Sun ascension can be had.
    enum class RushStep { OpenScreen, LevelUpAll, AscensionRow, Confirm };
    struct RushPress {
        RushStep step = RushStep::OpenScreen;
        const char* screen = "SunScreen";  // and its tab, named as the screen with "Tab" for "Screen"
    };
    struct Rush {
        std::vector<RushPress> steps;
        std::size_t next = 0;
        std::int64_t from = 0;
        std::int64_t until = 0;
        std::int64_t endsBy = 0;
        bool Running() const { return next < steps.size(); }
    };

    void TapDue(std::int64_t frame);
    void PlanTaps(std::int64_t frame);
    void ScrollSomeList() const;
    void PressField(std::int64_t frame);
    void SwitchFocus(std::int64_t frame);
    void TapNow(engine::Button& button);
    void SpendFirst(const engine::Button& ascensionButton);
    void RushToAscend(std::int64_t frame);
    void PressRushed(std::int64_t frame);
    engine::Button* RushTarget(const RushPress& press) const;
    bool MayConfirm() const;

    std::vector<Tap> due;                    // taps planned for later frames
    Rush rush;                               // a hurried run of presses by name, none when ended
    engine::Handle<engine::Button> opener;   // the last button tapped outside a popup
    engine::Handle<PopupWindow> earthPopup;  // the popup the Earth ascension row opened last
    std::int64_t fieldFreeAt = 0;            // the finger is on the field until this frame
    std::int64_t focusSettledAt = 0;         // the focus switch under way ends by this frame
};
