#pragma once

#include <string>

#include "game/core/Screens.h"

// The interface's side of the door: popups through PopupWindow, the unasked ones through the scene's queue
// (at once without one), the daily button and the labels through the
// live UI manager (nothing, or an empty label, between scenes), and a tab's unlock from the tab itself.
class InterfaceScreens final : public Screens {
public:
    engine::GameObject* OpenPopup(const engine::Template& popup) override;
    void OpenPopup(const engine::Template& popup, const std::string& text3) override;
    void OpenMessage(const engine::Template& popup, const std::string& text) override;
    void ClosePopup() override;
    void OpenWhenFree(engine::Component* owner, std::function<void()> open) override;
    bool PopupShown() const override;
    void CheckDailyButton() override;
    std::string EarnLabel() const override;
    bool IsUnlocked(const Tab& tab) const override;
};
