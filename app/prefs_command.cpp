/*
 * Carries out one get, set or dump on the saved-settings store. dispatch picks the verb, and each
 * run function opens the store for itself. Wrong usage is thrown as BadArguments from wherever it
 * is noticed and store trouble as StoreError; runPrefsCommand turns these into exit codes 2 and 1.
 * Values travel as StoredValue, a variant whose active alternative is the type that gets stored
 * and shown. Results go to `out`, while notices and errors go to `err`, so the output can be
 * piped.
 */
#include "app/prefs_command.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "platform/engine/store.h"

namespace hs {

namespace {

constexpr std::string_view kUsage =
    "usage: haulstrike prefs get KEY | set KEY VALUE [--int|--float|--string] | dump";

constexpr std::string_view kHelp =
    "Inspect and edit the saved-settings store of the data directory.\n"
    "\n"
    "  get KEY            print the value; exit 1 when the key was never written\n"
    "  set KEY VALUE      store an int, else a float, else a string (or the type given by\n"
    "                     --int, --float or --string); after -- every word is KEY or VALUE\n"
    "  dump               print every key: KEY<TAB>TYPE<TAB>VALUE, sorted by key\n"
    "  help               print this help\n";

// Detect stands for "no type flag given".
enum class ValueType { Detect, Int, Float, String };

// Not derived from std::exception, so a handler for standard exceptions would miss it;
// runPrefsCommand catches it by name.
struct BadArguments {
  std::string problem;
};

// A whole-text number; a leading '+' is accepted as people type it.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
  // from_chars refuses a leading '+', so one is removed. "+-5" keeps its plus and is therefore
  // rejected, as is a lone "+".
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Trailing characters and values out of T's range both count as no number, which is what lets
  // detectValue move on to the next type.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Tries the narrowest type first. "12" becomes an int; "3000000000" overflows int and becomes a
// float; "1e3" becomes the float 1000. "nan" and "inf" parse as floats but aren't finite, so they
// stay strings.
StoredValue detectValue(std::string_view text) {
  if (auto number = parseNumber<int>(text)) return *number;
  if (auto number = parseNumber<float>(text); number && std::isfinite(*number)) return *number;
  return std::string(text);
}

// A named type is binding: text that doesn't fit is an error instead of falling back to another
// type. With --float, "7" is stored as a float, and "inf" is accepted because only detection asks
// for a finite number.
StoredValue parseValue(std::string_view text, ValueType type) {
  switch (type) {
    case ValueType::Int:
      if (auto number = parseNumber<int>(text)) return *number;
      throw BadArguments{fmt::format("\"{}\" is not a 32-bit integer", text)};
    case ValueType::Float:
      if (auto number = parseNumber<float>(text)) return *number;
      throw BadArguments{fmt::format("\"{}\" is not a float", text)};
    case ValueType::String:
      return std::string(text);
    case ValueType::Detect:
      break;
  }
  return detectValue(text);
}

std::string_view typeName(const StoredValue& value) {
  // Indexed by the variant's active alternative, so the names must stay in the order of
  // StoredValue's types.
  static constexpr std::string_view kNames[] = {"int", "float", "string"};
  return kNames[value.index()];
}

// fmt writes the shortest text that reads back as the same float, so 1.0f prints as "1". Only the
// type column of a dump tells it from the int 1.
std::string valueText(const StoredValue& value) {
  return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}

// Keeps one entry on one dump line: tab, newline, carriage return and
// backslash are written as \t, \n, \r and \\.
std::string escaped(std::string_view text) {
  // The backslash is escaped too; otherwise a real tab and the two characters \t would look alike
  // in a dump.
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\t':
        result += "\\t";
        break;
      case '\n':
        result += "\\n";
        break;
      case '\r':
        result += "\\r";
        break;
      case '\\':
        result += "\\\\";
        break;
      default:
        result += c;
    }
  }
  return result;
}

std::optional<ValueType> typeFlag(std::string_view word) {
  if (word == "--int") return ValueType::Int;
  if (word == "--float") return ValueType::Float;
  if (word == "--string") return ValueType::String;
  return std::nullopt;
}

struct SetArguments {
  std::string key;
  std::string value;
  ValueType type = ValueType::Detect;
};

