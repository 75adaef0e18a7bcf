// A dynamic value: what scene files, bindings and the scenario runner hand to the
// reflection tables. Shaped like JSON so data files map onto it one to one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace hs {

class Value {
 public:
  using List = std::vector<Value>;
  using Map = std::map<std::string, Value>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  Value(int i) : data_(static_cast<std::int64_t>(i)) {}
  Value(std::int64_t i) : data_(i) {}
  Value(float f) : data_(static_cast<double>(f)) {}
  Value(double d) : data_(d) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(List l) : data_(std::move(l)) {}
  Value(Map m) : data_(std::move(m)) {}

  bool isNull() const { return data_.index() == 0; }
  bool isBool() const { return std::holds_alternative<bool>(data_); }
  bool isInt() const { return std::holds_alternative<std::int64_t>(data_); }
  bool isNumber() const { return isInt() || std::holds_alternative<double>(data_); }
  bool isString() const { return std::holds_alternative<std::string>(data_); }
  bool isList() const { return std::holds_alternative<List>(data_); }
  bool isMap() const { return std::holds_alternative<Map>(data_); }

  bool asBool() const { return std::get<bool>(data_); }
  std::int64_t asInt() const { return std::get<std::int64_t>(data_); }
  double asNumber() const {
    return isInt() ? static_cast<double>(asInt()) : std::get<double>(data_);
  }
  const std::string& asString() const { return std::get<std::string>(data_); }
  const List& asList() const { return std::get<List>(data_); }
  const Map& asMap() const { return std::get<Map>(data_); }
  List& asList() { return std::get<List>(data_); }
  Map& asMap() { return std::get<Map>(data_); }

  // Member of a map value, or nullptr when absent or not a map.
  const Value* find(const std::string& key) const;

  // Name of the held kind for error messages: "null", "bool", "int", "number", …
  const char* kindName() const;
  // Compact JSON-like text, floats in their shortest form.
  std::string toText() const;

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> data_;
};

}  // namespace hs
