/*
 * Turns the words after `expect` or `wait until` into an Expectation: a description, its negated
 * description, and a closure that looks at the session and returns whether it holds and what was
 * seen. parseExpectation picks a parser by the first word; most parsers read a subject and hand it
 * to valueExpectation with a closure that reads the actual value, which matches() then compares
 * within a Tolerance. Words are checked while parsing and throw SyntaxError, while scene objects
 * are looked up at each observation, so one expectation can be observed repeatedly. The functions
 * at the end also serve the commands that share this syntax.
 */
#include "app/scenario/expectations.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/scenario/platform_calls.h"
#include "app/scenario/targets.h"
#include "platform/share.h"

namespace hs::app::scenario {

namespace {

// The larger of the two limits applies. They meet at an expected value of 100, where both allow
// 0.0001; at 5000 the relative one allows 0.005. Without it, large float values would fail on
// rounding alone.
constexpr double kDefaultTolerance = 1e-4;
constexpr double kDefaultRelativeTolerance = 1e-6;

// A default-constructed Tolerance, written {} by some callers, means the default limits and not an
// exact comparison.
struct Tolerance {
  std::optional<double> absolute;  // `~ 0.01`; else the default
  // A written tolerance replaces both defaults and does not grow with the value. The limit itself
  // still passes, so `~ 0` asks for equal numbers. NaN on either side does not hold, as any
  // comparison with it is false.
  bool within(double expected, double actual) const {
    double allowed =
        absolute ? *absolute
                 : std::max(kDefaultTolerance, kDefaultRelativeTolerance * std::fabs(expected));
    return std::fabs(expected - actual) <= allowed;
  }
  // Appears in messages only if the script wrote a tolerance.
  std::string suffix() const {
    return absolute ? " ~ " + Value(*absolute).toText() : std::string();
  }
};

// Numbers are compared first, so an integer and a float can match. Lists and maps recurse with the
// same tolerance, and the relative default is worked out for each number: [1, 5000] matches [1,
// 5000.004], but [1.004, 5000] does not match [1, 5000].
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
    // With equal sizes, finding each expected key in the actual map also proves that the actual
    // map has no extra ones.
    if (expected.asMap().size() != actual.asMap().size()) return false;
    for (const auto& [key, value] : expected.asMap()) {
      const Value* other = actual.find(key);
      if (!other || !matches(value, *other, tolerance)) return false;
    }
    return true;
  }
  // Reached by strings and other plain values, and by pairs of different kinds such as a list and
  // a number; the tolerance plays no part.
  return expected == actual;
}

// Leaves `absolute` unset when there is no `~`, which is how the default limits are kept apart
// from a written 0.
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
  // Must be built before `expected` is moved into the closure below.
  std::string shown = expected.toText() + tolerance.suffix();
  return Expectation{
      subject + " " + shown, subject + " other than " + shown,
      [expected = std::move(expected), tolerance, read = std::move(read)](Session& session) {
        // Read once and used for both the comparison and the message. This matters when reading
        // has effects, as with `expect result of call`, and it keeps the value shown the same as
        // the one judged.
        Value actual = read(session);
        return Observation{matches(expected, actual, tolerance), actual.toText()};
      }};
}

// For the usual form, where the expected value comes last on the line: the caller must have read
// the subject's words already, since this takes the next value and an optional `~`.
Expectation valueExpectation(const std::string& subject, Line& line,
                             std::function<Value(Session&)> read) {
  Value expected = line.value("the expected value");
  Tolerance tolerance = readTolerance(line);
  return valueExpectation(subject, std::move(expected), tolerance, std::move(read));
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
  // Not reached for the three kinds that storedKind can return; it gives the function a result on
  // every path.
  return {};
}

Expectation storeExpectation(Line& line) {
  StoredKind kind = storedKind(line);
  std::string key = line.name("the key");
  // The kind is part of the subject, so a message reads like `store int KEY 3` and shows which
  // getter was used.
  return valueExpectation(std::string("store ") + storedKindName(kind) + " " + key, line,
                          [kind, key](Session& s) { return storedValue(s, kind, key); });
}

Expectation fieldExpectation(Line& line) {
  ComponentTarget target = parseFieldTarget(line.word("OBJECT[:Type].field"));
  return valueExpectation(target.text, line, [target](Session& s) { return readField(s, target); });
}

