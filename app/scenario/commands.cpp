// The scenario language: each command's syntax and what it does. Commands are
// parsed into closures over their checked arguments, so a file with a mistake
// is refused before its first command runs.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "app/autoplay/campaign.h"
#include "app/scenario/paths.h"
#include "app/scenario/platform_calls.h"
#include "app/scenario/script.h"
#include "app/scenario/targets.h"
#include "app/scenario/tokens.h"
#include "platform/share.h"

namespace hs::app::scenario {

namespace {

constexpr double kDefaultTolerance = 1e-4;
constexpr double kDefaultRelativeTolerance = 1e-6;

// The tokens of one line, read left to right.
class Line {
 public:
  explicit Line(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  bool done() const { return pos_ >= tokens_.size(); }
  bool nextIs(std::string_view word) const { return !done() && tokens_[pos_].isWord(word); }

  bool accept(std::string_view word) {
    if (!nextIs(word)) return false;
    ++pos_;
    return true;
  }
  void expect(std::string_view word) {
    if (!accept(word)) throw SyntaxError("expected " + std::string(word) + ", got " + next());
  }
  // One of `words`; returns its index.
  std::size_t choice(std::initializer_list<std::string_view> words) {
    std::size_t i = 0;
    for (std::string_view word : words) {
      if (accept(word)) return i;
      ++i;
    }
    std::string list;
    for (std::string_view word : words)
      list += (list.empty() ? "" : "|") + std::string(word);
    throw SyntaxError("expected " + list + ", got " + next());
  }

  // A bare word or a "quoted string": object paths, keys, names.
  std::string name(const char* what) {
    if (done()) throw SyntaxError(std::string(what) + " is missing");
    const Token& token = tokens_[pos_];
    if (token.kind == Token::Kind::Structured)
      throw SyntaxError("expected " + std::string(what) + ", got " + token.text);
    ++pos_;
    return token.text;
  }
  // An object path (paths.h), checked step by step.
  std::string path(const char* what) {
    std::string text = name(what);
    checkObjectPath(text);
    return text;
  }
  // A bare word (never quoted): targets such as Canvas/Cash:Text.text.
  std::string word(const char* what) {
    if (done()) throw SyntaxError(std::string(what) + " is missing");
    if (tokens_[pos_].kind != Token::Kind::Word)
      throw SyntaxError("expected " + std::string(what) + ", got " + tokens_[pos_].text);
    return tokens_[pos_++].text;
  }
  Value value(const char* what) {
    if (done()) throw SyntaxError(std::string(what) + " is missing");
    return tokenValue(tokens_[pos_++]);
  }
  double number(const char* what) {
    Value v = value(what);
    if (!v.isNumber()) throw SyntaxError(std::string(what) + " is a number, got " + v.toText());
    return v.asNumber();
  }
  std::int64_t integer(const char* what, std::int64_t min, std::int64_t max) {
    Value v = value(what);
    if (!v.isInt() || v.asInt() < min || v.asInt() > max)
      throw SyntaxError(
          std::string(what) + " is a whole number from " + std::to_string(min) +
          (max == std::numeric_limits<std::int64_t>::max() ? " up" : " to " + std::to_string(max)) +
          ", got " + v.toText());
    return v.asInt();
  }
  // The values from here up to the end or the word `stop`.
  std::vector<Value> valuesUntil(std::string_view stop) {
    std::vector<Value> values;
    while (!done() && !nextIs(stop))
      values.push_back(tokenValue(tokens_[pos_++]));
    return values;
  }
  void end() {
    if (!done()) throw SyntaxError("unexpected " + next() + " at the end of the command");
  }

  // The tokens from here up to the last occurrence of `word`, which is consumed.
  Line untilLast(std::string_view word) {
    for (std::size_t i = tokens_.size(); i-- > pos_;)
      if (tokens_[i].isWord(word)) {
        Line head(
            {tokens_.begin() + static_cast<long>(pos_), tokens_.begin() + static_cast<long>(i)});
        pos_ = i + 1;
        return head;
      }
    throw SyntaxError("expected " + std::string(word));
  }

 private:
  std::string next() const {
    if (done()) return "the end of the line";
    const Token& t = tokens_[pos_];
    return t.kind == Token::Kind::String ? t.value.toText() : t.text;
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
};

// ---- comparing values -------------------------------------------------------

struct Tolerance {
  std::optional<double> absolute;  // `~ 0.01`; else the default
  bool within(double expected, double actual) const {
    double allowed =
        absolute ? *absolute
                 : std::max(kDefaultTolerance, kDefaultRelativeTolerance * std::fabs(expected));
    return std::fabs(expected - actual) <= allowed;
  }
  std::string suffix() const {
    return absolute ? " ~ " + Value(*absolute).toText() : std::string();
  }
};

bool matches(const Value& expected, const Value& actual, const Tolerance& tolerance) {
  if (expected.isNumber() && actual.isNumber())
    return tolerance.within(expected.asNumber(), actual.asNumber());
  if (expected.isList() && actual.isList()) {
    const auto& e = expected.asList();
    const auto& a = actual.asList();
    if (e.size() != a.size()) return false;
    for (std::size_t i = 0; i < e.size(); ++i)
      if (!matches(e[i], a[i], tolerance)) return false;
    return true;
  }
  if (expected.isMap() && actual.isMap()) {
    if (expected.asMap().size() != actual.asMap().size()) return false;
    for (const auto& [key, value] : expected.asMap()) {
      const Value* other = actual.find(key);
      if (!other || !matches(value, *other, tolerance)) return false;
    }
    return true;
  }
  return expected == actual;
}

Tolerance readTolerance(Line& line) {
  Tolerance tolerance;
  if (line.accept("~")) {
    double allowed = line.number("the tolerance");
    if (allowed < 0) throw SyntaxError("the tolerance is not negative");
    tolerance.absolute = allowed;
  }
  return tolerance;
}

// An expectation that a value read by `read` equals `expected`.
Expectation valueExpectation(const std::string& subject, Value expected, Tolerance tolerance,
                             std::function<Value(Session&)> read) {
  std::string shown = expected.toText() + tolerance.suffix();
  return Expectation{
      subject + " " + shown, subject + " other than " + shown,
      [expected = std::move(expected), tolerance, read = std::move(read)](Session& session) {
        Value actual = read(session);
        return Observation{matches(expected, actual, tolerance), actual.toText()};
      }};
}

Expectation valueExpectation(const std::string& subject, Line& line,
                             std::function<Value(Session&)> read) {
  Value expected = line.value("the expected value");
  Tolerance tolerance = readTolerance(line);
  return valueExpectation(subject, std::move(expected), tolerance, std::move(read));
}

Vec3 vectorArgument(Line& line, const char* what) {
  Value v = line.value(what);
  bool ok = v.isList() && v.asList().size() == 3;
  if (ok)
    for (const Value& item : v.asList())
      ok = ok && item.isNumber();
  if (!ok) throw SyntaxError(std::string(what) + " is [x, y, z], got " + v.toText());
  const auto& xyz = v.asList();
  return {static_cast<float>(xyz[0].asNumber()), static_cast<float>(xyz[1].asNumber()),
          static_cast<float>(xyz[2].asNumber())};
}

std::string quotedText(const std::string& text) {
  return Value(text).toText();
}

// ---- stored keys ----------------------------------------------------------------

enum class StoredKind { Int, Float, String };

StoredKind storedKind(Line& line) {
  return static_cast<StoredKind>(line.choice({"int", "float", "string"}));
}

const char* storedKindName(StoredKind kind) {
  return kind == StoredKind::Int ? "int" : kind == StoredKind::Float ? "float" : "string";
}

Value storedValue(Session& session, StoredKind kind, const std::string& key) {
  Store& store = session.engine().store();
  switch (kind) {
    case StoredKind::Int:
      return store.getInt(key);
    case StoredKind::Float:
      return store.getFloat(key);
    case StoredKind::String:
      return store.getString(key);
  }
  return {};
}

Value checkedStoredValue(StoredKind kind, Line& line) {
  Value v = line.value("the value");
  bool fits = kind == StoredKind::Int ? v.isInt() && v.asInt() >= std::numeric_limits<int>::min() &&
                                            v.asInt() <= std::numeric_limits<int>::max()
              : kind == StoredKind::Float ? v.isNumber()
                                          : v.isString();
  if (!fits)
    throw SyntaxError(std::string("a stored ") + storedKindName(kind) + " cannot be " + v.toText());
  return v;
}

std::function<void(Session&)> setStored(Line& line) {
  StoredKind kind = storedKind(line);
  std::string key = line.name("the key");
  Value v = checkedStoredValue(kind, line);
  line.end();
  return [kind, key, v](Session& session) {
    Store& store = session.engine().store();
    if (kind == StoredKind::Int)
      store.setInt(key, static_cast<int>(v.asInt()));
    else if (kind == StoredKind::Float)
      store.setFloat(key, static_cast<float>(v.asNumber()));
    else
      store.setString(key, v.asString());
  };
}

// ---- calls ----------------------------------------------------------------------

// What `call` runs: a static operation (`Class.op`) or a component's operation.
struct Call {
  const StaticOperationInfo* staticOperation = nullptr;
  ComponentTarget target;
  std::vector<Value> arguments;

  Value run(Session& session) const {
    if (staticOperation) return staticOperation->call(arguments);
    return callOperation(session, target, arguments.empty() ? nullptr : &arguments.front());
  }
};

// A static operation wins over an object of the same name as its class.
Call parseCall(const std::string& text, std::vector<Value> arguments) {
  Call call;
  call.arguments = std::move(arguments);
  if ((call.staticOperation = findStaticOperation(text))) {
    std::string problem = staticArgumentProblem(*call.staticOperation, call.arguments);
    if (!problem.empty()) throw SyntaxError(problem);
    return call;
  }
  call.target = parseOperationTarget(text);
  if (call.arguments.size() > 1)
    throw SyntaxError(call.target.member + " takes at most one argument");
  const Value* argument = call.arguments.empty() ? nullptr : &call.arguments.front();
  if (call.target.type) {
    std::string problem =
        argumentProblem(*call.target.type->operation(call.target.member), argument);
    if (!problem.empty()) throw SyntaxError(problem);
  }
  return call;
}

// ---- expectations -------------------------------------------------------------

Expectation parseExpectation(Line& line);

Expectation storeExpectation(Line& line) {
  StoredKind kind = storedKind(line);
  std::string key = line.name("the key");
  return valueExpectation(std::string("store ") + storedKindName(kind) + " " + key, line,
                          [kind, key](Session& s) { return storedValue(s, kind, key); });
}

Expectation fieldExpectation(Line& line) {
  ComponentTarget target = parseFieldTarget(line.word("OBJECT[:Type].field"));
  return valueExpectation(target.text, line, [target](Session& s) { return readField(s, target); });
}

Expectation staticExpectation(Line& line) {
  StaticTarget target = parseStaticTarget(line.word("Class.field"));
  return valueExpectation("static " + target.text, line,
                          [target](Session&) { return readStatic(target); });
}

Expectation existsExpectation(Line& line) {
  std::string path = line.path("the object path");
  return Expectation{path + " to exist", path + " not to exist", [path](Session& s) {
                       bool found = s.find(path) != nullptr;
                       return Observation{found, found ? "it exists" : "no such object"};
                     }};
}

Expectation activeExpectation(Line& line) {
  std::string path = line.path("the object path");
  return Expectation{path + " active in hierarchy", path + " inactive in hierarchy",
                     [path](Session& s) {
                       bool active = s.object(path).activeInHierarchy();
                       return Observation{active, active ? "active" : "inactive"};
                     }};
}

Expectation textExpectation(Line& line) {
  std::string path = line.path("the object path");
  return valueExpectation("text of " + path, line,
                          [path](Session& s) { return Value(labelText(s.object(path))); });
}

Expectation timeScaleExpectation(Line& line) {
  line.expect("scale");
  return valueExpectation("time scale", line,
                          [](Session& s) { return Value(s.engine().time().timeScale()); });
}

Expectation sceneExpectation(Line& line) {
  std::string name = line.name("the scene name");
  return valueExpectation("scene", Value(name), {}, [](Session& s) {
    return Value(s.engine().scenes().activeScene().name());
  });
}

std::string timesText(std::size_t n) {
  return n == 1 ? "1 time" : std::to_string(n) + " times";
}

Expectation logExpectation(Line& line) {
  std::string text = line.name("the log line");
  std::optional<std::size_t> times;
  if (line.accept("times"))
    times = static_cast<std::size_t>(
        line.integer("the count", 0, std::numeric_limits<std::int64_t>::max()));
  std::string subject = "log " + quotedText(text);
  std::string description = times ? subject + " " + timesText(*times) : subject;
  return Expectation{description, "no " + subject, [text, times](Session& s) {
                       std::size_t seen = s.engine().log().count(text, s.logMark());
                       bool holds = times ? seen == *times : seen > 0;
                       return Observation{holds, "seen " + timesText(seen) + " since the mark"};
                     }};
}

Expectation volumeExpectation(Line& line) {
  return valueExpectation("listener volume", line,
                          [](Session& s) { return Value(s.engine().audio().listenerVolume()); });
}

Expectation playingExpectation(Line& line) {
  std::string path = line.path("the object path");
  return Expectation{path + " playing", path + " not playing", [path](Session& s) {
                       bool playing = audioPlaying(s.object(path));
                       return Observation{playing, playing ? "playing" : "not playing"};
                     }};
}

// OBJECT:Type — the first component of that type on the object.
struct ComponentOfType {
  std::string path;
  const TypeInfo* type;
  std::string text;

  Component& in(Session& s) const {
    for (const auto& component : s.object(path).components())
      if (component->type() == type) return *component;
    throw Failure(path + " has no " + type->name);
  }
};

ComponentOfType componentOfType(Line& line) {
  std::string text = line.word("OBJECT:Type");
  std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
    throw SyntaxError("expected OBJECT:Type, got \"" + text + "\"");
  const TypeInfo* type = TypeRegistry::global().find(text.substr(colon + 1));
  if (!type) throw SyntaxError("unknown type \"" + text.substr(colon + 1) + "\"");
  return ComponentOfType{text.substr(0, colon), type, text};
}

Expectation enabledExpectation(Line& line) {
  ComponentOfType target = componentOfType(line);
  return Expectation{target.text + " enabled", target.text + " disabled", [target](Session& s) {
                       bool on = target.in(s).enabled();
                       return Observation{on, on ? "enabled" : "disabled"};
                     }};
}

Expectation positionExpectation(Line& line) {
  std::string path = line.path("the object path");
  return valueExpectation("position of " + path, line, [path](Session& s) {
    Vec3 p = s.object(path).transform().position();
    return Value(Value::List{p.x, p.y, p.z});
  });
}

Expectation rotationExpectation(Line& line) {
  constexpr double kDefaultDegrees = 0.01;
  std::string path = line.path("the object path");
  Vec3 degrees = vectorArgument(line, "the Euler angles");
  Tolerance tolerance = readTolerance(line);
  double allowed = tolerance.absolute.value_or(kDefaultDegrees);
  std::string shown =
      Value(Value::List{degrees.x, degrees.y, degrees.z}).toText() + tolerance.suffix();
  Quat expected = Quat::euler(degrees);
  std::string subject = "rotation of " + path;
  return Expectation{subject + " " + shown, subject + " other than " + shown,
                     [path, expected, allowed](Session& s) {
                       Quat actual = s.object(path).transform().rotation();
                       Vec3 e = actual.eulerAngles();
                       return Observation{angleBetween(expected, actual) <= allowed,
                                          Value(Value::List{e.x, e.y, e.z}).toText()};
                     }};
}

Expectation scaleExpectation(Line& line) {
  std::string path = line.path("the object path");
  return valueExpectation("scale of " + path, line, [path](Session& s) {
    Vec3 v = s.object(path).transform().localScale();
    return Value(Value::List{v.x, v.y, v.z});
  });
}

Expectation tagExpectation(Line& line) {
  std::string path = line.path("the object path");
  return valueExpectation("tag of " + path, line,
                          [path](Session& s) { return Value(s.object(path).tag()); });
}

Expectation speedExpectation(Line& line) {
  std::string path = line.path("the object path");
  return valueExpectation("speed of " + path, line,
                          [path](Session& s) { return Value(speedKmh(s.object(path))); });
}

Expectation animatorExpectation(Line& line) {
  std::string path = line.path("the object path");
  std::string parameter = line.name("the parameter");
  return valueExpectation(
      "animator " + path + " " + parameter, line,
      [path, parameter](Session& s) { return Value(animatorBool(s.object(path), parameter)); });
}

Expectation playedExpectation(Line& line) {
  std::string path = line.path("the object path");
  auto times = static_cast<int>(line.integer("the count", 0, std::numeric_limits<int>::max()));
  line.choice({"times", "time"});
  std::string subject = path + " played " + timesText(static_cast<std::size_t>(times));
  return Expectation{
      subject, path + " not played " + timesText(static_cast<std::size_t>(times)),
      [path, times](Session& s) {
        int count = audioPlayCount(s.object(path));
        return Observation{count == times, "played " + timesText(static_cast<std::size_t>(count))};
      }};
}

// `expect quality 2` (the level's index) or `expect quality "High"` (its name).
Expectation qualityExpectation(Line& line) {
  Value expected = line.value("the quality level");
  if (!expected.isInt() && !expected.isString())
    throw SyntaxError("the quality level is an index or a \"name\", got " + expected.toText());
  bool byName = expected.isString();
  return valueExpectation("quality level", expected, {}, [byName](Session& s) {
    const Application& app = s.engine().application();
    int level = app.qualityLevel();
    const auto& names = app.qualityLevelNames();
    if (!byName) return Value(level);
    return Value(level >= 0 && static_cast<std::size_t>(level) < names.size()
                     ? names[static_cast<std::size_t>(level)]
                     : std::string());
  });
}

Value intList(const std::vector<int>& items) {
  return Value::List(items.begin(), items.end());
}

// `expect ad event 4`: the last ad event the mediation was asked for;
// `expect ad events [0, 4]`: all of them since the launch, in order.
Expectation adEventExpectation(Line& line) {
  bool all = line.choice({"event", "events"}) == 1;
  if (all)
    return valueExpectation("ad events", line,
                            [](Session& s) { return intList(adEventsReceived(s.engine())); });
  auto event = static_cast<int>(line.integer("the ad event", 0, 1000));
  return valueExpectation("last ad event", Value(event), {}, [](Session& s) {
    const std::vector<int>& events = adEventsReceived(s.engine());
    return events.empty() ? Value(nullptr) : Value(events.back());
  });
}

// Whether `items` holds `text`; the items as the actual value.
Observation listHolds(const std::vector<std::string>& items, const std::string& text) {
  Value::List shown;
  for (const std::string& item : items)
    shown.push_back(item);
  return Observation{std::find(items.begin(), items.end(), text) != items.end(),
                     Value(shown).toText()};
}

Expectation openedUrlExpectation(Line& line) {
  line.expect("url");
  std::string url = line.name("the URL");
  std::string subject = "opened url " + quotedText(url);
  return Expectation{subject, "no " + subject, [url](Session& s) {
                       return listHolds(s.engine().application().openedUrls(), url);
                     }};
}

Expectation sharedExpectation(Line& line) {
  std::string text = line.name("the shared text");
  std::string subject = "shared " + quotedText(text);
  return Expectation{subject, "nothing " + subject, [text](Session&) {
                       return listHolds(SharePlugin::instance().shared(), text);
                     }};
}

Expectation quitExpectation(Line&) {
  return Expectation{"quit", "no quit", [](Session& s) {
                       bool quit = s.engine().application().quitRequested();
                       return Observation{quit, quit ? "quit" : "running"};
                     }};
}

// `expect refused press PATH`: the press is refused (and does nothing).
Expectation refusedExpectation(Line& line) {
  line.expect("press");
  std::string path = line.path("the button path");
  return Expectation{"press " + path + " refused", "press " + path + " not refused",
                     [path](Session& s) {
                       GameObject& button = s.object(path);
                       try {
                         pressButton(button);
                       } catch (const Failure& refusal) {
                         return Observation{true, refusal.what()};
                       }
                       return Observation{false, "pressed"};
                     }};
}

// `expect result of call TARGET ARGUMENT… VALUE [~ TOL]`: the last value is
// the expected result, the ones before it the arguments.
Expectation resultExpectation(Line& line) {
  line.expect("of");
  line.expect("call");
  std::string text = line.word("OBJECT[:Type].operation or Class.operation");
  std::vector<Value> values = line.valuesUntil("~");
  if (values.empty()) throw SyntaxError("the expected result is missing");
  Value expected = values.back();
  values.pop_back();
  Call call = parseCall(text, std::move(values));
  Tolerance tolerance = readTolerance(line);
  return valueExpectation("result of " + text, std::move(expected), tolerance,
                          [call](Session& s) { return call.run(s); });
}

Expectation negated(Expectation inner) {
  return Expectation{inner.negatedDescription, inner.description,
                     [observe = std::move(inner.observe)](Session& s) {
                       Observation seen = observe(s);
                       return Observation{!seen.holds, seen.actual};
                     }};
}

using ExpectationParser = Expectation (*)(Line&);

const std::map<std::string, ExpectationParser, std::less<>>& expectationParsers() {
  static const std::map<std::string, ExpectationParser, std::less<>> parsers = {
      {"store", storeExpectation},     {"field", fieldExpectation},
      {"static", staticExpectation},   {"exists", existsExpectation},
      {"active", activeExpectation},   {"text", textExpectation},
      {"time", timeScaleExpectation},  {"scene", sceneExpectation},
      {"log", logExpectation},         {"position", positionExpectation},
      {"volume", volumeExpectation},   {"playing", playingExpectation},
      {"enabled", enabledExpectation}, {"rotation", rotationExpectation},
      {"scale", scaleExpectation},     {"tag", tagExpectation},
      {"speed", speedExpectation},     {"animator", animatorExpectation},
      {"played", playedExpectation},   {"quality", qualityExpectation},
      {"ad", adEventExpectation},      {"opened", openedUrlExpectation},
      {"shared", sharedExpectation},   {"quit", quitExpectation},
      {"refused", refusedExpectation}, {"result", resultExpectation},
  };
  return parsers;
}

Expectation parseExpectation(Line& line) {
  if (line.accept("not") || line.accept("no")) return negated(parseExpectation(line));
  std::string kind = line.word("what to expect");
  auto it = expectationParsers().find(kind);
  if (it == expectationParsers().end()) throw SyntaxError("unknown expectation \"" + kind + "\"");
  return it->second(line);
}

Observation observeOrFailure(const Expectation& expectation, Session& session) {
  try {
    return expectation.observe(session);
  } catch (const Failure& failure) {
    return Observation{false, failure.what()};
  }
}

// ---- commands -------------------------------------------------------------------

using Action = std::function<void(Session&)>;

Action expectCommand(Line& line) {
  Expectation expectation = parseExpectation(line);
  line.end();
  return [expectation](Session& session) {
    Observation seen = expectation.observe(session);
    if (!seen.holds) throw Failure("expected " + expectation.description + " got " + seen.actual);
  };
}

Action waitCommand(Line& line) {
  line.expect("until");
  Line condition = line.untilLast("within");
  Expectation expectation = parseExpectation(condition);
  condition.end();
  double amount = line.number("the bound");
  bool seconds = line.choice({"frames", "frame", "seconds", "second"}) >= 2;
  line.end();
  if (amount < 0 || (!seconds && amount != std::floor(amount)))
    throw SyntaxError("the bound is a whole number of frames or a number of seconds");
  std::string bound = Value(amount).toText() + (seconds ? " seconds" : " frames");
  return [expectation, amount, seconds, bound](Session& session) {
    long frames = seconds ? session.framesFor(amount) : static_cast<long>(amount);
    Observation seen = observeOrFailure(expectation, session);
    for (long i = 0; i < frames && !seen.holds; ++i) {
      session.advanceFrames(1);
      seen = observeOrFailure(expectation, session);
    }
    if (!seen.holds)
      throw Failure("expected " + expectation.description + " within " + bound + " got " +
                    seen.actual);
  };
}

Action advanceCommand(Line& line) {
  double amount = line.number("the amount");
  bool seconds = line.choice({"frames", "frame", "seconds", "second"}) >= 2;
  line.end();
  if (amount < 0 || (!seconds && amount != std::floor(amount)))
    throw SyntaxError("advance takes a whole number of frames or a number of seconds");
  return [amount, seconds](Session& session) {
    session.advanceFrames(seconds ? session.framesFor(amount) : static_cast<long>(amount));
  };
}

Action loadCommand(Line& line) {
  line.expect("scene");
  auto loadNow = [](Session& session, const SceneInfo& info) {
    try {
      session.engine().scenes().loadSceneNow(info);
    } catch (const DataError& e) {
      throw Failure(std::string("cannot load the scene: ") + e.what());
    }
  };
  if (line.accept("index")) {
    int index = static_cast<int>(line.integer("the build index", 0, 1000000));
    line.end();
    return [index, loadNow](Session& session) {
      const auto& list = session.engine().scenes().buildList();
      if (static_cast<std::size_t>(index) >= list.size())
        throw Failure("scene index " + std::to_string(index) + " is not in the build list");
      loadNow(session, list[static_cast<std::size_t>(index)]);
    };
  }
  if (line.accept("file")) {
    std::string file = line.name("the scene file");
    line.end();
    return [file](Session& session) {
      try {
        session.engine().scenes().loadSceneFileNow(session.resolve(file));
      } catch (const DataError& e) {
        throw Failure(std::string("cannot load the scene: ") + e.what());
      }
    };
  }
  std::string name = line.name("the scene name");
  line.end();
  return [name, loadNow](Session& session) {
    const SceneInfo* info = session.engine().scenes().findInBuildList(name);
    if (!info) throw Failure("scene " + quotedText(name) + " is not in the build list");
    loadNow(session, *info);
  };
}

Action pressCommand(Line& line) {
  std::string path = line.path("the button path");
  line.end();
  return [path](Session& session) { pressButton(session.object(path)); };
}

Action callCommand(Line& line) {
  std::string text = line.word("OBJECT[:Type].operation or Class.operation");
  Call call = parseCall(text, line.valuesUntil("~"));
  line.end();
  return [call](Session& session) { call.run(session); };
}

Action triggerCommand(Line& line) {
  bool enter = line.choice({"enter", "exit"}) == 0;
  std::string mover = line.path("the moving object");
  std::string volume = line.path("the trigger volume");
  line.end();
  return [enter, mover, volume](Session& session) {
    GameObject& moving = session.object(mover);
    GameObject& trigger = session.object(volume);
    if (enter)
      enterTrigger(session.engine(), moving, trigger);
    else
      exitTrigger(session.engine(), moving, trigger);
  };
}

Action collideCommand(Line& line) {
  std::string a = line.path("the first object");
  std::string b = line.path("the second object");
  line.end();
  return [a, b](Session& session) {
    raiseCollision(session.engine(), session.object(a), session.object(b));
  };
}

Action teleportCommand(Line& line) {
  std::string path = line.path("the object path");
  Vec3 position = vectorArgument(line, "the position");
  line.end();
  return [path, position](Session& session) {
    session.object(path).transform().setPosition(position);
  };
}

Action rotateCommand(Line& line) {
  std::string path = line.path("the object path");
  Vec3 degrees = vectorArgument(line, "the Euler angles");
  line.end();
  return [path, degrees](Session& session) {
    session.object(path).transform().setEulerAngles(degrees);
  };
}

Action moveCommand(Line& line) {
  std::string path = line.path("the object path");
  Vec3 delta = vectorArgument(line, "the offset");
  line.end();
  return [path, delta](Session& session) {
    session.object(path).transform().translate(delta, Space::World);
  };
}

Action logCommand(Line& line) {
  line.expect("mark");
  line.end();
  return [](Session& session) { session.markLog(); };
}

Action restartCommand(Line& line) {
  line.end();
  return [](Session& session) { session.restart(); };
}

Action screenshotCommand(Line& line) {
  std::string file = line.name("the PNG file");
  line.end();
  return [file](Session& session) { session.screenshot(file); };
}

// ---- set ... ----------------------------------------------------------------------

Action setField(Line& line) {
  ComponentTarget target = parseFieldTarget(line.word("OBJECT[:Type].field"));
  Value v = line.value("the value");
  line.end();
  return [target, v](Session& session) { writeField(session, target, v); };
}

Action setStatic(Line& line) {
  StaticTarget target = parseStaticTarget(line.word("Class.field"));
  Value v = line.value("the value");
  line.end();
  return [target, v](Session& session) { writeStatic(session, target, v); };
}

Action setFrameTime(Line& line) {
  line.expect("time");
  double seconds = line.number("the frame time");
  line.end();
  if (seconds < 0.0001 || seconds > 1) throw SyntaxError("the frame time is 0.0001 to 1 seconds");
  return [seconds](Session& session) { session.setFrameTime(static_cast<float>(seconds)); };
}

Action setTimeScale(Line& line) {
  line.expect("scale");
  double scale = line.number("the time scale");
  line.end();
  if (scale < 0) throw SyntaxError("the time scale is not negative");
  return [scale](Session& session) {
    session.engine().time().setTimeScale(static_cast<float>(scale));
  };
}

Action setInternet(Line& line) {
  bool reachable = line.choice({"reachable", "unreachable"}) == 0;
  line.end();
  return [reachable](Session& session) {
    session.engine().application().setInternetReachable(reachable);
  };
}

bool downOrUp(Line& line) {
  return line.choice({"down", "up"}) == 0;
}

Action setKey(Line& line) {
  std::string key = line.name("the key name");
  bool down = downOrUp(line);
  line.end();
  return [key, down](Session& session) { session.engine().input().setKey(key, down); };
}

Action setMouse(Line& line) {
  line.expect("button");
  int button = static_cast<int>(line.integer("the mouse button", 0, 2));
  bool down = downOrUp(line);
  line.end();
  return
      [button, down](Session& session) { session.engine().input().setMouseButton(button, down); };
}

Action setAxis(Line& line) {
  std::string axis = line.name("the axis name");
  double value = line.number("the axis value");
  line.end();
  return [axis, value](Session& session) {
    session.engine().input().setAxis(axis, static_cast<float>(value));
  };
}

Action setDropdown(Line& line) {
  std::string path = line.path("the dropdown path");
  int index = static_cast<int>(line.integer("the option index", 0, 1000000));
  line.end();
  return [path, index](Session& session) { setDropdownValue(session.object(path), index); };
}

Action setSlider(Line& line) {
  std::string path = line.path("the slider path");
  double value = line.number("the slider value");
  line.end();
  return [path, value](Session& session) {
    setSliderValue(session.object(path), static_cast<float>(value));
  };
}

Action setScrollbar(Line& line) {
  std::string path = line.path("the scroll bar path");
  double value = line.number("the scroll bar value");
  line.end();
  return [path, value](Session& session) {
    setScrollbarValue(session.object(path), static_cast<float>(value));
  };
}

bool boolArgument(Line& line, const char* what) {
  Value v = line.value(what);
  if (!v.isBool()) throw SyntaxError(std::string(what) + " is true or false, got " + v.toText());
  return v.asBool();
}

Action setToggle(Line& line) {
  std::string path = line.path("the toggle path");
  bool on = boolArgument(line, "the toggle state");
  line.end();
  return [path, on](Session& session) { setToggleValue(session.object(path), on); };
}

Action setActive(Line& line) {
  std::string path = line.path("the object path");
  bool active = boolArgument(line, "the active flag");
  line.end();
  return [path, active](Session& session) { session.object(path).setActive(active); };
}

Action setEnabled(Line& line) {
  ComponentOfType target = componentOfType(line);
  bool enabled = boolArgument(line, "the enabled flag");
  line.end();
  return [target, enabled](Session& session) { target.in(session).setEnabled(enabled); };
}

using CommandParser = Action (*)(Line&);

const std::map<std::string, CommandParser, std::less<>>& setParsers() {
  static const std::map<std::string, CommandParser, std::less<>> parsers = {
      {"store", setStored},      {"field", setField},     {"static", setStatic},
      {"frame", setFrameTime},   {"time", setTimeScale},  {"internet", setInternet},
      {"key", setKey},           {"mouse", setMouse},     {"axis", setAxis},
      {"dropdown", setDropdown}, {"slider", setSlider},   {"scrollbar", setScrollbar},
      {"toggle", setToggle},     {"enabled", setEnabled}, {"active", setActive},
  };
  return parsers;
}

Action setCommand(Line& line) {
  std::string what = line.word("what to set");
  auto it = setParsers().find(what);
  if (it == setParsers().end()) throw SyntaxError("cannot set \"" + what + "\"");
  return it->second(line);
}

// A name that the ad simulation checks, refused before anything runs.
template <class Check>
std::string checkedAdText(const std::string& text, Check check) {
  try {
    check(text);
  } catch (const DataError& e) {
    throw SyntaxError(e.what());
  }
  return text;
}

std::string optionalAdTarget(Line& line) {
  return line.done() ? std::string() : checkedAdText(line.name("the ad target"), checkAdTarget);
}

// ads duplicate finish|skip|close|abort [TARGET]: every callback of the ending arrives twice.
Action adsDuplicateCommand(Line& line) {
  static constexpr AdAction kActions[] = {AdAction::Finish, AdAction::Skip, AdAction::Close,
                                          AdAction::Abort};
  AdAction action = kActions[line.choice({"finish", "skip", "close", "abort"})];
  std::string target = optionalAdTarget(line);
  line.end();
  return [target, action](Session& session) { actOnAd(session.engine(), target, action, 2); };
}

// ads fill|fail|finish|skip|close|abort|click|set|duplicate …: scripted ad outcomes.
Action adsCommand(Line& line) {
  if (line.accept("duplicate")) return adsDuplicateCommand(line);
  std::size_t what =
      line.choice({"fill", "fail", "set", "finish", "skip", "close", "abort", "click"});
  if (what <= 1) {
    std::string target = checkedAdText(line.name("the ad target"), checkAdTarget);
    std::string message = what == 1 && !line.done() ? line.name("the failure message") : "";
    line.end();
    return [target, fill = what == 0, message](Session& session) {
      scriptAdLoad(session.engine(), target, fill, message);
    };
  }
  if (what == 2) {
    std::string assignment = checkedAdText(line.name("KEY=VALUE"), checkAdSetting);
    line.end();
    return [assignment](Session& session) { setAdSetting(session.engine(), assignment); };
  }
  static constexpr AdAction kActions[] = {AdAction::Finish, AdAction::Skip, AdAction::Close,
                                          AdAction::Abort, AdAction::Click};
  AdAction action = kActions[what - 3];
  std::string target = optionalAdTarget(line);
  line.end();
  return [target, action](Session& session) { actOnAd(session.engine(), target, action); };
}

// `autoplay level N [vehicle V] within S seconds`, `autoplay mission N easy|medium|hard
// within S seconds`: the bot plays to that goal from the current screen.
Action autoplayCommand(Line& line) {
  autoplay::Goal goal;
  if (line.choice({"level", "mission"}) == 0) {
    autoplay::DrivingGoal driving{.level = static_cast<int>(line.integer("the level", 1, 10)) - 1};
    if (line.accept("vehicle"))
      driving.vehicle = static_cast<int>(line.integer("the vehicle", 1, 6)) - 1;
    goal = driving;
  } else {
    int mission = static_cast<int>(line.integer("the mission", 1, 10));
    int difficulty = static_cast<int>(line.choice({"easy", "medium", "hard"}));
    goal = autoplay::MissionGoal{.difficulty = difficulty, .mission = mission};
  }
  line.expect("within");
  double seconds = line.number("the bound");
  line.choice({"seconds", "second"});
  line.end();
  return [goal, seconds](Session& session) {
    std::string failure = autoplay::playGoal(session.engine(), goal, session.framesFor(seconds),
                                             [&session] { session.advanceFrames(1); });
    if (!failure.empty()) throw Failure(failure);
  };
}

const std::map<std::string, CommandParser, std::less<>>& commandParsers() {
  static const std::map<std::string, CommandParser, std::less<>> parsers = {
      {"set", setCommand},           {"expect", expectCommand},   {"wait", waitCommand},
      {"advance", advanceCommand},   {"load", loadCommand},       {"press", pressCommand},
      {"call", callCommand},         {"trigger", triggerCommand}, {"collide", collideCommand},
      {"teleport", teleportCommand}, {"rotate", rotateCommand},   {"move", moveCommand},
      {"log", logCommand},           {"ads", adsCommand},         {"screenshot", screenshotCommand},
      {"restart", restartCommand},   {"autoplay", autoplayCommand},
  };
  return parsers;
}

void useSeed(Line& line, Script& script) {
  auto seed = static_cast<std::uint64_t>(
      line.integer("the seed", 0, std::numeric_limits<std::int64_t>::max()));
  line.end();
  if (!script.steps.empty())
    throw SyntaxError("use comes before the first command: the engine starts with the first");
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
  if (!script.steps.empty())
    throw SyntaxError("use comes before the first command: the engine starts with the first");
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
    auto it = commandParsers().find(command);
    if (it == commandParsers().end()) throw SyntaxError("unknown command \"" + command + "\"");
    if (script_.steps.size() >= kMaxSteps)
      throw SyntaxError("the script runs more than " + std::to_string(kMaxSteps) + " commands");
    Action action = it->second(line);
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
