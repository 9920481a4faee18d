#include "game/stats/Statistics.h"

#include <algorithm>
#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

// Seconds to the millisecond: frame times are floats, whose sums print with meaningless digits.
Json Written(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

Json Written(std::int64_t count) {
    return count;
}

template <typename T>
Json Nullable(const std::optional<T>& value) {
    return value ? Written(*value) : Json();
}

template <typename T>
Json PairJson(const Statistics::RunAndAll<T>& pair) {
    return {{"run", Nullable(pair.run)}, {"all", Nullable(pair.all)}};
}

template <typename T>
void Add(std::optional<T>& count, T amount) {
    if (count) *count += amount;
}

}  // namespace

Statistics Statistics::Zero() {
    return {{0.0, 0.0}, {0, 0}, 0.0, {}};
}

void Statistics::AddPlayed(double seconds) {
    Add(playedSeconds.run, seconds);
    Add(playedSeconds.all, seconds);
}

void Statistics::CountGiantSold() {
    Add<std::int64_t>(giantsSold.run, 1);
    Add<std::int64_t>(giantsSold.all, 1);
}

// Unknown stays unknown only until the first payment: from then on the longest is known since the record
// began.
void Statistics::CountAbsencePaid(double seconds) {
    longestAbsenceSeconds = std::max(longestAbsenceSeconds.value_or(0.0), seconds);
}

void Statistics::CountAscension(AscensionType layer, const engine::BigInteger& reward) {
    ascensions.push_back({layer, reward.ToString(), playedSeconds.run});
    while (ascensions.size() > keptAscensions) ascensions.pop_front();
    playedSeconds.run = 0.0;
    giantsSold.run = 0;
}

Json Statistics::ToJson() const {
    Json list = Json::array();
    for (const Ascension& ascension : ascensions) {
        list.push_back({{"layer", std::string(AscensionTypeName(ascension.layer))},
                        {"reward", ascension.reward},
                        {"seconds", Nullable(ascension.seconds)}});
    }
    return {{"playedSeconds", PairJson(playedSeconds)},
            {"giantsSold", PairJson(giantsSold)},
            {"longestAbsenceSeconds", Nullable(longestAbsenceSeconds)},
            {"ascensions", list}};
}
