#include "game/crops/CoinPopup.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/Registries.h"
#include "game/crops/CropField.h"
#include "game/crops/DropData.h"
#include "game/crops/EffectsRandom.h"
#include "game/crops/SaleTextArea.h"
#include "game/economy/Coin.h"
#include "game/economy/NumberFormat.h"

using engine::Vector3;

namespace {

// Sale texts stay readable on the field: never past its right edge or above its top.
Vector3 ClampToField(Vector3 position) {
    // A point at x 9, y 20 becomes 7.5, 13; z passes through unchanged.
    return {std::clamp(position.x, -6.9f, 7.5f), std::clamp(position.y, -50.0f, 13.0f), position.z};
}

// The text's width in world units, as the backend that draws it sets it.
float WidthOf(const std::string& text, float lineHeight) {
    if (!engine::Engine::Exists()) return 0;
    return engine::Engine::Current().GetSystem<engine::DrawSystem>().builder().Measurer().Advance(text,
                                                                                                  lineHeight);
}

// How far the icon reaches left of the text's anchor, in world units; zero without one.
float IconReach(const engine::SpriteRenderer* icon) {
    if (!icon || !icon->sprite) return 0;
    const engine::Transform& node = icon->transform();
    const float halfWidth = icon->sprite->size().x / 2 * std::abs(node.lossyScale().x);
    return std::max(0.0f, -node.localPosition().x * std::abs(node.parent()->lossyScale().x) + halfWidth);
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
    if (EffectsRandom::Shared().Value() <= 0.5f) moveXSpeed = -moveXSpeed;
    scaleSpeed /= 1000;
}

void CoinPopup::Setup(DropData& data, Vector3 position, bool isGiant) {
    const engine::BigInteger amount = isGiant ? data.GiantPrice() : data.Price();
    Setup(Extensions::IdleExtension::Display(amount, false), data.def.coinType, position,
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

void CoinPopup::ShowAmount(const engine::BigInteger& amount) {
    if (!textMesh) return;
    std::string shown = Extensions::IdleExtension::Display(amount, false);
    shown.insert(shown.begin(), '+');
    textMesh->text = std::move(shown);
}

void CoinPopup::Update() {
    float deltaTime = engine::Time::deltaTime();
    engine::Transform& node = transform();
    node.SetLocalPosition(node.localPosition() + Vector3{moveXSpeed * deltaTime, moveYSpeed * deltaTime, 0});
    Vector3 scale = node.localScale();
    node.SetLocalScale({scale.x + scaleSpeed, scale.y + scaleSpeed, scale.z});
    KeepInArea();
    disapperTime -= deltaTime;
    if (disapperTime >= 0) return;
    textColor.a -= disapperSpeed * deltaTime;
    iconColor.a -= disapperSpeed * deltaTime;
    if (textMesh) textMesh->color = textColor;
    if (icon) icon->color = iconColor;
    if (textColor.a < 0) engine::Destroy(gameObject());
}

// The text's box is its line, from the icon's left edge to the text's end; a box wider than the area keeps
// its left edge inside, where the amount starts, and one taller than the area its bottom edge.
void CoinPopup::KeepInArea() {
    CropField* field = CropField::Current();
    const std::optional<SaleTextArea> area = field ? field->SaleTextBounds() : std::nullopt;
    if (!area || !textMesh) return;
    engine::Transform& node = transform();
    const float lineHeight = textMesh->characterSize * std::abs(node.lossyScale().y);
    const float left = IconReach(icon);
    const float right = WidthOf(textMesh->text, lineHeight);
    Vector3 at = node.position();
    at.x = std::max(std::min(at.x, area->right - right), area->left + left);
    at.y = std::max(std::min(at.y, area->top - lineHeight / 2), area->bottom + lineHeight / 2);
    node.SetPosition(at);
}
