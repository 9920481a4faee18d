#pragma once

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/progress/FlagCount.h"

namespace engine {
class GameObject;
}

class Tab;

// The owner of the head-up display: the store panel, in which the screens opened by the tab bar slide in and
// out; the labels other parts show (done, purchase, earn, switch); and the daily-reward button, shown with a
// pulse while the daily reward can be taken.
class UIManager : public engine::Component {
public:
    // The live UI manager; none between scenes.
    static UIManager* instance();
    // Announces the selected tab; nullptr when no tab is selected (the panel closed).
    static engine::CallbackList<Tab*>& OnUpdateTab();

    // Designer fields.
    engine::GameObject* storePanel = nullptr;  // popups hide and re-show it
    std::string done;                          // replaces the description of a finished store
    std::string purchace;                      // labels one-time purchases
    std::string earn;                          // begins the reward line of the ascension popups
    std::string _switch;                       // labels the On/Off stores
    engine::GameObject* dailyButton = nullptr;
    FlagCount dailyUnlockFlag;  // from this threshold the daily reward is offered

    engine::GameObject* StorePanel() const { return storePanel; }
    const std::string& Done() const { return done; }
    const std::string& Purchace() const { return purchace; }
    const std::string& Earn() const { return earn; }
    const std::string& Switch() const { return _switch; }

    // Run-time fields.
    engine::GameObject* currentShop = nullptr;  // the screen shown in the store panel
    bool jump = false;                          // the daily button's pulse is running
    bool closing = false;                       // the panel is sliding out, to be deactivated at the end

    // Called by a tab when pressed: opens, switches or (the open screen's tab again) closes the panel.
    // Another tab pressed while the panel slides out turns it back with that tab's screen; the closing
    // screen's own tab leaves it closing.
    void SwitchPanelAnimation(engine::GameObject& panel, engine::GameObject& shopType, Tab& tab);
    void EnablePanelAnimation(engine::GameObject& panel);
    void DisablePanelAnimation(engine::GameObject& panel);
    void ChangeShopType(engine::GameObject& shop);
    // At once, without animation or sound; for buttons bound in the data.
    void EnablePanel(engine::GameObject& panel);
    void DisablePanel(engine::GameObject& panel);
    // Shows the daily button, pulsing, unless a daily reward was taken less than 24 hours ago.
    void CheckDailyButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SlidePanel(engine::GameObject& panel, float y);
    void FinishSlideOut(engine::GameObject& panel, int slide);
    void ExpandDailyButton();
    void ShrinkDailyButton();

    engine::Tween panelSlide;  // the slide under way; a new one stops it, so that one tween moves the panel
    int slideCount = 0;        // tells the end of a slide-out whether a later slide has turned it back
};
