#include "game/services/ReviewPrompt.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "game/core/GameContext.h"
#include "game/core/Screens.h"

namespace {

struct ReviewPromptLayout {
    engine::Template popup;
};

ReviewPromptLayout& TheLayout() {
    return GameContext::Current().Get<ReviewPromptLayout>();
}

void OpenNow() {
    const engine::Template& popup = TheLayout().popup;
    if (!popup.IsSet()) {
        engine::Log::Info("Review prompt: there is no review popup in the layout");
        return;
    }
    if (engine::GameObject* prompt = Screens::Current().OpenPopup(popup))
        prompt->AddComponent<ReviewPrompt>();
}

engine::Button* ButtonOf(engine::GameObject& prompt, const char* child) {
    engine::GameObject* object = prompt.FindChild(child);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void ReviewPrompt::SetTemplate(engine::Template popup) {
    TheLayout().popup = std::move(popup);
}

void ReviewPrompt::Open() {
    Screens::Current().OpenWhenFree(nullptr, OpenNow);
}

// The popup's own handler closes the prompt; these only tell the log what the player chose.
void ReviewPrompt::Awake() {
    if (engine::Button* rate = ButtonOf(gameObject(), "Button1"))
        rate->onClick.Add({this, &ReviewPrompt::Rate});
    if (engine::Button* notNow = ButtonOf(gameObject(), "Button2"))
        notNow->onClick.Add({this, &ReviewPrompt::NotNow});
}

void ReviewPrompt::Rate() {
    engine::Log::Info("Review prompt: the player chose to rate the game");
}

void ReviewPrompt::NotNow() {
    engine::Log::Info("Review prompt: the player chose not now");
}
