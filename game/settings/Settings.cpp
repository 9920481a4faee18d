#include "game/settings/Settings.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "game/core/EnumNames.h"

namespace {

constexpr std::array<std::string_view, 2> effectsNames{"full", "reduced"};

std::string Quoted(const nlohmann::json& value) {
    return value.dump();
}

std::string NamesOf(auto names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

std::optional<std::string> ReadVolume(const nlohmann::json& value, int& volume) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 100)
        return fmt::format("must be a whole number from 0 to 100, not {}", Quoted(value));
    volume = value.get<int>();
    return std::nullopt;
}

std::optional<std::string> ReadNotation(const nlohmann::json& value, Notation& notation) {
    const std::optional<Notation> read =
        value.is_string() ? ParseNotation(value.get<std::string>()) : std::nullopt;
    if (!read) return fmt::format("must be one of {}, not {}", NamesOf(notationNames), Quoted(value));
    notation = *read;
    return std::nullopt;
}

std::optional<std::string> ReadEffects(const nlohmann::json& value, Settings::Effects& effects) {
    const std::optional<Settings::Effects> read =
        value.is_string() ? ParseEnumName<Settings::Effects>(effectsNames, value.get<std::string>())
                          : std::nullopt;
    if (!read) return fmt::format("must be one of {}, not {}", NamesOf(effectsNames), Quoted(value));
    effects = *read;
    return std::nullopt;
}

std::optional<std::string> ReadSwitch(const nlohmann::json& value, bool& on) {
    if (value != "on" && value != "off") return fmt::format("must be on or off, not {}", Quoted(value));
    on = value == "on";
    return std::nullopt;
}

// The next of `count` values round the cycle, either way.
int Cycled(int index, int direction, int count) {
    return ((index + direction) % count + count) % count;
}

int Stepped(int volume, int direction) {
    return std::clamp(volume + direction * Settings::volumeStep, 0, 100);
}

}  // namespace

std::string_view EffectsName(Settings::Effects effects) {
    return EnumName(effectsNames, static_cast<std::int32_t>(effects));
}

bool Settings::IsKey(std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Settings::KeyList() {
    return NamesOf(keys);
}

std::optional<std::string> Settings::Set(std::string_view key, const nlohmann::json& value) {
    if (key == "notation") return ReadNotation(value, notation);
    if (key == "sound") return ReadVolume(value, sound);
    if (key == "music") return ReadVolume(value, music);
    if (key == "effects") return ReadEffects(value, effects);
    if (key == "confirmDiamonds") return ReadSwitch(value, confirmDiamonds);
    return fmt::format("is not a setting (the settings are {})", KeyList());
}

// A volume is a number on the command line as in the file; every other value is a name.
std::optional<std::string> Settings::SetText(std::string_view key, std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isNumber = !text.empty() && error == std::errc() && end == text.data() + text.size();
    if ((key == "sound" || key == "music") && isNumber) return Set(key, nlohmann::json(number));
    return Set(key, nlohmann::json(std::string(text)));
}

nlohmann::ordered_json Settings::ToJson() const {
    return {{"notation", std::string(NotationName(notation))},
            {"sound", sound},
            {"music", music},
            {"effects", std::string(EffectsName(effects))},
            {"confirmDiamonds", confirmDiamonds ? "on" : "off"}};
}

void Settings::Step(std::string_view key, int direction) {
    if (key == "notation")
        notation = static_cast<Notation>(
            Cycled(static_cast<int>(notation), direction, static_cast<int>(notationNames.size())));
    if (key == "sound") sound = Stepped(sound, direction);
    if (key == "music") music = Stepped(music, direction);
    if (key == "effects")
        effects = static_cast<Effects>(
            Cycled(static_cast<int>(effects), direction, static_cast<int>(effectsNames.size())));
    if (key == "confirmDiamonds") confirmDiamonds = !confirmDiamonds;
}

std::string Settings::Shown(std::string_view key) const {
    const nlohmann::ordered_json all = ToJson();
    const auto value = all.find(key);
    if (value == all.end()) return {};
    if (!value->is_number()) return value->get<std::string>();
    return *value == 0 ? std::string("off") : fmt::format("{}%", value->get<int>());
}
