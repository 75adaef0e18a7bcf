// A script file as a whole: its set-up lines, its commands, and the `repeat`
// and `for` blocks that repeat them, checked line by line before it runs.
#include <cctype>

#include "app/scenario/commands.h"
#include "app/scenario/script.h"

namespace hs::app::scenario {

namespace {

void requireNoSteps(const Script& script) {
  if (!script.steps.empty())
    throw SyntaxError("use comes before the first command: the engine starts with the first");
}

void useSeed(Line& line, Script& script) {
  auto seed = static_cast<std::uint64_t>(
      line.integer("the seed", 0, std::numeric_limits<std::int64_t>::max()));
  line.end();
  requireNoSteps(script);
  if (script.seed) throw SyntaxError("use seed is given twice");
  script.seed = seed;
}

// `use store FILE`, `use assets DIR` and `use seed N`: set-up before the engine starts.
void useDirective(Line& line, Script& script, const std::filesystem::path& directory) {
  if (line.accept("seed")) return useSeed(line, script);
  bool store = line.choice({"store", "assets", "seed"}) == 0;
  std::filesystem::path path =
      directory / line.name(store ? "the store file" : "the assets directory");
  line.end();
  if (!std::filesystem::exists(path))
    throw SyntaxError("no such " + std::string(store ? "file " : "directory ") + path.string());
  requireNoSteps(script);
  auto& slot = store ? script.storeFile : script.assetsDir;
  if (slot)
    throw SyntaxError(std::string("use ") + (store ? "store" : "assets") + " is given twice");
  slot = path;
}

struct SourceLine {
  int number;
  std::string text;
};

// The values of the loop variables in a block, for `$NAME` in its lines.
using Bindings = std::vector<std::pair<std::string, std::string>>;

std::string substituted(const std::string& text, const Bindings& bindings) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    bool replaced = false;
    if (text[pos] == '$')
      for (const auto& [name, value] : bindings) {
        std::size_t after = pos + 1 + name.size();
        bool whole = after >= text.size() ||
                     !(std::isalnum(static_cast<unsigned char>(text[after])) || text[after] == '_');
        if (whole && text.compare(pos + 1, name.size(), name) == 0) {
          out += value;
          pos = after;
          replaced = true;
          break;
        }
      }
    if (!replaced) out += text[pos++];
  }
  return out;
}

// What a value stands for in a line: a string's contents, else the value as written.
std::string bindingText(const Value& value) {
  return value.isString() ? value.asString() : value.toText();
}

// Parses the lines into steps; `repeat N` and `for NAME in [..]` blocks up to
// their `end` are parsed once per pass with the bindings of that pass.
class ScriptParser {
 public:
  static constexpr std::size_t kMaxSteps = 1000000;

  ScriptParser(const std::vector<SourceLine>& lines, const std::filesystem::path& directory)
      : lines_(lines), directory_(directory) {}

  Script parse() {
    std::size_t end = parseRange(0, lines_.size(), {}, "");
    if (end != lines_.size()) throw ScriptError(lines_[end].number, "end without repeat or for");
    return std::move(script_);
  }

 private:
  // Parses from `at` up to `stop` or the first unmatched `end`; returns where it stopped.
  std::size_t parseRange(std::size_t at, std::size_t stop, const Bindings& bindings,
                         const std::string& pass) {
    while (at < stop) {
      const SourceLine& source = lines_[at];
      try {
        Line line(tokenize(substituted(source.text, bindings)));
        if (line.done()) {
          ++at;
          continue;
        }
        std::string command = line.word("a command");
        if (command == "end") {
          line.end();
          return at;
        }
        if (command == "repeat" || command == "for") {
          at = parseBlock(command == "repeat", line, at, stop, bindings, pass);
          continue;
        }
        parseCommand(command, line, source.number, pass, !bindings.empty());
      } catch (const SyntaxError& e) {
        throw ScriptError(source.number, e.what());
      }
      ++at;
    }
    return at;
  }

  // One block from its first line at `at`; returns the line after its `end`.
  std::size_t parseBlock(bool repeat, Line& line, std::size_t at, std::size_t stop,
                         const Bindings& bindings, const std::string& pass) {
    std::string name;
    std::vector<std::string> values;
    if (repeat) {
      auto times = line.integer("the count", 0, 100000);
      values.assign(static_cast<std::size_t>(times), "");
    } else {
      name = line.word("the loop variable");
      line.expect("in");
      Value list = line.value("the list of values");
      if (!list.isList()) throw SyntaxError("for takes a [list] of values, got " + list.toText());
      for (const Value& item : list.asList())
        values.push_back(bindingText(item));
    }
    line.end();
    std::size_t end = findEnd(at + 1, stop);
    for (std::size_t i = 0; i < values.size(); ++i) {
      Bindings inner = bindings;
      if (!repeat) inner.insert(inner.begin(), {name, values[i]});
      std::string here =
          repeat ? "pass " + std::to_string(i + 1) + " of " + std::to_string(values.size())
                 : name + " = " + values[i];
      parseRange(at + 1, end, inner, pass.empty() ? here : pass + ", " + here);
    }
    return end + 1;
  }

  // The line of the `end` that closes the block whose body starts at `at`.
  std::size_t findEnd(std::size_t at, std::size_t stop) const {
    int depth = 0;
    for (std::size_t i = at; i < stop; ++i) {
      std::vector<Token> tokens;
      try {
        tokens = tokenize(lines_[i].text);
      } catch (const SyntaxError&) {
        continue;  // reported when the line itself is parsed
      }
      if (tokens.empty()) continue;
      if (tokens[0].isWord("repeat") || tokens[0].isWord("for")) ++depth;
      if (tokens[0].isWord("end") && depth-- == 0) return i;
    }
    throw ScriptError(lines_[at - 1].number, "the block has no end");
  }

  void parseCommand(const std::string& command, Line& line, int number, const std::string& pass,
                    bool inBlock) {
    if (command == "use") {
      if (inBlock) throw SyntaxError("use cannot be inside a block");
      useDirective(line, script_, directory_);
      return;
    }
    CommandParser parser = findCommand(command);
    if (!parser) throw SyntaxError("unknown command \"" + command + "\"");
    if (script_.steps.size() >= kMaxSteps)
      throw SyntaxError("the script runs more than " + std::to_string(kMaxSteps) + " commands");
    Action action = parser(line);
    if (!pass.empty()) action = inPass(std::move(action), pass);
    script_.steps.push_back(Step{number, std::move(action)});
  }

  // A failure in a block names its pass: "… (LEVEL = 2)".
  static Action inPass(Action action, const std::string& pass) {
    return [action = std::move(action), pass](Session& session) {
      try {
        action(session);
      } catch (const Failure& failure) {
        throw Failure(std::string(failure.what()) + " (" + pass + ")");
      }
    };
  }

  const std::vector<SourceLine>& lines_;
  const std::filesystem::path& directory_;
  Script script_;
};

}  // namespace

Script parseScript(std::string_view text, const std::filesystem::path& directory) {
  std::vector<SourceLine> lines;
  std::size_t start = 0;
  for (int number = 1; start <= text.size(); ++number) {
    std::size_t stop = std::min(text.find('\n', start), text.size());
    lines.push_back(SourceLine{number, std::string(text.substr(start, stop - start))});
    start = stop + 1;
  }
  ScriptParser parser(lines, directory);
  return parser.parse();
}

}  // namespace hs::app::scenario
