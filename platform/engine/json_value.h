// Internal to platform/: JSON text to dynamic values.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/engine/value.h"

namespace hs {

Value valueFromJson(const nlohmann::json& json);
nlohmann::json jsonFromValue(const Value& value);
// Deepest nesting of arrays and objects in a data file: far beyond any
// authored scene, and shallow enough that converting a value never exhausts
// the stack.
constexpr int kMaxJsonDepth = 128;

// Parses JSON text; throws DataError naming `source` (and the parser's line
// and column) on malformed text, too deep nesting or an out-of-range number.
nlohmann::json parseJson(std::string_view text, const std::string& source);
// A key as one JSON pointer step: "/" then the key with "~" written "~0" and
// "/" written "~1".
std::string pointerStep(std::string_view key);
// Reads and parses a JSON file, as parseJson does.
nlohmann::json readJsonFile(const std::filesystem::path& file);

}  // namespace hs
