#include "game/scene/InterfaceComponents.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/BigInteger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/Catalogue.h"
#include "game/core/CatalogueActions.h"
#include "game/core/CatalogueFields.h"
#include "game/core/RunRecords.h"
#include "game/core/SceneLoadManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/AscensionManager.h"
#include "game/progress/OfflineManager.h"
#include "game/settings/Settings.h"
#include "game/ui/AchievementClaimAll.h"
#include "game/ui/AchievementCreator.h"
#include "game/ui/AchievementSlot.h"
#include "game/ui/AscendButton.h"
#include "game/ui/AutomationMark.h"
#include "game/ui/BuyAmountButton.h"
#include "game/ui/CoinBar.h"
#include "game/ui/CoinDisplay.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/DailyPopupWindow.h"
#include "game/ui/FieldHint.h"
#include "game/ui/FitHeight.h"
#include "game/ui/NextGoal.h"
#include "game/ui/Notice.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/PriceAdTimeDisplay.h"
#include "game/ui/PurchaceButton.h"
#include "game/ui/RiseText.h"
#include "game/ui/SafeAreaAdjuster.h"
#include "game/ui/SaveTransferButton.h"
#include "game/ui/SaveTransferPanel.h"
#include "game/ui/SettingRow.h"
#include "game/ui/SettingsButton.h"
#include "game/ui/ShopUI.h"
#include "game/ui/Slot.h"
#include "game/ui/SlotSwitcher.h"
#include "game/ui/StartOverButton.h"
#include "game/ui/StatisticsButton.h"
#include "game/ui/StatisticsWindow.h"
#include "game/ui/Tab.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;

// Each of these pairs the words used in messages with the two conversions, from name to value and
// back. They have static storage, which NameField relies on because its readers keep a reference
// to them.
constexpr EnumNames<CoinType> coinTypes{"coin type", ParseCoinType, CoinTypeName};
constexpr EnumNames<AscensionType> ascensionTypes{"ascension type", ParseAscensionType, AscensionTypeName};
constexpr EnumNames<AdType> adTypes{"ad type", ParseAdType, AdTypeName};
// As the default bounds of IntegerField these admit every 32-bit value, so a field without bounds
// of its own is limited only by its type.
constexpr std::int32_t anyLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t anyHighest = std::numeric_limits<std::int32_t>::max();

// A value applied to a component of type T.
template <typename T, typename Function>
LayoutComponent::Apply On(Function function) {
    // The cast is unchecked, so the closure must be run only on a component that really is a T.
    // The table keeps this by listing, beside each `add`, fields whose members belong to the type
    // it creates.
    return [function](engine::Component& component, const BuildScope& scope) {
        function(static_cast<T&>(component), scope);
    };
}

// Gives AddComponent<T> the plain function signature that ComponentType::add stores, so that the
// table can hold one pointer for each type.
template <typename T>
engine::Component& Add(GameObject& object) {
    return object.AddComponent<T>();
}

// Two tests in turn: the text must name a coin type, and the catalogue must have a coin of it,
// since a type can exist in the program without being in the catalogue. CoinField depends on the
// second test, as its later lookup would otherwise give a null pointer.
std::optional<CoinType> ReadCatalogueCoin(const Json& value, const std::string& path,
                                          LayoutReading& reading) {
    auto type = ReadName(value, path, reading.problems, coinTypes);
    if (!type) return std::nullopt;
    if (!reading.names.HasCoin(*type)) {
        reading.problems.push_back({path, "the catalogue has no coin " + std::string(CoinTypeName(*type))});
        return std::nullopt;
    }
    return type;
}

