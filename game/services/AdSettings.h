#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/SimulatedAdNetwork.h"
#include "game/core/CatalogueLoader.h"
#include "game/services/AdType.h"

// The ad settings file (data/ads.json, described in data/README.md): the ad manager's designer fields (the
// test switch and the unit of each kind of ad) and the simulated network's console (each unit's reward and
// timings). Checked like the catalogue: every problem is listed with its path.
struct AdSettings {
    // The ad service's published test unit, which every kind uses in test mode.
    static constexpr std::string_view testUnitId = "ca-app-pub-3940256099942544/1712485313";

    bool onTest = false;
    std::map<AdType, std::string> unitIds;  // Daily, Diamond, IdleReward and Price, each
    std::map<std::string, engine::SimulatedAdNetwork::Unit, std::less<>> units;  // by unit id
};

struct AdSettingsLoad {
    std::optional<AdSettings> settings;      // none when there are problems or no file
    std::vector<CatalogueProblem> problems;  // in file order
    bool fileMissing = false;
    std::string openProblem;
};

AdSettingsLoad LoadAdSettings(const std::filesystem::path& file);
AdSettingsLoad ParseAdSettings(std::string_view text);
