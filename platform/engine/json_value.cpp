/*
 * Converts between JSON text, nlohmann documents and the engine's Value. Text comes in through
 * readJsonFile or parseJson, which report failures as DataError with the source's name;
 * valueFromJson can then turn the document into a Value, and jsonFromValue goes the other way.
 * Both converters recurse once for each level of nesting, so parseJson bounds the depth while the
 * document is being built. A depth that is too great is located by a second scan of the text,
 * because the builder is not told positions.
 */
#include "platform/engine/json_value.h"

#include <algorithm>
#include <fstream>
#include <limits>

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
    case nlohmann::json::value_t::number_unsigned: {
      // Only whole numbers above the int64 range arrive here; they stay numbers.
      std::uint64_t value = json.get<std::uint64_t>();
      // 2^63 does not fit int64 and becomes the double 9223372036854775808.0; casting it to int64
      // would turn it negative.
      if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return static_cast<double>(value);
      // The library's parser stores non-negative integers as unsigned, so an ordinary 5 passes
      // here and leaves as int64.
      return static_cast<std::int64_t>(value);
    }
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
  // Tested before isNumber so that an integer is written from asInt and keeps all its digits; a
  // double holds every integer exactly only up to 2^53.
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

namespace {

// The parser's message without its "[json.exception.…] " prefix.
std::string parserMessage(const nlohmann::json::exception& e) {
  std::string what = e.what();
  auto end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

// The 1-based line and column of the character at `offset`.
std::string lineAndColumn(std::string_view text, std::size_t offset) {
  std::string_view before = text.substr(0, offset + 1);
  std::size_t lineStart = before.rfind('\n');
  std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
  auto line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Throws DataError naming `source`, the line and the column where arrays and
// objects nest deeper than kMaxJsonDepth.
void throwAtTooDeepNesting(std::string_view text, const std::string& source) {
  int depth = 0;
  const std::size_t size = text.size();
  for (std::size_t at = 0; at < size; ++at) {
    switch (text[at]) {
      // Brackets inside strings are not nesting, so a string is skipped to its closing quote; a
      // backslash skips the next character too, which keeps an escaped quote from ending it.
      case '"':
        for (++at; at < size && text[at] != '"'; ++at)
          if (text[at] == '\\') ++at;
        break;
      case '[':
      case '{':
        if (++depth > kMaxJsonDepth)
          throw DataError(source + ": arrays and objects nest deeper than " +
                          std::to_string(kMaxJsonDepth) + " levels at " + lineAndColumn(text, at));
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
}

// Builds the document as the parser's own builder does, and stops the parser
// at the first array or object nested deeper than kMaxJsonDepth (the parser
// itself would accept any depth).
class DepthBoundedBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  using json_sax_dom_parser::json_sax_dom_parser;

  // Returning false makes the parser stop at once. The base builder is then not called, and no end
  // call follows, so depth_ stays one above the limit for tooDeep to see.
  bool start_object(std::size_t size) {
    return deeper() && json_sax_dom_parser::start_object(size);
  }
  bool end_object() {
    --depth_;
    return json_sax_dom_parser::end_object();
  }
  bool start_array(std::size_t size) { return deeper() && json_sax_dom_parser::start_array(size); }
  bool end_array() {
    --depth_;
    return json_sax_dom_parser::end_array();
  }

  bool tooDeep() const { return depth_ > kMaxJsonDepth; }

 private:
  bool deeper() { return ++depth_ <= kMaxJsonDepth; }

  int depth_ = 0;
};

}  // namespace

nlohmann::json parseJson(std::string_view text, const std::string& source) {
  try {
    nlohmann::json document;
    DepthBoundedBuilder builder(document);
    // Malformed text makes the base builder throw and ends in the catch blocks below; a false
    // result with tooDeep set is the depth limit.
    if (!nlohmann::json::sax_parse(text, &builder) && builder.tooDeep())
      throwAtTooDeepNesting(text, source);
    return document;
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 3, column 5: …"
    auto at = what.find("at line");
    throw DataError(source + ": malformed JSON " +
                    (at == std::string::npos ? what : what.substr(at)));
  } catch (const nlohmann::json::exception& e) {  // a number beyond the range of a double
    throw DataError(source + ": malformed JSON: " + parserMessage(e));
  }
}

std::string pointerStep(std::string_view key) {
  std::string step = "/";
  // One pass over the key, so the "~" of an inserted escape is not escaped again: "a/b~c" gives
  // "/a~1b~0c".
  for (char c : key) {
    if (c == '~')
      step += "~0";
    else if (c == '/')
      step += "~1";
    else
      step += c;
  }
  return step;
}

nlohmann::json readJsonFile(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error))
    throw DataError(file.string() + ": is not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": cannot be read");
  // Read in one piece: scene files run to megabytes and are parsed on every load.
  in.seekg(0, std::ios::end);
  // A failed tellg gives -1, which the max turns into an empty buffer; the stream stays failed and
  // the check after the read throws.
  std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0, std::ios::beg);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A read that ends short of the measured size sets the fail bit, so a partly read file is not
  // parsed.
  if (!in) throw DataError(file.string() + ": cannot be read");
  return parseJson(text, file.string());
}

}  // namespace hs
