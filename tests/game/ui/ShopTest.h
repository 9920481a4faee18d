#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "InterfaceFixtures.h"
#include "TestCatalogue.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/sound/AudioManager.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/ShopUI.h"
#include "game/ui/Slot.h"
#include "game/ui/UIManager.h"

namespace game::testing {

// The real scene with one shop screen built the way designers build it: a row of coin tabs along the bottom,
// the scrolled content that carries the shop, a badge and a level-up-all button; four row templates whose
// rows stack down from the content's top, so that each row can be clicked; and a UI manager with its labels.
// Deterministic unless a test asks for free-running workers.
class ShopTest : public ::testing::Test, protected HeadlessGame {
protected:
    explicit ShopTest(engine::Scheduler::Options scheduler = {.deterministic = true})
        : HeadlessGame(MakeTestCatalogue(), 1.0f / 60.0f, {.scheduler = scheduler}) {}

    void Frames(int count) { engine.Run(count); }
    GameManager& Manager() { return *GameManager::instance(); }

    struct TabSpec {
        CoinType coin;
        std::vector<std::string> idList;
    };

    // Adds a store of the Red coin (unless told otherwise) to the catalogue; before Start().
    StoreDef& AddStore(const std::string& id, std::int32_t maxLevel, CoinType coin = CoinType::Red) {
        StoreDef& store = catalogue->gameData.shops.emplace_back();
        store.id = id;
        store.name = id + " name";
        store.description = id + " description";
        store.icon = id + "Icon";
        store.coinType = coin;
        store.costRule = CostRule::Growing(10, 0.0f);  // 10 at every level
        store.maxLevel = maxLevel;
        return store;
    }

    void AddCoin(CoinType type) {
        CoinDef& coin = catalogue->coins.emplace_back();
        coin.type = type;
        coin.icon = "coin_" + std::string(CoinTypeName(type));
    }

    // Starts the scene and loads the save, then adds the UI manager and the row templates.
    void StartGame() {
        engine::Screen::SetSize(1080, 1920);
        Start();
        Frames(1);
        canvas = &engine.scene().CreateObject("Canvas");
        engine::AddCanvas(*canvas);
        auto& manager = engine.scene().CreateObject("UIManager").AddComponent<UIManager>();
        manager.done = "Done";
        manager.purchace = "Buy";
        manager._switch = "Switch";
        Manager().rowTemplates = {RowTemplate("Row"), RowTemplate("AmountRow"), RowTemplate("ChanceRow"),
                                  RowTemplate("PriceRow")};
    }

    // Builds the shop screen with these tabs (numbered in order; the first is the default one).
    ShopUI& BuildShop(const std::vector<TabSpec>& tabs) {
        engine::Template screen("Shop", [this, tabs](engine::GameObject& root) { BuildScreen(root, tabs); });
        screen.Instantiate(*canvas);
        return *shop;
    }

    // The shop as the screen's tab leaves it once the game has loaded, with its first rows built.
    ShopUI& OpenShop(const std::vector<TabSpec>& tabs) {
        BuildShop(tabs);
        shop->OnUpdate();
        GameManager::UIUpdate().Invoke();
        sounds().Clear();
        return *shop;
    }

    // The rows on show, in child order.
    std::vector<Slot*> Rows() const {
        std::vector<Slot*> rows;
        engine::GameObject& content = shop->gameObject();
        for (int i = 0; i < content.childCount(); ++i) {
            if (Slot* slot = content.GetChild(i).GetComponent<Slot>()) rows.push_back(slot);
        }
        return rows;
    }
    std::vector<std::string> RowIds() const {
        std::vector<std::string> ids;
        for (Slot* slot : Rows()) ids.push_back(slot->shop->def.id);
        return ids;
    }
    Slot& Row(const std::string& id) const {
        for (Slot* slot : Rows())
            if (slot->shop->def.id == id) return *slot;
        ADD_FAILURE() << "no row for " << id;
        return *Rows().front();
    }
    static engine::GameObject& ButtonOf(Slot& row) { return *row.gameObject().FindChild("Button"); }
    static engine::Text& SecondLabel(Slot& row) {
        return *row.gameObject().FindChild("Button/Text (1)")->GetComponent<engine::Text>();
    }

    CoinStoreTab& TabOf(int number) const {
        return *tabParent->GetChild(number).GetComponent<CoinStoreTab>();
    }

    engine::HeadlessAudio& sounds() {
        return static_cast<engine::HeadlessAudio&>(engine.GetSystem<engine::AudioSystem>().backend());
    }
    // The clips heard since the last Clear, by name: Tap, Refusal, Success.
    std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        for (const auto& play : sounds().plays()) clips.push_back(play.clip);
        return clips;
    }

    static Coin& CoinOf(CoinType type) { return *GameManager::FindCoin(type); }

    static constexpr int rebuildPause = 10;  // frames after a rebuild before the next one

