#include "game/stats/StatisticsRun.h"

#include "engine/services/Log.h"

void StatisticsRun::Start(const std::filesystem::path& folder) {
    readFrom = folder;
    file = StatisticsFile::Read(folder);
    for (const std::string& warning : file.warnings) engine::Log::Warning(warning);
}

void StatisticsRun::SaveLoaded() {
    if (!file.missing) return;
    file.missing = false;
    engine::Log::Warning((readFrom / StatisticsFile::fileName).string() +
                         " is missing beside a save with a game: the statistics before now are unknown");
}

void StatisticsRun::NewGame() {
    file.statistics = Statistics::Zero();
    file.missing = false;
}

void StatisticsRun::Imported() {
    file.statistics = {};
    file.missing = false;
}

void StatisticsRun::CountAscension(AscensionType layer, const engine::BigInteger& reward) {
    file.statistics.CountAscension(layer, reward);
}

void StatisticsRun::Write(const std::filesystem::path& folder) {
    if (file.Write(folder)) ++filesWritten;
}
