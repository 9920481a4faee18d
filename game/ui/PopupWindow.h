#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Button;
class GameObject;
class Template;
class Text;
}  // namespace engine

// A dialog: a copy of a designer-made template with the children "Button1" and "Button2" and, optionally,
// the texts "Text3", "MainText" and "RewardText", placed under the game manager's effect parent. At most one
// is on screen. One opened over the store panel hides that panel until it starts closing or is destroyed.
// It grows in when it opens and shrinks away when it closes; either button closes it, while the buttons'
// own designer-bound handlers do the actual work. One taller or wider than the room its parent gives it (a
// phone turned to landscape) is drawn smaller, whole, so that its buttons stay on the screen.
class PopupWindow : public engine::Component {
public:
    // The popup on screen; none when no popup is open.
    static PopupWindow* instance();
    // True while a popup has hidden the store panel.
    static bool panelDisabled();
    // The popup on screen unless it is closing: a shrinking popup takes no more taps and blocks nothing.
    static PopupWindow* Shown();
    // The store panel that a popup hid has been closed meanwhile: the popup no longer shows it again.
    static void ForgetHiddenPanel();

    engine::Button* button1 = nullptr;   // the child "Button1", found at set-up
    engine::Button* button2 = nullptr;   // the child "Button2", found at set-up
    engine::Text* rewardText = nullptr;  // the text of the child "RewardText", when there is one

    static PopupWindow* Create(const engine::Template& popupTemplate);
    static PopupWindow* Create(const engine::Template& popupTemplate, const std::string& text3);
    // A message popup: it never hides the store panel and always replaces the popup on screen.
    static PopupWindow* CreateWithMainText(const engine::Template& popupTemplate, const std::string& text);
    // Closes the popup on screen with its animation; nothing when there is none.
    static void Destroy();

    // Opens the popup; `clear` is set only for message popups.
    virtual void Setup(bool clear);
    void SetText3(const std::string& text);
    void SetMainText(const std::string& text);
    // Bound to both buttons at set-up: the tap sound, then the closing.
    void OnClickButton();
    // Re-shows the store panel at once and shrinks the popup away in 0.2 s, then destroys it.
    void DestroyWithAnimation();
    // What the player's Back does: presses the button that only closes, "Button2" ("Not now", "OK",
    // "Collect"), or "Button1" when the template hides the second (the loading popup's "Cancel").
    void Back();
    // Shows the rewarded ad that doubles the offline earnings; bound to the offline reward popup's ad button.
    virtual void IdleReward1();
    virtual void IdleReward2();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static PopupWindow* Instantiate(const engine::Template& popupTemplate);
    void TakeScreen(bool clear);
    void BindButtons();
    void SetChildText(const char* child, const std::string& text);
    // The scale at which the whole popup fits its parent's rectangle: 1, or less where the room is smaller.
    engine::Vector3 FittedScale() const;

    bool closing = false;  // set when the shrinking starts
    bool grown = false;    // set when the growing ends; the popup then follows its room's changes
};