    engine::GameObject* canvas = nullptr;
    engine::GameObject* tabParent = nullptr;
    engine::GameObject* levelUpAll = nullptr;
    engine::Image* badge = nullptr;
    ShopUI* shop = nullptr;
    // The cost texts' icons; the Earth coin's are on its first fallback.
    std::shared_ptr<engine::SpriteSheet> earthIcons =
        std::make_shared<engine::SpriteSheet>(engine::SpriteSheet{"EarthIcons", {}, {}});
    std::shared_ptr<engine::SpriteSheet> coinIcons =
        std::make_shared<engine::SpriteSheet>(engine::SpriteSheet{"CoinIcons", {}, {earthIcons}});

private:
    static engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchorMin,
                                        engine::Vector2 anchorMax) {
        return game::testing::Place(object, anchorMin, anchorMax);
    }

    static engine::Text& AddText(engine::GameObject& parent, const char* name) {
        engine::GameObject& object = parent.scene().CreateObject(name, &parent);
        Place(object, {0, 0}, {1, 1});
        auto& text = object.AddComponent<engine::Text>();
        text.raycastTarget = false;
        return text;
    }

    // A row 80 units high, stacked under the rows already in the content (those leaving too).
    engine::Template RowTemplate(const std::string& name) {
        return engine::Template(name, [this](engine::GameObject& root) {
            const int index = root.parent()->childCount() - 1;
            auto& rect = Place(root, {0, 1}, {1, 1});
            rect.SetOffsetMin({0, -85.0f * static_cast<float>(index) - 80});
            rect.SetOffsetMax({0, -85.0f * static_cast<float>(index)});
            auto& slot = root.AddComponent<Slot>();
            engine::Scene& scene = root.scene();
            engine::GameObject& icon = scene.CreateObject("Icon", &root);
            Place(icon, {0, 0}, {0.1f, 1});
            icon.AddComponent<engine::Image>().raycastTarget = false;
            AddText(root, "Title");
            AddText(root, "Description");
            engine::GameObject& button = scene.CreateObject("Button", &root);
            Place(button, {0.7f, 0}, {1, 1});
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>().onClick.Add({&slot, &Slot::LevelUp});
            AddText(button, "Cost").spriteSheet = coinIcons;
            AddText(button, "Text");
            AddText(button, "Text (1)");
        });
    }

    void BuildScreen(engine::GameObject& root, const std::vector<TabSpec>& tabs) {
        engine::Scene& scene = root.scene();
        Place(root, {0, 0}, {1, 1});
        engine::GameObject& scroll = scene.CreateObject("Scroll", &root);
        Place(scroll, {0, 0.1f}, {1, 1});
        engine::GameObject& content = scene.CreateObject("CoinShop", &scroll);
        Place(content, {0, 0}, {1, 1});
        shop = &content.AddComponent<ShopUI>();

        tabParent = &scene.CreateObject("Tabs", &root);
        Place(*tabParent, {0, 0}, {1, 0.05f});
        for (std::size_t i = 0; i < tabs.size(); ++i)
            AddTab(*tabParent, static_cast<int>(i), tabs[i], content);
        shop->tabParent = tabParent;
        shop->defaultTab = &tabParent->GetChild(0);

        engine::GameObject& badgeObject = scene.CreateObject("Badge", &root);
        Place(badgeObject, {0.9f, 0.95f}, {1, 1});
        badge = &badgeObject.AddComponent<engine::Image>();
        badge->raycastTarget = false;
        shop->notification = badge;

        levelUpAll = &scene.CreateObject("LevelUpAll", &root);
        Place(*levelUpAll, {0.85f, 0}, {1, 0.05f});
        levelUpAll->AddComponent<engine::Image>();
        levelUpAll->AddComponent<engine::Button>().onClick.Add({shop, &ShopUI::LevelUpAll});
    }

    static void AddTab(engine::GameObject& parent, int number, const TabSpec& spec,
                       engine::GameObject& shop) {
        engine::Scene& scene = parent.scene();
        engine::GameObject& object =
            scene.CreateObject(std::string(CoinTypeName(spec.coin)) + "Tab", &parent);
        const float left = 0.13f * static_cast<float>(number);
        Place(object, {left, 0}, {left + 0.12f, 1});
        object.AddComponent<engine::Image>();
        engine::GameObject& icon = scene.CreateObject("Icon", &object);
        Place(icon, {0.2f, 0.2f}, {0.8f, 0.8f});
        icon.AddComponent<engine::Image>();
        auto& tab = object.AddComponent<CoinStoreTab>();
        tab.number = number;
        tab.idList = spec.idList;
        tab.coin = GameManager::FindCoin(spec.coin);
        tab.shop = &shop;
        object.AddComponent<engine::Button>().onClick.Add({&tab, &CoinStoreTab::SwitchStore});
    }
};

}  // namespace game::testing
