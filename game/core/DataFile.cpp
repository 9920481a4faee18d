#include "game/core/DataFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::string& openProblem) {
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(file, error);
    std::ifstream in;
    if (regular) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        if (error) {
            openProblem = error.message();
        } else {
            openProblem = regular ? std::generic_category().message(errno) : "it is not a file";
        }
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FormatProblem(const std::filesystem::path& file, const CatalogueProblem& problem) {
    std::string text = file.string() + ": ";
    if (!problem.path.empty()) text += problem.path + ": ";
    return text + problem.message;
}
