#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/DataFile.h"

// The catalogue text as a JSON document. Objects keep their members in file order, so that the checks can
// list problems in file order. Text that is not JSON gives one problem with the line and column where it goes
// wrong (columns count characters, as an editor shows them); an object that names a member twice gives a
// problem for each repeat, since the later value would silently replace the earlier one. Either stops the
// load before the records are read.

using Json = nlohmann::ordered_json;
using Problems = std::vector<CatalogueProblem>;

// The document, or nothing when `problems` got the reasons why not.
std::optional<Json> ParseDocument(std::string_view text, Problems& problems);

// Paths as problems show them: "gameData.dropDatas[3].dropTime".
std::string FieldPath(std::string_view parent, std::string_view name);
std::string ItemPath(std::string_view parent, std::size_t index);
