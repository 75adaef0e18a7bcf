/*
 * Turns ad settings from a JSON file and KEY=VALUE texts into an AdConfig. Both routes end in one
 * table of settings, where each key carries a setter that checks the value's type or range and
 * throws DataError on a bad one. Later sources win: defaults first, then the file, then the stored
 * override list. That list is process-wide state filled by setAdOverrides, so it must be set
 * before a config is loaded to have an effect on it.
 */
#include <charconv>
#include <fstream>

#include "platform/ads/simulation.h"
#include "platform/engine/json_value.h"

namespace hs::ads {

namespace {

std::vector<std::string>& commandLineOverrides() {
  static std::vector<std::string> overrides;
  return overrides;
}

void applyCommandLineOverrides(AdConfig& config) {
  for (const std::string& assignment : commandLineOverrides())
    applyAdOverride(config, assignment);
}

// One settable value: its key and how a text sets it.
struct Setting {
  std::string key;
  std::function<void(AdConfig&, const nlohmann::json&)> set;
};

double rateOf(const nlohmann::json& v) {
  if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1)
    throw DataError("expected a number in 0…1");
  return v.get<double>();
}
double secondsOf(const nlohmann::json& v) {
  if (!v.is_number() || v.get<double>() < 0) throw DataError("expected seconds ≥ 0");
  return v.get<double>();
}
bool flagOf(const nlohmann::json& v) {
  if (!v.is_boolean()) throw DataError("expected true or false");
  return v.get<bool>();
}
std::string textOf(const nlohmann::json& v) {
  if (!v.is_string()) throw DataError("expected a string");
  return v.get<std::string>();
}
int intOf(const nlohmann::json& v) {
  if (!v.is_number_integer()) throw DataError("expected an integer");
  return v.get<int>();
}

const std::vector<Setting>& settings() {
  // Built once on first use; the network keys are made from networkName, as in admob.fillRate.
  static const std::vector<Setting> table = [] {
    std::vector<Setting> t = {
        {"seed",
         [](AdConfig& c, const nlohmann::json& v) {
           // JSON parsing stores a whole number without a minus sign as unsigned, so -1 and 1.5
           // are both refused here.
           if (!v.is_number_unsigned()) throw DataError("expected a non-negative integer");
           c.seed = v.get<std::uint64_t>();
         }},
        {"noFillMessage",
         [](AdConfig& c, const nlohmann::json& v) { c.noFillMessage = textOf(v); }},
        {"offlineMessage",
         [](AdConfig& c, const nlohmann::json& v) { c.offlineMessage = textOf(v); }},
        {"orvexSupported",
         [](AdConfig& c, const nlohmann::json& v) { c.orvexSupported = flagOf(v); }},
        {"chartboostAutoCache",
         [](AdConfig& c, const nlohmann::json& v) { c.chartboostAutoCache = flagOf(v); }},
        {"chartboostRewardAmount",
         [](AdConfig& c, const nlohmann::json& v) { c.chartboostRewardAmount = intOf(v); }},
    };
    for (std::size_t i = 0; i < kNetworkCount; ++i) {
      std::string network(networkName(static_cast<Network>(i)));
      // The index is captured by value because the setter runs long after the loop has ended.
      t.push_back({network + ".fillRate", [i](AdConfig& c, const nlohmann::json& v) {
                     c.networks[i].fillRate = rateOf(v);
                   }});
      t.push_back({network + ".loadSeconds", [i](AdConfig& c, const nlohmann::json& v) {
                     c.networks[i].loadSeconds = secondsOf(v);
                   }});
      t.push_back({network + ".showSeconds", [i](AdConfig& c, const nlohmann::json& v) {
                     c.networks[i].showSeconds = secondsOf(v);
                   }});
    }
    return t;
  }();
  return table;
}

const Setting& settingFor(std::string_view key) {
  for (const Setting& s : settings())
    if (s.key == key) return s;
  throw DataError("unknown ad setting \"" + std::string(key) + "\"");
}

// "a.b" of the file's nested objects becomes the key "a.b".
void applyObject(AdConfig& config, const nlohmann::json& object, const std::string& prefix) {
  for (const auto& [name, value] : object.items()) {
    std::string key = prefix.empty() ? name : prefix + "." + name;
    try {
      if (value.is_object())
        applyObject(config, value, key);
      else
        settingFor(key).set(config, value);
    } catch (const DataError& e) {
      // A pointer already set comes from a deeper level and names the exact spot, so only the
      // innermost level adds one: admob.fillRate becomes /admob/fillRate.
      if (!e.pointer().empty()) throw;
      std::string pointer = "/" + key;
      std::replace(pointer.begin(), pointer.end(), '.', '/');
      throw DataError(e.what(), pointer);
    }
  }
}

}  // namespace

// A missing file is no error and leaves the defaults in place.
AdConfig loadAdConfig(const std::filesystem::path& file) {
  AdConfig config;
  if (std::filesystem::exists(file)) {
    nlohmann::json json = readJsonFile(file);
    if (!json.is_object()) throw DataError(file.string() + ": expected a JSON object");
    try {
      applyObject(config, json, "");
    } catch (const DataError& e) {
      throw DataError(file.string() + ": " + e.what() + " at " + e.pointer(), e.pointer());
    }
  }
  applyCommandLineOverrides(config);
  return config;
}

AdConfig defaultAdConfig() {
  AdConfig config;
  applyCommandLineOverrides(config);
  return config;
}

void applyAdOverride(AdConfig& config, std::string_view assignment) {
  // Splits at the first equals sign, so the value itself may contain more of them.
  std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos)
    throw DataError("ad setting must be KEY=VALUE, got \"" + std::string(assignment) + "\"");
  std::string key(assignment.substr(0, equals));
  std::string text(assignment.substr(equals + 1));
  // The text is tried as JSON first: 0.5 becomes a number and true a flag. A message made only of
  // digits therefore needs its own quotes to pass as a string.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) value = text;  // a bare word is a string
  try {
    settingFor(key).set(config, value);
  } catch (const DataError& e) {
    throw DataError("ad setting " + key + ": " + e.what());
  }
}

// Tries the whole list on a scratch config first; a bad assignment throws before the stored list
// is replaced, so the old one stays in force.
void setAdOverrides(std::vector<std::string> assignments) {
  AdConfig check;
  for (const std::string& assignment : assignments)
    applyAdOverride(check, assignment);
  commandLineOverrides() = std::move(assignments);
}

}  // namespace hs::ads
