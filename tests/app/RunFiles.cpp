#include "RunFiles.h"

#include <fstream>
#include <iterator>

namespace app::testing {
namespace {

std::optional<nlohmann::json> FindUnder(const nlohmann::json& node, const std::string& path) {
    if (node.value("path", "") == path) return node;
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        if (auto found = FindUnder(child, path)) return found;
    }
    return std::nullopt;
}

// Must match the numbers in the save's "type" field; a number not listed makes SavedCoins throw.
const std::map<int, std::string> coinNames = {{0, "Green"},   {1, "Yellow"},  {2, "Red"}, {3, "Purple"},
                                              {4, "White"},   {5, "Rainbow"}, {6, "Sun"}, {7, "Earth"},
                                              {8, "Diamond"}, {9, "Black"}};

}  // namespace

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    // The false turns parse exceptions off. A missing file reads as empty text, which is not JSON
    // either.
    return nlohmann::json::parse(Contents(file), nullptr, false);
}

Coins SavedCoins(const nlohmann::json& save) {
    Coins coins;
    for (const auto& coin : save.at("coinDatas"))
        coins[coinNames.at(coin.at("type").get<int>())] = coin.at("amount").get<std::string>();
    return coins;
}

Coins ReportedCoins(const nlohmann::json& report) {
    Coins coins;
    for (const auto& [name, coin] : report.at("coins").items())
        coins[name] = coin.at("amount").get<std::string>();
    return coins;
}

std::optional<nlohmann::json> DumpedObject(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& root : dump.at("objects")) {
        if (auto found = FindUnder(root, path)) return found;
    }
    return std::nullopt;
}

std::string DumpedText(const nlohmann::json& dump, const std::string& path) {
    const auto found = DumpedObject(dump, path);
    return found ? found->value("text", "<no text>") : "<not shown>";
}

nlohmann::json DumpAt(const std::filesystem::path& dump, const std::string& seconds) {
    return ReadJson(dump.parent_path() / (dump.stem().string() + "." + seconds + ".json"));
}

}  // namespace app::testing
