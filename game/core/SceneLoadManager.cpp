#include "game/core/SceneLoadManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/Delays.h"
#include "game/core/GameContext.h"
#include "game/core/SingleInstance.h"

namespace {
// The curtain across the reload it covers: raised for a scene change and not yet lowered, and the picture it
// shows. Kept for the run, since the scene that raised it is gone when the next one looks.
struct Curtain {
    bool sceneChanged = false;
    std::int32_t loadImage = 0;
};

Curtain& TheCurtain() {
    return GameContext::Current().Get<Curtain>();
}
}  // namespace

SceneLoadManager* SceneLoadManager::instance() {
    return InstanceSlot<SceneLoadManager>();
}

bool SceneLoadManager::changed() {
    return TheCurtain().sceneChanged;
}

std::int32_t SceneLoadManager::loadImage() {
    return TheCurtain().loadImage;
}

// The curtain is up from the new scene's creation: the engine draws the new scene once before its first
// frame's Start calls, and that drawing shows it before any part has read the save (every coin at 0).
void SceneLoadManager::Awake() {
    TakeInstance(InstanceSlot<SceneLoadManager>(), *this);
    if (!changed() || !image) return;
    ShowPicture(loadImage());
    image->transform().SetLocalScale({1, 1, 1});
}

void SceneLoadManager::OnDestroy() {
    ReleaseInstance(InstanceSlot<SceneLoadManager>(), *this);
}

void SceneLoadManager::StartLoadScene(std::int32_t sprite) {
    Curtain& state = TheCurtain();
    state.loadImage = sprite;
    state.sceneChanged = true;
    leaving = true;
    if (!image) {
        LoadScene();
        return;
    }
    ShowPicture(sprite);
    engine::GameObject& curtain = image->gameObject();
    curtain.transform().SetLocalScale({0, 0, 0});
    engine::Tween::Scale(curtain, {1, 1, 1}, growSeconds, engine::Ease::InOutCubic).OnComplete([this] {
        LoadScene();
    });
}

void SceneLoadManager::LoadScene() {
    engine::Engine::Current().LoadScene(sceneName);
}

// The first start of the game has no curtain up, and shows none.
void SceneLoadManager::Start() {
    if (!changed() || !image) return;
    Extensions::Extension::DelaySecond(*this, holdSeconds, [this] { Close(); });
}

void SceneLoadManager::Close() {
    Curtain& state = TheCurtain();
    const bool raised = state.sceneChanged;
    state.sceneChanged = false;
    if (!raised || !image) return;
    engine::GameObject& curtain = image->gameObject();
    engine::Tween::Scale(curtain, {0, 0, 0}, shrinkSeconds, engine::Ease::InQuart).OnComplete([&curtain] {
        curtain.SetActive(false);
    });
}

// A picture index the designer did not fill keeps the curtain's own picture.
void SceneLoadManager::ShowPicture(std::int32_t index) {
    if (index >= 0 && index < static_cast<std::int32_t>(loadImages.size()))
        image->spriteName = loadImages[index];
    image->gameObject().SetActive(true);
}
