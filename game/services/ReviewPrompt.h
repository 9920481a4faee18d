#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// The local review prompt of the window, standing in for the store's review dialog: the layout's review popup
// ("Rate the game", with "Rate" and "Not now"), drawn and closed like every popup of the game. Nobody asked
// for it, so it waits until no popup is shown. Either button logs the answer; there is no store to send a
// rating to.
class ReviewPrompt : public engine::Component {
public:
    // The popup template of the prompt, set with the scene's interface; without one the prompt is a log line.
    static void SetTemplate(engine::Template popup);
    // Opens the prompt once no popup is shown.
    static void Open();

protected:
    void Awake() override;

private:
    void Rate();
    void NotNow();
};
