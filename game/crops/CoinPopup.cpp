#include "game/crops/CoinPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/Registries.h"
#include "game/crops/CropField.h"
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
    CropField* field = CropField::Current();
    engine::GameObject* object = field ? field->NewSaleTextObject() : nullptr;
    return object ? object->GetComponent<CoinPopup>() : nullptr;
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
    Setup(Extensions::IdleExtension::HumanReadableString(amount, false), data.def.coinType, position,
          isGiant);
}

void CoinPopup::Setup(const std::string& text, CoinType type, Vector3 position, bool isGiant) {
    if (textMesh) textMesh->text = "+" + text;
    CropField* field = CropField::Current();
    engine::SpriteLibrary* pictures = field ? field->Pictures() : nullptr;
    const Coin* coin = Registries::Current().FindCoin(type);
    if (icon && pictures && coin) icon->sprite = pictures->Get(coin->def.icon);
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
