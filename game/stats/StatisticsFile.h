#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/stats/Statistics.h"

// stats.json beside the save in the data folder: the statistics as a JSON object, null for what is unknown.
// It is written as crash-safely as the save, through the save's storage. Reading never fails: a file or a
// value that cannot be used means unknown for what it held, each said in a warning that names the file and
// the key. Keys this version does not know are kept and written back.
struct StatisticsFile {
    static constexpr std::string_view fileName = "stats.json";
    static constexpr int version = 1;

    Statistics statistics;
    nlohmann::ordered_json unknownKeys = nlohmann::ordered_json::object();
    bool missing = false;               // there was no file: whether that is news depends on the save
    std::vector<std::string> warnings;  // what could not be used, one line each, naming the file

    static StatisticsFile Read(const std::filesystem::path& folder);
    static StatisticsFile Parse(const std::filesystem::path& file, const std::string& text);
    // False, with the failure logged, when the file was not written.
    bool Write(const std::filesystem::path& folder) const;
    std::string Text() const;
};
