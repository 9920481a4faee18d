#include "game/crops/CoinPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/core/GameManager.h"
#include "game/crops/DropData.h"
#include "game/economy/Coin.h"
#include "game/economy/NumberFormat.h"

using engine::Vector3;

namespace {

// Sale texts stay readable on the field: never past its right edge or above its top.
Vector3 ClampToField(Vector3 position) {
    return {std::clamp(position.x, -6.9f, 7.5f), std::clamp(position.y, -50.0f, 13.0f), position.z};
}

}  // namespace

CoinPopup* CoinPopup::Instantiate() {
    GameManager* manager = GameManager::instance();
    if (!manager || !manager->coinPopupTemplate.IsSet() || !manager->effectParent) return nullptr;
    return manager->coinPopupTemplate.Instantiate(*manager->effectParent).GetComponent<CoinPopup>();
}

CoinPopup* CoinPopup::Create(DropData& data, Vector3 position, bool isGiant) {
    CoinPopup* popup = Instantiate();
    if (popup) popup->Setup(data, position, isGiant);
    return popup;
}

CoinPopup* CoinPopup::Create(const std::string& text, CoinType type, Vector3 position, bool isGiant) {
    CoinPopup* popup = Instantiate();
    if (popup) popup->Setup(text, type, position, isGiant);
    return popup;
}

void CoinPopup::Awake() {
    textMesh = GetComponent<engine::TextMesh>();
    if (textMesh) textColor = textMesh->color;
    if (engine::GameObject* child = gameObject().FindChild("Icon"))
        icon = child->GetComponent<engine::SpriteRenderer>();
    if (icon) iconColor = icon->color;
    if (engine::Random::Shared().Value() <= 0.5f) moveXSpeed = -moveXSpeed;
    scaleSpeed /= 1000;
}

void CoinPopup::Setup(DropData& data, Vector3 position, bool isGiant) {
    const engine::BigInteger amount = isGiant ? data.GiantPrice() : data.Price();
    Setup(Extensions::IdleExtension::HumanReadableString(amount, false), data.coinType, position, isGiant);
}

void CoinPopup::Setup(const std::string& text, CoinType type, Vector3 position, bool isGiant) {
    if (textMesh) textMesh->text = "+" + text;
    GameManager* manager = GameManager::instance();
    const Coin* coin = GameManager::FindCoin(type);
    if (icon && manager && manager->sprites && coin) icon->sprite = manager->sprites->Get(coin->icon);
    transform().SetPosition(ClampToField(position));
    if (isGiant) transform().SetLocalScale(transform().localScale() * 2);
}

void CoinPopup::Update() {
    float deltaTime = engine::Time::deltaTime();
    engine::Transform& node = transform();
    node.SetLocalPosition(node.localPosition() + Vector3{moveXSpeed * deltaTime, moveYSpeed * deltaTime, 0});
    Vector3 scale = node.localScale();
    node.SetLocalScale({scale.x + scaleSpeed, scale.y + scaleSpeed, scale.z});
    disapperTime -= deltaTime;
    if (disapperTime >= 0) return;
    textColor.a -= disapperSpeed * deltaTime;
    iconColor.a -= disapperSpeed * deltaTime;
    if (textMesh) textMesh->color = textColor;
    if (icon) icon->color = iconColor;
    if (textColor.a < 0) engine::Destroy(gameObject());
}