Expectation staticExpectation(Line& line) {
  StaticTarget target = parseStaticTarget(line.word("Class.field"));
  // Statics belong to the classes and not to a scene, so the session is not used.
  return valueExpectation("static " + target.text, line,
                          [target](Session&) { return readStatic(target); });
}

Expectation existsExpectation(Line& line) {
  std::string path = line.path("the object path");
  return Expectation{path + " to exist", path + " not to exist", [path](Session& s) {
                       // Uses find(), whose null result is the answer here. The other expectations
                       // go through object(), because for them the object is a condition and not
                       // the question.
                       bool found = s.find(path) != nullptr;
                       return Observation{found, found ? "it exists" : "no such object"};
                     }};
}

Expectation activeExpectation(Line& line) {
  std::string path = line.path("the object path");
  return Expectation{path + " active in hierarchy", path + " inactive in hierarchy",
                     [path](Session& s) {
                       // Depends on the parents too: an object whose own flag is set is still
                       // inactive below an inactive parent.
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
  // The name is wrapped as a string Value, so it is compared exactly; the {} tolerance has no
  // effect on it.
  return valueExpectation("scene", Value(name), {}, [](Session& s) {
    return Value(s.engine().scenes().activeScene().name());
  });
}

std::string timesText(std::size_t n) {
  return n == 1 ? "1 time" : std::to_string(n) + " times";
}

Expectation logExpectation(Line& line) {
  std::string text = line.name("the log line");
  // Unset means "at least once", which differs from any written count: `times 0` holds only if the
  // line was not seen, and `times 2` fails when it was seen three times.
  std::optional<std::size_t> times;
  if (line.accept("times"))
    times = static_cast<std::size_t>(
        line.integer("the count", 0, std::numeric_limits<std::int64_t>::max()));
  std::string subject = "log " + quotedText(text);
  std::string description = times ? subject + " " + timesText(*times) : subject;
  return Expectation{description, "no " + subject, [text, times](Session& s) {
                       // Lines before the session's mark are left out, so an earlier occurrence
                       // cannot satisfy the expectation.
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

// `expect heard PATH [left, right]`: how loud the object's sound reaches each ear.
Expectation heardExpectation(Line& line) {
  std::string path = line.path("the object path");
  // The two gains form a list in the order left, right, so the tolerance applies to each ear
  // separately.
  return valueExpectation("heard " + path, line, [path](Session& s) {
    StereoGain ears = audioHeard(s.object(path));
    return Value(Value::List{ears.left, ears.right});
  });
}

Expectation enabledExpectation(Line& line) {
  ComponentOfType target = componentOfType(line);
  return Expectation{target.text + " enabled", target.text + " disabled", [target](Session& s) {
                       bool on = target.in(s).enabled();
                       return Observation{on, on ? "enabled" : "disabled"};
                     }};
}

Value vectorValue(Vec3 v) {
  return Value::List{v.x, v.y, v.z};
}

// `expect position|scale PATH [x, y, z]`: a vector of the object's transform.
Expectation vectorExpectation(const std::string& what, Line& line, Vec3 (*read)(const Transform&)) {
  std::string path = line.path("the object path");
  return valueExpectation(what + " of " + path, line, [path, read](Session& s) {
    return vectorValue(read(s.object(path).transform()));
  });
}

Expectation positionExpectation(Line& line) {
  return vectorExpectation("position", line, [](const Transform& t) { return t.position(); });
}

// Does not use valueExpectation, because different Euler angles can mean the same rotation: [0,
// 370, 0] and [0, 10, 0] must match, though their numbers differ by 360.
Expectation rotationExpectation(Line& line) {
  constexpr double kDefaultDegrees = 0.01;
  std::string path = line.path("the object path");
  Vec3 degrees = vectorArgument(line, "the Euler angles");
  Tolerance tolerance = readTolerance(line);
  // The tolerance is a single angle in degrees between the two rotations, not a limit for each
  // axis, and its default is 0.01 instead of the general one.
  double allowed = tolerance.absolute.value_or(kDefaultDegrees);
  std::string shown = vectorValue(degrees).toText() + tolerance.suffix();
  Quat expected = Quat::euler(degrees);
  std::string subject = "rotation of " + path;
  return Expectation{subject + " " + shown, subject + " other than " + shown,
                     [path, expected, allowed](Session& s) {
                       Quat actual = s.object(path).transform().rotation();
                       // The actual rotation is shown as Euler angles to be readable; they may
                       // look unlike the written ones even when the expectation holds.
                       return Observation{angleBetween(expected, actual) <= allowed,
                                          vectorValue(actual.eulerAngles()).toText()};
                     }};
}

Expectation scaleExpectation(Line& line) {
  // This is the local scale: an object of scale 2 under a parent of scale 3 is compared as 2.
  return vectorExpectation("scale", line, [](const Transform& t) { return t.localScale(); });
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
  // The count is exact, not a minimum. Its upper limit keeps the cast to int in range.
  auto times = static_cast<int>(line.integer("the count", 0, std::numeric_limits<int>::max()));
  // One of the two words must follow; which one does not matter, so `1 time` and `1 times` mean
  // the same.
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
  // Checked here because the kind of value decides what is compared; 2.5 or a list could match
  // neither an index nor a name.
  if (!expected.isInt() && !expected.isString())
    throw SyntaxError("the quality level is an index or a \"name\", got " + expected.toText());
  bool byName = expected.isString();
  return valueExpectation("quality level", expected, {}, [byName](Session& s) {
    const Application& app = s.engine().application();
    int level = app.qualityLevel();
    const auto& names = app.qualityLevelNames();
    if (!byName) return Value(level);
    // A level outside the list of names gives an empty name instead of reading past the end of the
    // vector.
    return Value(level >= 0 && static_cast<std::size_t>(level) < names.size()
                     ? names[static_cast<std::size_t>(level)]
                     : std::string());
  });
}

// The iterator pair builds one Value from each int.
Value intList(const std::vector<int>& items) {
  return Value::List(items.begin(), items.end());
}

// `expect ad event 4`: the last ad event the mediation was asked for;
// `expect ad events [0, 4]`: all of them since the launch, in order.
Expectation adEventExpectation(Line& line) {
  // Index 1 is `events`, which compares the whole history: same length and same order. `event`
  // looks at the last entry only, so after events 0 and 4 both `event 4` and `events [0, 4]` hold.
  bool all = line.choice({"event", "events"}) == 1;
  if (all)
    return valueExpectation("ad events", line,
                            [](Session& s) { return intList(adEventsReceived(s.engine())); });
  auto event = static_cast<int>(line.integer("the ad event", 0, 1000));
  return valueExpectation("last ad event", Value(event), {}, [](Session& s) {
    const std::vector<int>& events = adEventsReceived(s.engine());
    // Null stands for "no event yet". It keeps that case apart from event 0, which is a valid
    // number.
    return events.empty() ? Value(nullptr) : Value(events.back());
  });
}

// Whether `items` holds `text`; the items as the actual value.
Observation listHolds(const std::vector<std::string>& items, const std::string& text) {
  Value::List shown;
  for (const std::string& item : items)
    shown.push_back(item);
  // One exact match anywhere in the list is enough. The full list goes into the message, so a near
  // miss can be seen there.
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
                       // The shared texts are kept by the plugin's single instance and not by the
                       // engine, so the session is unused.
                       return listHolds(SharePlugin::instance().shared(), text);
                     }};
}

Expectation quitExpectation(Line&) {
  // No further words are read after `quit`.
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
                       // Looked up outside the try block, so a Failure about the object itself is
                       // not mistaken for a refused press.
                       GameObject& button = s.object(path);
                       try {
                         // Observing really presses the button. If the press is not refused, its
                         // effects stay, and each further observation, as in a `wait`, presses
                         // again.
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
  // Takes the arguments and the expected result together. For `2 3 5 ~ 0.1` the values are 2, 3
  // and 5: the 5 is split off as the expected result, 2 and 3 stay as arguments, and readTolerance
  // then takes the 0.1.
  std::vector<Value> values = line.valuesUntil("~");
  if (values.empty()) throw SyntaxError("the expected result is missing");
  Value expected = values.back();
  values.pop_back();
  Call call = parseCall(text, std::move(values));
  Tolerance tolerance = readTolerance(line);
  // The call runs at each observation, so under `wait` it is repeated once per look.
  return valueExpectation("result of " + text, std::move(expected), tolerance,
                          [call](Session& s) { return call.run(s); });
}

// Swaps the two descriptions and flips the result; the actual text stays. A Failure thrown by the
// inner observation is not flipped: it passes through, and observeOrFailure then reports it as not
// holding, so `wait until not …` keeps waiting.
Expectation negated(Expectation inner) {
  return Expectation{inner.negatedDescription, inner.description,
                     [observe = std::move(inner.observe)](Session& s) {
                       Observation seen = observe(s);
                       return Observation{!seen.holds, seen.actual};
                     }};
}

using ExpectationParser = Expectation (*)(Line&);

// Keyed by the first word only; parsers such as those for `time`, `opened` and `refused` check
// their second word themselves.
const std::map<std::string, ExpectationParser, std::less<>>& expectationParsers() {
  static const std::map<std::string, ExpectationParser, std::less<>> parsers = {
      {"store", storeExpectation},      {"field", fieldExpectation},
      {"static", staticExpectation},    {"exists", existsExpectation},
      {"active", activeExpectation},    {"text", textExpectation},
      {"time", timeScaleExpectation},   {"scene", sceneExpectation},
      {"log", logExpectation},          {"position", positionExpectation},
      {"volume", volumeExpectation},    {"playing", playingExpectation},
      {"enabled", enabledExpectation},  {"rotation", rotationExpectation},
      {"scale", scaleExpectation},      {"tag", tagExpectation},
      {"speed", speedExpectation},      {"animator", animatorExpectation},
      {"played", playedExpectation},    {"heard", heardExpectation},
      {"quality", qualityExpectation},  {"ad", adEventExpectation},
      {"opened", openedUrlExpectation}, {"shared", sharedExpectation},
      {"quit", quitExpectation},        {"refused", refusedExpectation},
      {"result", resultExpectation},
  };
  return parsers;
}

}  // namespace

Expectation parseExpectation(Line& line) {
  // The recursion lets the words repeat: `not not quit` is `quit` again, descriptions included.
  if (line.accept("not") || line.accept("no")) return negated(parseExpectation(line));
  std::string kind = line.word("what to expect");
  auto it = expectationParsers().find(kind);
  if (it == expectationParsers().end()) throw SyntaxError("unknown expectation \"" + kind + "\"");
  return it->second(line);
}

// For waiting, where an object may not be there yet: a Failure counts as not holding, with its
// message as the actual value. Other exceptions pass through.
Observation observeOrFailure(const Expectation& expectation, Session& session) {
  try {
    return expectation.observe(session);
  } catch (const Failure& failure) {
    return Observation{false, failure.what()};
  }
}

StoredKind storedKind(Line& line) {
  // Relies on StoredKind's values being 0, 1 and 2 in the order of these words; changing either
  // order alone would mix up the kinds.
  return static_cast<StoredKind>(line.choice({"int", "float", "string"}));
}

const char* storedKindName(StoredKind kind) {
  return kind == StoredKind::Int ? "int" : kind == StoredKind::Float ? "float" : "string";
}

Value checkedStoredValue(StoredKind kind, Line& line) {
  Value v = line.value("the value");
  // The range test is what makes the later cast to int in setStored exact: 3000000000 is an
  // integer Value but is refused here.
  bool fits = kind == StoredKind::Int ? v.isInt() && v.asInt() >= std::numeric_limits<int>::min() &&
                                            v.asInt() <= std::numeric_limits<int>::max()
              : kind == StoredKind::Float ? v.isNumber()
                                          : v.isString();
  if (!fits)
    throw SyntaxError(std::string("a stored ") + storedKindName(kind) + " cannot be " + v.toText());
  return v;
}

ComponentOfType componentOfType(Line& line) {
  std::string text = line.word("OBJECT:Type");
  // Splits at the last colon, so the path may contain colons itself: `a:b:T` gives the path `a:b`
  // and the type `T`. An empty part on either side is refused.
  std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
    throw SyntaxError("expected OBJECT:Type, got \"" + text + "\"");
  // Looks in the process-wide registry, so the types must be registered before a script is parsed.
  // The result keeps the pointer to the type but only the text of the path.
  const TypeInfo* type = TypeRegistry::global().find(text.substr(colon + 1));
  if (!type) throw SyntaxError("unknown type \"" + text.substr(colon + 1) + "\"");
  return ComponentOfType{text.substr(0, colon), type, text};
}

}  // namespace hs::app::scenario
