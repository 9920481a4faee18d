#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/economy/Notation.h"

// The player's choices that the save's format has no field for. Each has a key, the same in settings.json,
// in --settings and in the report, and a value written as a text ("short", "reduced", "off") or, for the
// volumes, a whole number.
struct Settings {
    enum class Effects { Full, Reduced };

    Notation notation = Notation::Myriad;
    int sound = 100;                  // percent of each sound effect's own volume; 0 is off
    int music = 100;                  // percent, kept for the music though the game plays none yet
    Effects effects = Effects::Full;  // reduced: only giant sales show their text
    bool confirmDiamonds = true;      // off: a diamond purchase pays at the tap, without its question

    static constexpr std::array<std::string_view, 5> keys{"notation", "sound", "music", "effects",
                                                          "confirmDiamonds"};
    static constexpr int volumeStep = 10;  // of the popup's volume buttons

    static bool IsKey(std::string_view key);
    // "notation, sound, music, effects, confirmDiamonds", for messages.
    static std::string KeyList();

    // Sets one key from its JSON value; the reason when the key is unknown or the value not one of its own,
    // and then nothing changes.
    std::optional<std::string> Set(std::string_view key, const nlohmann::json& value);
    // The same from a command line's text: "sound=40", "effects=reduced".
    std::optional<std::string> SetText(std::string_view key, std::string_view text);

    // The popup's buttons: the next (+1) or previous (-1) value of the key, the volumes in steps of
    // `volumeStep` up to their ends, the names round in a cycle. Nothing for an unknown key.
    void Step(std::string_view key, int direction);
    // The key's value as the popup shows it: "short", "40%", "off".
    std::string Shown(std::string_view key) const;

    // Every key with its value, in the order of `keys`.
    nlohmann::ordered_json ToJson() const;

    bool operator==(const Settings&) const = default;
};

std::string_view EffectsName(Settings::Effects effects);
