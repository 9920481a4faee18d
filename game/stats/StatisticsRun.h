#pragma once

#include <filesystem>

#include "game/core/GameContext.h"
#include "game/progress/AscensionType.h"
#include "game/stats/StatisticsFile.h"

namespace engine {
class BigInteger;
}  // namespace engine

// The statistics of the run of the program, read from stats.json at the start and written beside the save
// at each of its saves. The game's moments that count reach it here; the game scene's keeper adds the time
// played and writes it. Main loop only.
class StatisticsRun {
public:
    static StatisticsRun& Current() { return GameContext::Current().Get<StatisticsRun>(); }
    static const Statistics& Now() { return Current().file.statistics; }

    // Reads stats.json in `folder`; its warnings go to the log.
    void Start(const std::filesystem::path& folder);
    // The save read holds a game: a file that was missing means statistics not kept before, said once.
    void SaveLoaded();
    // A new game counts from zero, everything known.
    void NewGame();
    // An imported save's past is not known: everything is unknown again, counted anew from now.
    void Imported();

    void AddPlayed(double seconds) { file.statistics.AddPlayed(seconds); }
    void CountGiantSold() { file.statistics.CountGiantSold(); }
    void CountAbsencePaid(double seconds) { file.statistics.CountAbsencePaid(seconds); }
    void CountAscension(AscensionType layer, const engine::BigInteger& reward);

    // Writes stats.json into the save's folder.
    void Write(const std::filesystem::path& folder);
    int FilesWritten() const { return filesWritten; }  // for the page, which stores the folder after each

private:
    StatisticsFile file;
    std::filesystem::path readFrom;  // the folder read at the start
    int filesWritten = 0;
};
