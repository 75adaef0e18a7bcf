#include "platform/engine/json_value.h"

#include <fstream>
#include <sstream>

#include "platform/engine/reflection.h"

namespace hs {

Value valueFromJson(const nlohmann::json& json) {
  switch (json.type()) {
    case nlohmann::json::value_t::null:
      return {};
    case nlohmann::json::value_t::boolean:
      return json.get<bool>();
    case nlohmann::json::value_t::number_integer:
      return json.get<std::int64_t>();
    case nlohmann::json::value_t::number_unsigned:
      return static_cast<std::int64_t>(json.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
      return json.get<double>();
    case nlohmann::json::value_t::string:
      return json.get<std::string>();
    case nlohmann::json::value_t::array: {
      Value::List list;
      for (const auto& item : json)
        list.push_back(valueFromJson(item));
      return list;
    }
    case nlohmann::json::value_t::object: {
      Value::Map map;
      for (const auto& [key, item] : json.items())
        map[key] = valueFromJson(item);
      return map;
    }
    default:
      return {};
  }
}

nlohmann::json jsonFromValue(const Value& value) {
  if (value.isNull()) return nullptr;
  if (value.isBool()) return value.asBool();
  if (value.isInt()) return value.asInt();
  if (value.isNumber()) return value.asNumber();
  if (value.isString()) return value.asString();
  if (value.isList()) {
    nlohmann::json list = nlohmann::json::array();
    for (const Value& item : value.asList())
      list.push_back(jsonFromValue(item));
    return list;
  }
  nlohmann::json map = nlohmann::json::object();
  for (const auto& [key, item] : value.asMap())
    map[key] = jsonFromValue(item);
  return map;
}

nlohmann::json readJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 3, column 5: …"
    auto at = what.find("at line");
    throw DataError(file.string() + ": malformed JSON " +
                    (at == std::string::npos ? what : what.substr(at)));
  }
}

}  // namespace hs
