/*
 * Looks up members of dynamic values, names their kind and prints them as text. kindName() and
 * toText() switch on the variant's index, so their case numbers must follow the order of the
 * alternatives in data_.
 */
#include "platform/engine/value.h"

#include <fmt/format.h>

namespace hs {

const Value* Value::find(const std::string& key) const {
  if (!isMap()) return nullptr;
  auto it = asMap().find(key);
  return it == asMap().end() ? nullptr : &it->second;
}

const char* Value::kindName() const {
  switch (data_.index()) {
    case 0:
      return "null";
    case 1:
      return "bool";
    case 2:
      return "int";
    case 3:
      return "number";
    case 4:
      return "string";
    case 5:
      return "array";
    default:
      return "object";
  }
}

// Escapes quotes, backslashes and newlines; other characters are copied unchanged.
static std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string Value::toText() const {
  switch (data_.index()) {
    case 0:
      return "null";
    case 1:
      return asBool() ? "true" : "false";
    case 2:
      return std::to_string(asInt());
    case 3:
      // Narrowed to float so that a value given as 0.1f prints as 0.1, not as 0.10000000149011612.
      return fmt::format("{}", static_cast<float>(std::get<double>(data_)));
    case 4:
      return quoted(asString());
    case 5: {
      std::string out = "[";
      for (std::size_t i = 0; i < asList().size(); ++i)
        out += (i ? ", " : "") + asList()[i].toText();
      return out + "]";
    }
    default: {
      std::string out = "{";
      bool first = true;
      // The map iterates in key order, so equal values print the same text.
      for (const auto& [key, value] : asMap()) {
        out += (first ? "" : ", ") + quoted(key) + ": " + value.toText();
        first = false;
      }
      return out + "}";
    }
  }
}

}  // namespace hs
