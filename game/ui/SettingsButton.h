#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// The coin bar's gear: opens the settings popup, whose rows (SettingRow) change the settings, and whose
// "MainText" says which build this is and where its data folder is.
class SettingsButton : public engine::Component {
public:
    engine::Template popup;  // a popup window with a SettingRow per key

    // Bound to the button.
    void Open();
    // "Version abc1234" and "Data folder /home/…/idlefarm", a line each.
    static std::string AboutText();
};