// `set` takes KEY VALUE and at most one type flag anywhere; after "--"
// every word is positional (a value may then start with "--").
SetArguments parseSet(const std::vector<std::string>& args) {
  SetArguments result;
  std::vector<std::string> positional;
  bool flagsEnded = false;
  bool typed = false;
  // Starts at 1 because args[0] is the verb itself.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Only the first "--" is swallowed; a later one is an ordinary word. `set k -- --int` thus
    // stores the string "--int" under k. A value such as -5 needs no "--", since only words
    // starting with two dashes are taken for options.
    if (!flagsEnded && word == "--") {
      flagsEnded = true;
    } else if (auto type = flagsEnded ? std::nullopt : typeFlag(word)) {
      // Repeating the same flag is refused as well.
      if (typed) throw BadArguments{"give at most one of --int, --float, --string"};
      result.type = *type;
      typed = true;
    } else if (!flagsEnded && word.starts_with("--")) {
      throw BadArguments{fmt::format("unknown option {}", word)};
    } else {
      positional.push_back(word);
    }
  }
  if (positional.size() != 2) throw BadArguments{"set takes KEY VALUE"};
  result.key = positional[0];
  result.value = positional[1];
  return result;
}

std::unique_ptr<Store> openStore(const std::filesystem::path& dataDir, std::ostream& err) {
  std::unique_ptr<Store> store = Store::open(dataDir);
  if (store->notice()) err << *store->notice() << '\n';
  return store;
}

// Prints the value raw, unlike dump, so line breaks in a string come out as they are. A stored
// empty string prints a blank line and returns 0, which keeps it distinct from an absent key.
int runGet(const std::string& key, const std::filesystem::path& dataDir, std::ostream& out,
           std::ostream& err) {
  const std::unique_ptr<Store> store = openStore(dataDir, err);
  const std::optional<StoredValue> value = store->get(key);
  if (!value) {
    err << key << ": absent\n";
    return 1;
  }
  out << valueText(*value) << '\n';
  return 0;
}

int runSet(const SetArguments& set, const std::filesystem::path& dataDir, std::ostream& err) {
  // Parsed before the store is opened, so a value that doesn't fit its type fails without opening
  // it.
  const StoredValue value = parseValue(set.value, set.type);
  const std::unique_ptr<Store> store = openStore(dataDir, err);
  if (store->readOnly()) {
    err << "prefs: \"" << set.key << "\" was not saved: the store is read-only\n";
    return 1;
  }
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // The branch is chosen at compile time for each alternative. With a plain `if`, the setInt
        // call would also have to compile for a string.
        if constexpr (std::is_same_v<T, int>) {
          store->setInt(set.key, v);
        } else if constexpr (std::is_same_v<T, float>) {
          store->setFloat(set.key, v);
        } else {
          store->setString(set.key, v);
        }
      },
      value);
  return 0;
}

int runDump(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
  const std::unique_ptr<Store> store = openStore(dataDir, err);
  for (const StoreEntry& entry : store->entries()) {
    // Keys are escaped like values, so splitting a line at its tabs gives exactly three fields.
    out << escaped(entry.key) << '\t' << typeName(entry.value) << '\t'
        << escaped(valueText(entry.value)) << '\n';
  }
  return 0;
}

bool isHelp(std::string_view word) {
  return word == "help" || word == "--help" || word == "-h";
}

int dispatch(const std::vector<std::string>& args,
             const std::optional<std::filesystem::path>& dataDirOption, std::ostream& out,
             std::ostream& err) {
  const std::string_view verb = args.empty() ? std::string_view() : std::string_view(args.front());
  if (isHelp(verb)) {
    out << kUsage << "\n\n" << kHelp;
    return 0;
  }
  // Resolved only when a verb needs it, so help and an unknown command don't depend on a data
  // directory.
  const auto dataDir = [&] { return resolveDataDirectory(dataDirOption); };
  if (verb == "get" && args.size() == 2) return runGet(args[1], dataDir(), out, err);
  if (verb == "set") return runSet(parseSet(args), dataDir(), err);
  if (verb == "dump" && args.size() == 1) return runDump(dataDir(), out, err);
  // A get or dump that comes this far had the wrong number of words; parseSet does that check for
  // set.
  if (verb == "get" || verb == "dump")
    throw BadArguments{fmt::format("wrong arguments to {}", verb)};
  throw BadArguments{verb.empty() ? "missing command"
                                  : fmt::format("unknown command \"{}\"", verb)};
}

}  // namespace

int runPrefsCommand(const std::vector<std::string>& args,
                    const std::optional<std::filesystem::path>& dataDir, std::ostream& out,
                    std::ostream& err) {
  try {
    return dispatch(args, dataDir, out, err);
  } catch (const BadArguments& bad) {
    err << "prefs: " << bad.problem << '\n' << kUsage << '\n';
    return 2;
  } catch (const StoreError& failure) {
    err << "prefs: " << failure.what() << '\n';
    return 1;
  }
}

}  // namespace hs
