#include "game/stats/StatisticsFile.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fmt/format.h>

#include "game/save/FileIo.h"
#include "game/save/SaveStorage.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr auto knownKeys = std::to_array<std::string_view>(
    {"version", "playedSeconds", "giantsSold", "longestAbsenceSeconds", "ascensions"});

bool IsKnownKey(std::string_view key) {
    return std::find(knownKeys.begin(), knownKeys.end(), key) != knownKeys.end();
}

// Collects the reader's complaints, each naming the file and the key.
struct Reader {
    const fs::path& file;
    std::vector<std::string>& warnings;

    void Warn(std::string_view key, std::string_view problem) const {
        warnings.push_back(fmt::format("{}: {} {}: it is unknown", file.string(), key, problem));
    }

    std::optional<double> Seconds(const Json& value, std::string_view key) const {
        if (value.is_null()) return std::nullopt;
        if (value.is_number() && value.get<double>() >= 0) return value.get<double>();
        Warn(key, fmt::format("must be a number of seconds, 0 or more, or null, not {}", value.dump()));
        return std::nullopt;
    }

    std::optional<std::int64_t> Count(const Json& value, std::string_view key) const {
        if (value.is_null()) return std::nullopt;
        if (value.is_number_integer() && value.get<std::int64_t>() >= 0) return value.get<std::int64_t>();
        Warn(key, fmt::format("must be a whole number, 0 or more, or null, not {}", value.dump()));
        return std::nullopt;
    }

    template <typename T, typename ReadOne>
    Statistics::RunAndAll<T> Pair(const Json& value, std::string_view key, ReadOne readOne) const {
        if (!value.is_object()) {
            Warn(key, fmt::format("must be an object with \"run\" and \"all\", not {}", value.dump()));
            return {};
        }
        const std::string run = fmt::format("{}.run", key);
        const std::string all = fmt::format("{}.all", key);
        return {(this->*readOne)(value.value("run", Json()), run),
                (this->*readOne)(value.value("all", Json()), all)};
    }

    std::optional<Statistics::Ascension> Ascension(const Json& value, std::string_view key) const {
        const Json layer = value.is_object() ? value.value("layer", Json()) : Json();
        const std::optional<AscensionType> type =
            layer.is_string() ? ParseAscensionType(layer.get<std::string>()) : std::nullopt;
        if (!type || (*type != AscensionType::Sun && *type != AscensionType::Earth)) {
            warnings.push_back(fmt::format("{}: {}.layer must be \"Sun\" or \"Earth\": the entry is left out",
                                           file.string(), key));
            return std::nullopt;
        }
        const Json reward = value.value("reward", Json());
        if (!reward.is_string() || !engine::BigInteger::Parse(reward.get<std::string>())) {
            warnings.push_back(fmt::format("{}: {}.reward must be a decimal text: the entry is left out",
                                           file.string(), key));
            return std::nullopt;
        }
        const std::string seconds = fmt::format("{}.seconds", key);
        return Statistics::Ascension{*type, reward.get<std::string>(),
                                     Seconds(value.value("seconds", Json()), seconds)};
    }

    std::deque<Statistics::Ascension> Ascensions(const Json& value) const {
        std::deque<Statistics::Ascension> read;
        if (!value.is_array()) {
            Warn("ascensions", "must be a list");
            return read;
        }
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (auto entry = Ascension(value[index], fmt::format("ascensions[{}]", index)))
                read.push_back(std::move(*entry));
        }
        while (read.size() > Statistics::keptAscensions) read.pop_front();
        return read;
    }
};

}  // namespace

StatisticsFile StatisticsFile::Read(const fs::path& folder) {
    const fs::path file = folder / fileName;
    std::string text;
    const int error = file_io::ReadAll(file, text);
    StatisticsFile read;
    if (error == ENOENT || error == ENOTDIR) {
        read.missing = true;
        return read;
    }
    if (error != 0) {
        read.warnings.push_back(file_io::Describe("read", file, error) + ": the statistics are unknown");
        return read;
    }
    return Parse(file, text);
}

StatisticsFile StatisticsFile::Parse(const fs::path& file, const std::string& text) {
    StatisticsFile read;
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        read.warnings.push_back(
            fmt::format("{} is not a JSON object: the statistics are unknown", file.string()));
        return read;
    }
    const Reader reader{file, read.warnings};
    Statistics& statistics = read.statistics;
    for (const auto& [key, value] : json.items()) {
        if (!IsKnownKey(key)) read.unknownKeys[key] = value;
    }
    if (json.contains("playedSeconds"))
        statistics.playedSeconds =
            reader.Pair<double>(json["playedSeconds"], "playedSeconds", &Reader::Seconds);
    if (json.contains("giantsSold"))
        statistics.giantsSold = reader.Pair<std::int64_t>(json["giantsSold"], "giantsSold", &Reader::Count);
    if (json.contains("longestAbsenceSeconds"))
        statistics.longestAbsenceSeconds =
            reader.Seconds(json["longestAbsenceSeconds"], "longestAbsenceSeconds");
    if (json.contains("ascensions")) statistics.ascensions = reader.Ascensions(json["ascensions"]);
    return read;
}

std::string StatisticsFile::Text() const {
    Json json = {{"version", version}};
    const Json record = statistics.ToJson();
    for (const auto& [key, value] : record.items()) json[key] = value;
    for (const auto& [key, value] : unknownKeys.items()) json[key] = value;
    return json.dump(2) + "\n";
}

bool StatisticsFile::Write(const fs::path& folder) const {
    return SaveStorage(folder, std::string(fileName)).Write(Text());
}
