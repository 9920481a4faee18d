#pragma once

#include "engine/core/Component.h"

// The player's Back (Escape on the desktop, the page's history back, a phone's Back): it closes the popup on
// screen as its closing button would, else slides the open store panel out, else does nothing. An ad on
// screen hears no Back: its own "Close" ends it.
class BackKey : public engine::Component {
public:
    // What one press does.
    static void Back();

protected:
    void Update() override;
};
