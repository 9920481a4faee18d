/*
 * Builds the prompt's canvas and wires its two buttons to methods that log the answer and destroy
 * the root. The component sits on that root, so destroying its own object closes the entire
 * prompt, and the root's name serves as the mark that one is open.
 */
#include "game/services/ReviewPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/OverlayParts.h"

namespace {

constexpr const char* promptName = "ReviewPrompt";

}  // namespace

void ReviewPrompt::Open(engine::Scene& scene) {
    const engine::GameObject* open = scene.Find(promptName);
    // A root already destroyed but still found by name does not count as open, so it cannot block
    // a new prompt.
    if (open && !open->IsDestroyed()) return;
    engine::GameObject& root = MakeOverlayCanvas(scene, promptName, sortingOrder);
    auto& prompt = root.AddComponent<ReviewPrompt>();
    // The shade spans the whole canvas, the panel only the middle 80% of its width and 20% of its
    // height.
    PlaceChild(root, "Shade", {0, 0}, {1, 1}).AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    engine::GameObject& panel = PlaceChild(root, "Panel", {0.1f, 0.4f}, {0.9f, 0.6f});
    panel.AddComponent<engine::Image>().color = {0.95f, 0.93f, 0.85f, 1};
    AddLabel(PlaceChild(panel, "Title", {0.05f, 0.55f}, {0.95f, 0.9f}), "Rate the game", 64).color = {
        0.1f, 0.1f, 0.1f, 1};
    AddTextButton(panel, "Rate", "Rate", {0.08f, 0.1f}, {0.46f, 0.4f})
        .GetComponent<engine::Button>()
        ->onClick.Add({&prompt, &ReviewPrompt::Rate});
    AddTextButton(panel, "NotNow", "Not now", {0.54f, 0.1f}, {0.92f, 0.4f})
        .GetComponent<engine::Button>()
        ->onClick.Add({&prompt, &ReviewPrompt::NotNow});
}

void ReviewPrompt::Rate() {
    engine::Log::Info("Review prompt: the player chose to rate the game");
    engine::Destroy(gameObject());
}

void ReviewPrompt::NotNow() {
    engine::Log::Info("Review prompt: the player chose not now");
    engine::Destroy(gameObject());
}
