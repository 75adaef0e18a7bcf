// Internal to platform/: JSON text to dynamic values.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/engine/value.h"

namespace hs {

Value valueFromJson(const nlohmann::json& json);
nlohmann::json jsonFromValue(const Value& value);
// Reads and parses a JSON file; throws DataError naming the file and the
// parser's line and column on malformed text.
nlohmann::json readJsonFile(const std::filesystem::path& file);

}  // namespace hs