// An empty path is refused here so that it never reaches the lookups. The callers stop on nullopt
// and then record neither a reference nor a link.
std::optional<std::string> ReadPath(const Json& value, const std::string& path, Problems& problems) {
    auto text = ReadText(value, path, problems);
    if (!text) return std::nullopt;
    if (text->empty()) {
        problems.push_back({path, "must name an object (leave the field out for none)"});
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ReadSettingKey(const Json& value, const std::string& path, Problems& problems) {
    auto text = ReadText(value, path, problems);
    if (!text) return std::nullopt;
    if (!Settings::IsKey(*text)) {
        problems.push_back({path, "must be one of " + Settings::KeyList()});
        return std::nullopt;
    }
    return text;
}

// A field of a plain value, read by `read` (ReadText, ReadInt64, ReadBoolean, ReadFloat).
template <typename T, typename V, typename Reader>
ComponentField ValueField(std::string_view name, V T::*member, Reader read) {
    // The reader keeps only the pointer to member and the `read` function; which object to write
    // to is not known until the closure runs.
    return {name, [member, read](const Json& value, const std::string& path, LayoutReading& reading,
                                 LayoutComponent& component) {
                auto got = read(value, path, reading.problems);
                if (!got) return;
                // The value is converted and copied into the closure now, so that building does
                // not need the JSON any more.
                component.values.push_back(On<T>([member, v = static_cast<V>(*got)](
                                                     T& target, const BuildScope&) { target.*member = v; }));
            }};
}

template <typename T>
ComponentField TextField(std::string_view name, std::string T::*member) {
    return ValueField(name, member, ReadText);
}

// Checks one text of a list, reporting at its path what is wrong with it; the text is kept either way.
using TextCheck = void (*)(const std::string& text, const std::string& path, LayoutReading& reading);

// The default check of TextListField; it accepts everything, so the reader can call `check`
// without testing for null.
void AnyText(const std::string&, const std::string&, LayoutReading&) {}

template <typename T>
ComponentField TextListField(std::string_view name, std::vector<std::string> T::*member,
                             TextCheck check = &AnyText) {
    return {
        name, [member, check](const Json& value, const std::string& path, LayoutReading& reading,
                              LayoutComponent& component) {
            std::vector<std::string> texts;
            // An item that is not text is left out and the others keep their order, so one bad
            // entry does not discard the list.
            ReadList(value, path, reading.problems, [&](const Json& item, const std::string& itemPath) {
                auto text = ReadText(item, itemPath, reading.problems);
                if (!text) return;
                check(*text, itemPath, reading);
                texts.push_back(*text);
            });
            // Stored even when items were left out or the list came out empty, so a field that is
            // present replaces the member's former content. The list is moved into the closure but
            // copied out of it, which lets the same closure be applied to more than one object.
            component.values.push_back(On<T>([member, texts = std::move(texts)](
                                                 T& target, const BuildScope&) { target.*member = texts; }));
        }};
}

template <typename T>
ComponentField FloatField(std::string_view name, float T::*member) {
    return ValueField(name, member, ReadFloat);
}

template <typename T>
ComponentField IntegerField(std::string_view name, std::int32_t T::*member, std::int32_t lowest = anyLowest,
                            std::int32_t highest = anyHighest) {
    return {name, [member, lowest, highest](const Json& value, const std::string& path,
                                            LayoutReading& reading, LayoutComponent& component) {
                auto number = ReadInt32(value, path, reading.problems);
                if (!number) return;
                // Both bounds are allowed values. With the bounds 0 and 5 of CoinStoreTab's
                // "number", 0 and 5 pass, while -1 and 6 are reported and leave the member alone.
                if (*number < lowest || *number > highest) {
                    reading.problems.push_back(
                        {path, "must be from " + std::to_string(lowest) + " to " + std::to_string(highest)});
                    return;
                }
                component.values.push_back(On<T>(
                    [member, number = *number](T& target, const BuildScope&) { target.*member = number; }));
            }};
}

template <typename T>
ComponentField Integer64Field(std::string_view name, std::int64_t T::*member) {
    return ValueField(name, member, ReadInt64);
}

template <typename T>
ComponentField BooleanField(std::string_view name, bool T::*member) {
    return ValueField(name, member, ReadBoolean);
}

// `names` is captured by reference and used whenever the reader runs, so it must live as long as
// the field table: pass a namespace constant such as adTypes, not a temporary.
template <typename T, typename Enum>
ComponentField NameField(std::string_view name, Enum T::*member, const EnumNames<Enum>& names) {
    return {name, [member, &names](const Json& value, const std::string& path, LayoutReading& reading,
                                   LayoutComponent& component) {
                auto parsed = ReadName(value, path, reading.problems, names);
                if (!parsed) return;
                component.values.push_back(On<T>(
                    [member, parsed = *parsed](T& target, const BuildScope&) { target.*member = parsed; }));
            }};
}

template <typename T>
ComponentField CoinTypeField(std::string_view name, CoinType T::*member) {
    // Stores the coin type itself, which is complete once read; CoinField is the variant for
    // members that point to the coin.
    return {name, [member](const Json& value, const std::string& path, LayoutReading& reading,
                           LayoutComponent& component) {
                auto type = ReadCatalogueCoin(value, path, reading);
                if (!type) return;
                component.values.push_back(
                    On<T>([member, type = *type](T& target, const BuildScope&) { target.*member = type; }));
            }};
}

// The run's currency, by its coin type's name.
template <typename T>
ComponentField CoinField(std::string_view name, Coin* T::*member) {
    return {name, [member](const Json& value, const std::string& path, LayoutReading& reading,
                           LayoutComponent& component) {
                auto type = ReadCatalogueCoin(value, path, reading);
                if (!type) return;
                component.values.push_back(On<T>([member, type = *type](T& target, const BuildScope&) {
                    target.*member = RunRecords::Current().FindCoin(type);
                }));
            }};
}

// An object named by its path; with `carries`, the object must carry that component.
template <typename T>
ComponentField ObjectField(std::string_view name, GameObject* T::*member, std::string_view carries = {}) {
    return {name, [member, carries](const Json& value, const std::string& path, LayoutReading& reading,
                                    LayoutComponent& component) {
                auto objectPath = ReadPath(value, path, reading.problems);
                if (!objectPath) return;
                // Recorded with the path of the JSON field, so that CheckReference can report a
                // missing object or component at the place where it was written.
                component.references.push_back({path, *objectPath, carries});
                // Goes to `links` and not to `values`, because Find can only give an object that
                // already exists, and the path may name one built after this component.
                component.links.push_back(
                    On<T>([member, objectPath = *objectPath](T& target, const BuildScope& scope) {
                        target.*member = scope.Find(objectPath);
                    }));
            }};
}

// A component of the object named by its path.
template <typename T, typename Part>
ComponentField PartField(std::string_view name, Part* T::*member, std::string_view carries) {
    // `Part` and `carries` must describe the same component: the text is what the layout check
    // looks for, the type is what GetComponent fetches, and the compiler does not compare them. A
    // field of type Tab, for instance, is declared with "Tab".
    return {name, [member, carries](const Json& value, const std::string& path, LayoutReading& reading,
                                    LayoutComponent& component) {
                auto objectPath = ReadPath(value, path, reading.problems);
                if (!objectPath) return;
                component.references.push_back({path, *objectPath, carries});
                component.links.push_back(
                    On<T>([member, objectPath = *objectPath](T& target, const BuildScope& scope) {
                        GameObject* object = scope.Find(objectPath);
                        // A missing object and an object without the component end the same way,
                        // with the member set to null.
                        target.*member = object ? object->GetComponent<Part>() : nullptr;
                    }));
            }};
}

// A template of the layout by its name; with `rootCarries`, its root must carry that component, and it must
// have the `children` that the component looks up in its copies.
template <typename T>
ComponentField TemplateField(std::string_view name, engine::Template T::*member,
                             std::string_view rootCarries = {}, std::vector<LayoutPart> children = {}) {
    // The requirements are copied into the reader, then into each recorded use, where
    // CheckTemplate compares them with the template of that name.
    return {name, [member, rootCarries, children](const Json& value, const std::string& path,
                                                  LayoutReading& reading, LayoutComponent& component) {
                auto templateName = ReadText(value, path, reading.problems);
                if (!templateName) return;
                component.templateUses.push_back({path, *templateName, rootCarries, children});
                // A template is fetched by name from the build scope and not found among scene
                // objects, so this can be a plain value and need not wait as a link.
                component.values.push_back(
                    On<T>([member, templateName = *templateName](T& target, const BuildScope& scope) {
                        target.*member = scope.templates(templateName);
                    }));
            }};
}

// An event the component fires itself, not a button: it has no object to run component actions on.
template <typename T>
ComponentField ActionsField(std::string_view name, ActionList T::*member) {
    return {
        name, [member](const Json& value, const std::string& path, LayoutReading& reading,
                       LayoutComponent& component) {
            ActionList calls = ReadActionList(value, path, reading.problems);
            // The list is copied here before the next statement moves it into the closure. In the
            // opposite order the layout check would be given a moved-from list and could miss its
            // calls.
            component.actions.push_back({path, calls});
            component.values.push_back(On<T>([member, calls = std::move(calls)](
                                                 T& target, const BuildScope&) { target.*member = calls; }));
        }};
}

// A flag threshold, {"id": "Carrot", "score": "10", "type": "Achieved"}.
template <typename T>
ComponentField FlagCountField(std::string_view name, FlagCount T::*member) {
    return {name, [member](const Json& value, const std::string& path, LayoutReading& reading,
                           LayoutComponent& component) {
                FlagThreshold threshold;
                FieldReader fields(reading.problems);
                // The fields are registered first and filled when Read runs. "type" is not among
                // the required ones, so a threshold without it keeps the default of FlagThreshold.
                fields.Text("id", threshold.id);
                fields.Text("score", threshold.score);
                fields.Name("type", threshold.type, ascensionTypes);
                fields.Require({"id", "score"});
                const bool read = fields.Read(value, path, [&] {
                    // Skips the number test when "score" already has a problem, so that one bad
                    // value is not reported twice. The score stays text; the parsed number is used
                    // only to test it and is then dropped.
                    if (fields.Reported("score") || engine::BigInteger::Parse(threshold.score)) return;
                    reading.problems.push_back({FieldPath(path, "score"), "must be a decimal integer"});
                });
                if (!read) return;
                component.values.push_back(On<T>([member, threshold](T& target, const BuildScope&) {
                    // Copied member by member because the threshold that is read and the flag of
                    // the component are different types.
                    FlagCount& flag = target.*member;
                    flag.id = threshold.id;
                    flag.score = threshold.score;
                    flag.type = threshold.type;
                }));
            }};
}

// A coin tab's id names a crop, an upgrade group or a store of the catalogue.
void CheckTabId(const std::string& id, const std::string& path, LayoutReading& reading) {
    if (reading.names.IsTabId(id)) return;
    reading.problems.push_back({path, "\"" + id + "\" is no crop, upgrade group or store of the catalogue"});
}

template <typename T>
ComponentField UnlockFlagField(std::string_view name, std::string T::*member) {
    // Unlike the ids of a text list, an unknown flag is not kept: the problem is reported and the
    // member stays as it was.
    return {name, [member](const Json& value, const std::string& path, LayoutReading& reading,
                           LayoutComponent& component) {
                auto id = ReadText(value, path, reading.problems);
                if (!id) return;
                if (!reading.names.IsUnlockFlag(*id)) {
                    reading.problems.push_back(
                        {path, "\"" + *id + "\" is no crop, store or coin total (\"RedTotalAmount\") flag"});
                    return;
                }
                component.values.push_back(
                    On<T>([member, id = *id](T& target, const BuildScope&) { target.*member = id; }));
            }};
}

// What the components write into their popups' copies: the reward line of an ascension, the price and goods
// of a purchase and its notice, and the earnings and times of an absence.
const std::vector<LayoutPart> ascensionPopupParts = {
    {"Button1", "Button"}, {"Button2", "Button"}, {"Text3", "Text"}};
const std::vector<LayoutPart> purchaseConfirmParts = {
    {"Button1", "Button"}, {"Button2", "Button"}, {"MainText", "Text"}, {"Text3", "Text"}};
const std::vector<LayoutPart> messagePopupParts = {
    {"Button1", "Button"}, {"Button2", "Button"}, {"MainText", "Text"}};
const std::vector<LayoutPart> statisticsPopupParts = {{"Button1", "Button"}, {"Button2", "Button"}};
// The names are paths below the root of the popup template, each with the component needed there;
// CheckTemplate reports every one that is missing.
const std::vector<LayoutPart> rewardPopupParts = {
    {"Button1", "Button"}, {"Button2", "Button"}, {"RewardText", "Text"}, {"TimeText", "Text"}};

const std::vector<ComponentType>& ComponentTypes() {
    static const std::vector<ComponentType> types = {
        {"Canvas", &Add<engine::Canvas>, {IntegerField("sortingOrder", &engine::Canvas::sortingOrder)}},
        {"SafeAreaAdjuster", &Add<SafeAreaAdjuster>, {}},
        {"FitHeight",
         &Add<FitHeight>,
         {ObjectField("room", &FitHeight::room), FloatField("reserve", &FitHeight::reserve)}},
        {"SaveTransferButton", &Add<SaveTransferButton>, {}},
        {"BuyAmountButton",
         &Add<BuyAmountButton>,
         {IntegerField("amount", &BuyAmountButton::amount, 0, 1000)}},
        {"SettingsButton",
         &Add<SettingsButton>,
         {TemplateField("popup", &SettingsButton::popup, "PopupWindow", messagePopupParts)}},
        {"SettingRow", &Add<SettingRow>, {ValueField("key", &SettingRow::key, ReadSettingKey)}},
        {"SaveTransferPanel",
         &Add<SaveTransferPanel>,
         {TemplateField("messagePopup", &SaveTransferPanel::messagePopup, "PopupWindow", messagePopupParts),
          TemplateField("importConfirm", &SaveTransferPanel::importConfirm, "PopupWindow",
                        messagePopupParts)}},
        {"StartOverButton",
         &Add<StartOverButton>,
         {TemplateField("messagePopup", &StartOverButton::messagePopup, "PopupWindow", messagePopupParts),
          TemplateField("confirm", &StartOverButton::confirm, "PopupWindow", messagePopupParts)}},
        {"StatisticsButton",
         &Add<StatisticsButton>,
         {TemplateField("popup", &StatisticsButton::popup, "StatisticsWindow", statisticsPopupParts)}},
        {"StatisticsWindow",
         &Add<StatisticsWindow>,
         {PartField("names", &StatisticsWindow::names, "Text"),
          PartField("run", &StatisticsWindow::run, "Text"), PartField("all", &StatisticsWindow::all, "Text"),
          PartField("absence", &StatisticsWindow::absence, "Text"),
          PartField("ascensions", &StatisticsWindow::ascensions, "Text")}},
        {"VerticalLayoutGroup",
         &Add<engine::VerticalLayoutGroup>,
         {FloatField("spacing", &engine::VerticalLayoutGroup::spacing),
          FloatField("paddingTop", &engine::VerticalLayoutGroup::paddingTop),
          FloatField("paddingLeft", &engine::VerticalLayoutGroup::paddingLeft),
          FloatField("paddingRight", &engine::VerticalLayoutGroup::paddingRight)}},
        {"UIManager",
         &Add<UIManager>,
         {ObjectField("storePanel", &UIManager::storePanel), TextField("done", &UIManager::done),
          TextField("purchace", &UIManager::purchace), TextField("earn", &UIManager::earn),
          TextField("switch", &UIManager::_switch), ObjectField("dailyButton", &UIManager::dailyButton),
          FlagCountField("dailyUnlockFlag", &UIManager::dailyUnlockFlag)}},
        {"CoinBar",
         &Add<CoinBar>,
         {FloatField("padding", &CoinBar::padding), FloatField("spacing", &CoinBar::spacing),
          FloatField("rowHeight", &CoinBar::rowHeight),
          FloatField("stackedRowHeight", &CoinBar::stackedRowHeight),
          IntegerField("maxRows", &CoinBar::maxRows, 1),
          IntegerField("minColumns", &CoinBar::minColumns, 1)}},
        {"CoinDisplay",
         &Add<CoinDisplay>,
         {CoinTypeField("coinType", &CoinDisplay::type),
          BooleanField("displayIcon", &CoinDisplay::displayIcon),
          BooleanField("defaultEnable", &CoinDisplay::defaultEnable)}},
        {"RiseText",
         &Add<RiseText>,
         {CoinTypeField("coinType", &RiseText::type), PartField("text", &RiseText::text, "Text")}},
        {"PurchaceButton",
         &Add<PurchaceButton>,
         {Integer64Field("cost", &PurchaceButton::cost), CoinTypeField("coinType", &PurchaceButton::type),
          ActionsField("reward", &PurchaceButton::reward),
          TemplateField("confirmPopup", &PurchaceButton::confirmPopup, "PopupWindow", purchaseConfirmParts),
          TemplateField("noticePopup", &PurchaceButton::noticePopup, "PopupWindow", messagePopupParts),
          PartField("title", &PurchaceButton::title, "Text"),
          TextField("paidLabel", &PurchaceButton::paidLabel)}},
        {"Tab",
         &Add<Tab>,
         {ObjectField("shopType", &Tab::shopType), UnlockFlagField("unlockFlagID", &Tab::unlockFlagID),
          IntegerField("unlockFlagScore", &Tab::unlockFlagScore, 0),
          BooleanField("isMaintainUnlock", &Tab::isMaintainUnlock),
          TextField("lockedNotice", &Tab::lockedNotice)}},
        {"Notice", &Add<Notice>, {FloatField("seconds", &Notice::seconds)}},
        {"NextGoal", &Add<NextGoal>, {}},
        {"FieldHint", &Add<FieldHint>, {}},
        {"AscendButton",
         &Add<AscendButton>,
         {UnlockFlagField("unlockFlagID", &AscendButton::unlockFlagID),
          TextField("lockedNotice", &AscendButton::lockedNotice),
          ActionsField("ascend", &AscendButton::ascend)}},
        {"ShopUI",
         &Add<ShopUI>,
         {ObjectField("tabParent", &ShopUI::tabParent),
          ObjectField("defaultTab", &ShopUI::defaultTab, "CoinStoreTab"),
          PartField("notification", &ShopUI::notification, "Image"),
          PartField("storeTab", &ShopUI::storeTab, "Tab"), TemplateField("sun", &ShopUI::sun),
          TemplateField("earth", &ShopUI::earth)}},
        {"CoinStoreTab",
         &Add<CoinStoreTab>,
         {IntegerField("number", &CoinStoreTab::number, 0, 5),
          TextListField("idList", &CoinStoreTab::idList, &CheckTabId), CoinField("coin", &CoinStoreTab::coin),
          ObjectField("shop", &CoinStoreTab::shop, "ShopUI")}},
        {"Slot", &Add<Slot>, {}},
        {"SlotSwitcher",
         &Add<SlotSwitcher>,
         {FlagCountField("flag", &SlotSwitcher::flag), PartField("target", &SlotSwitcher::target, "Image")}},
        {"AchievementCreator",
         &Add<AchievementCreator>,
         {TemplateField("rowTemplate", &AchievementCreator::rowTemplate, "AchievementSlot")}},
        {"AchievementSlot",
         &Add<AchievementSlot>,
         {PartField("costText", &AchievementSlot::costText, "Text")}},
        {"AchievementClaimAll",
         &Add<AchievementClaimAll>,
         {PartField("list", &AchievementClaimAll::list, "AchievementCreator")}},
        {"AchievementManager", &Add<AchievementManager>, {}},
        {"PopupWindow", &Add<PopupWindow>, {}},
        {"DailyPopupWindow",
         &Add<DailyPopupWindow>,
         {TextField("text", &DailyPopupWindow::text), TextField("text2", &DailyPopupWindow::text2),
          NameField("adType", &DailyPopupWindow::adType, adTypes)},
         "PopupWindow"},
        {"AutomationMark", &Add<AutomationMark>, {ObjectField("mark", &AutomationMark::mark)}},
        {"PriceAdTimeDisplay",
         &Add<PriceAdTimeDisplay>,
         {PartField("time", &PriceAdTimeDisplay::time, "Text"),
          ObjectField("button", &PriceAdTimeDisplay::button)}},
        {"SceneLoadManager",
         &Add<SceneLoadManager>,
         {PartField("image", &SceneLoadManager::image, "Image"),
          TextListField("loadImages", &SceneLoadManager::loadImages)}},
        {"AscensionManager",
         &Add<AscensionManager>,
         {TemplateField("sun", &AscensionManager::sun, "PopupWindow", ascensionPopupParts),
          TemplateField("earth", &AscensionManager::earth, "PopupWindow", ascensionPopupParts)}},
        {"OfflineManager",
         &Add<OfflineManager>,
         {TemplateField("rewardPopup", &OfflineManager::rewardPopup, "PopupWindow", rewardPopupParts),
          TextField("awayLabel", &OfflineManager::awayLabel),
          TextField("countedLabel", &OfflineManager::countedLabel),
          TextField("boostedLabel", &OfflineManager::boostedLabel)}},
    };
    return types;
}

}  // namespace

CatalogueNames::CatalogueNames(const Catalogue& catalogue) {
    for (const CoinDef& coin : catalogue.coins) coins.insert(coin.type);
    const GameData& data = catalogue.gameData;
    for (const DropDataDef& crop : data.dropDatas) {
        crops.insert(crop.id);
        for (const ModStoreDef* store : {&crop.dropAmountShop, &crop.dropChanceShop, &crop.priceShop})
            stores.insert(store->id);
    }
    for (const StoreDef& store : data.shops) stores.insert(store.id);
    for (const ModStoreDef& store : data.mods) stores.insert(store.id);
    for (const UpgradeDef& upgrade : data.upgrades) {
        upgradeTargets.push_back(upgrade.targetID);
        for (const ModStoreDef& store : upgrade.mods) stores.insert(store.id);
        for (const EventStoreDef& store : upgrade.events) stores.insert(store.id);
    }
}

// The shop takes an id with "Upgrade" in it as an upgrade group before it looks for a store of that id.
bool CatalogueNames::IsTabId(std::string_view id) const {
    // Crops are tested first, so a crop whose id contains "Upgrade" is still accepted as a crop.
    if (crops.contains(id)) return true;
    if (id.find("Upgrade") != std::string_view::npos) {
        // This result is final. "CarrotUpgrade" passes if some upgrade targets "Carrot"; an id
        // with "Upgrade" that contains no target is refused even if a store has exactly that id.
        return std::any_of(upgradeTargets.begin(), upgradeTargets.end(), [id](const std::string& target) {
            return id.find(target) != std::string_view::npos;
        });
    }
    return stores.contains(id);
}

bool CatalogueNames::IsUnlockFlag(std::string_view id) const {
    if (crops.contains(id) || stores.contains(id)) return true;
    constexpr std::string_view total = "TotalAmount";
    // Also guards the subtraction below, which would wrap around for an id shorter than the
    // suffix.
    if (!id.ends_with(total)) return false;
    // For "RedTotalAmount", 14 characters less the 11 of the suffix leave the first 3, "Red".
    const std::string_view name = id.substr(0, id.size() - total.size());
    auto coin = ParseCoinType(name);
    // The parsed type must turn back into exactly the same text, so a flag passes only in the
    // spelling that CoinTypeName gives. The catalogue must also have the coin.
    return coin && CoinTypeName(*coin) == name && HasCoin(*coin);
}

// Matches the exact name and ignores base types. The pointer refers to the shared table, so
// callers may keep it but must not delete it.
const ComponentType* FindComponentType(std::string_view name) {
    const auto& types = ComponentTypes();
    auto found = std::find_if(types.begin(), types.end(),
                              [name](const ComponentType& type) { return type.name == name; });
    return found == types.end() ? nullptr : &*found;
}
