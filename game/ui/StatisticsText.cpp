#include "game/ui/StatisticsText.h"

#include "game/core/DurationText.h"
#include "game/economy/NumberFormat.h"
#include "game/progress/RiseRate.h"

namespace statistics_text {

namespace {

std::string Amount(const engine::BigInteger& value) {
    return Extensions::IdleExtension::Display(value, true);
}

std::string Duration(const std::optional<double>& seconds) {
    return seconds ? LongDurationText(*seconds) : unknown;
}

std::string Count(const std::optional<std::int64_t>& count) {
    return count ? Amount(engine::BigInteger(*count)) : unknown;
}

std::string CoinName(const StatisticsSummary::CoinLine& line) {
    std::string name = "<sprite=" + std::to_string(static_cast<int>(line.type)) + ">";
    if (!RiseRate::Tracks(line.type)) return name;
    return name + " " + (line.perSecond ? "+" + Amount(*line.perSecond) + "/s" : unknown);
}

void AddLine(Table& table, const std::string& name, const std::string& run, const std::string& all) {
    table.names += "\n" + name;
    table.run += "\n" + run;
    table.all += "\n" + all;
}

}  // namespace

Table TableOf(const StatisticsSummary& summary) {
    Table table{"", "This run", "All runs"};
    for (const StatisticsSummary::CoinLine& line : summary.coins)
        AddLine(table, CoinName(line), Amount(line.total.run), Amount(line.total.all));
    const Statistics& record = summary.record;
    AddLine(table, "Plants sold", Amount(summary.plantsSold.run), Amount(summary.plantsSold.all));
    AddLine(table, "Giants sold", Count(record.giantsSold.run), Count(record.giantsSold.all));
    AddLine(table, "Time played", Duration(record.playedSeconds.run), Duration(record.playedSeconds.all));
    return table;
}

std::string LongestAbsence(const std::optional<double>& seconds) {
    return "Longest absence paid " + Duration(seconds);
}

std::string Ascensions(const Statistics& record) {
    std::string lines;
    for (auto ascension = record.ascensions.rbegin(); ascension != record.ascensions.rend(); ++ascension) {
        const auto reward = engine::BigInteger::Parse(ascension->reward).value_or(engine::BigInteger());
        if (!lines.empty()) lines += "\n";
        lines += std::string(AscensionTypeName(ascension->layer)) + " +" + Amount(reward) + " in " +
                 Duration(ascension->seconds);
    }
    return lines.empty() ? unknown : lines;
}

}  // namespace statistics_text
