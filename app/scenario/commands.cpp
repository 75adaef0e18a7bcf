// The scenario language's commands: each command's syntax and what it does.
// Commands are parsed into closures over their checked arguments, so a file
// with a mistake is refused before its first command runs.
#include "app/scenario/commands.h"

#include <cmath>
#include <limits>
#include <map>

#include "app/autoplay/campaign.h"
#include "app/scenario/expectations.h"
#include "app/scenario/platform_calls.h"
#include "app/scenario/targets.h"

namespace hs::app::scenario {

namespace {

// ---- commands -------------------------------------------------------------------

Action expectCommand(Line& line) {
  // The expectation is parsed once, here; the closure keeps a copy of the result, so running the
  // command does not go back to the line.
  Expectation expectation = parseExpectation(line);
  line.end();
  return [expectation](Session& session) {
    // A Failure thrown by the observation itself leaves the command with its own message instead
    // of "expected … got …". `wait` differs: it goes through observeOrFailure and takes such a
    // Failure as "not yet".
    Observation seen = expectation.observe(session);
    if (!seen.holds) throw Failure("expected " + expectation.description + " got " + seen.actual);
  };
}

// `wait until EXPECTATION within N frames|seconds`. The condition is split off as a Line of its
// own, so the expectation's parser sees just its own words, and each of the two lines gets its own
// end() check.
Action waitCommand(Line& line) {
  line.expect("until");
  Line condition = line.untilLast("within");
  Expectation expectation = parseExpectation(condition);
  condition.end();
  double amount = line.number("the bound");
  // choice() gives the index of the word it matched. The two spellings of frames come first, so
  // index 2 or 3 means seconds; keep that order if words are added.
  bool seconds = line.choice({"frames", "frame", "seconds", "second"}) >= 2;
  line.end();
  // 2.5 seconds passes and 2.5 frames is refused, because a frame count is later cast to long,
  // which would silently drop the fraction. Zero is accepted in both units.
  if (amount < 0 || (!seconds && amount != std::floor(amount)))
    throw SyntaxError("the bound is a whole number of frames or a number of seconds");
  std::string bound = Value(amount).toText() + (seconds ? " seconds" : " frames");
  return [expectation, amount, seconds, bound](Session& session) {
    // Seconds become frames when the command runs, not when it is parsed, since the conversion
    // needs the session.
    long frames = seconds ? session.framesFor(amount) : static_cast<long>(amount);
    // The first look comes before any frame is advanced, so a bound of 0 tests the present state.
    // With a bound of 3 frames there are at most four observations: one now and one after each
    // frame.
    Observation seen = observeOrFailure(expectation, session);
    // The loop ends at the first observation that holds, so the next command starts in that very
    // frame and not at the end of the bound.
    for (long i = 0; i < frames && !seen.holds; ++i) {
      session.advanceFrames(1);
      seen = observeOrFailure(expectation, session);
    }
    // The actual value reported is the one from the last frame tried, which may itself be the text
    // of a Failure.
    if (!seen.holds)
      throw Failure("expected " + expectation.description + " within " + bound + " got " +
                    seen.actual);
  };
}

Action advanceCommand(Line& line) {
  double amount = line.number("the amount");
  // Same word order and same index test as in waitCommand: 0 and 1 are frames, 2 and 3 are
  // seconds.
  bool seconds = line.choice({"frames", "frame", "seconds", "second"}) >= 2;
  line.end();
  if (amount < 0 || (!seconds && amount != std::floor(amount)))
    throw SyntaxError("advance takes a whole number of frames or a number of seconds");
  return [amount, seconds](Session& session) {
    // The cast to long loses nothing, because a fractional frame count was refused during parsing.
    session.advanceFrames(seconds ? session.framesFor(amount) : static_cast<long>(amount));
  };
}

Action loadCommand(Line& line) {
  line.expect("scene");
  // Shared by the index and name forms. It turns a DataError from loading into a Failure, the
  // error type the other commands report at run time. It captures nothing, so each closure can
  // hold its own copy.
  auto loadNow = [](Session& session, const SceneInfo& info) {
    try {
      session.engine().scenes().loadSceneNow(info);
    } catch (const DataError& e) {
      throw Failure(std::string("cannot load the scene: ") + e.what());
    }
  };
  // The words `index` and `file` are tried first; whatever else follows `scene` is read as a scene
  // name.
  if (line.accept("index")) {
    // The limit of 1000000 keeps the cast to int in range. The real limit is the length of the
    // build list, which needs a session and is tested when the command runs: with 3 scenes, index
    // 2 loads and index 3 fails.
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
        // The file form does not consult the build list. The path is resolved by the session
        // inside the try block, so a DataError from either step is reported the same way.
        session.engine().scenes().loadSceneFileNow(session.resolve(file));
      } catch (const DataError& e) {
        throw Failure(std::string("cannot load the scene: ") + e.what());
      }
    };
  }
  std::string name = line.name("the scene name");
  line.end();
  return [name, loadNow](Session& session) {
    // The lookup waits until the command runs, as parsing has no session; a null result means that
    // the build list has no scene of that name.
    const SceneInfo* info = session.engine().scenes().findInBuildList(name);
    if (!info) throw Failure("scene " + quotedText(name) + " is not in the build list");
    loadNow(session, *info);
  };
}

// press PATH, hold PATH, release PATH: `use` acts on the button at PATH.
Action buttonCommand(Line& line, void (*use)(GameObject&)) {
  // Only the path is kept. The object is looked up each time the command runs, so a button that
  // does not exist yet while the script is parsed can still be named.
  std::string path = line.path("the button path");
  line.end();
  return [path, use](Session& session) { use(session.object(path)); };
}

Action pressCommand(Line& line) {
  return buttonCommand(line, pressButton);
}

Action holdCommand(Line& line) {
  return buttonCommand(line, holdButton);
}

Action releaseCommand(Line& line) {
  return buttonCommand(line, releaseButton);
}

// An angle in degrees: a number that fits a float.
float degreesArgument(Line& line, const char* what) {
  // The test is made on the narrowed value: 1e39 is a finite double but becomes infinity as a
  // float, so it is refused here and does not reach the wheel or the tilt sensor.
  double degrees = line.number(what);
  if (!std::isfinite(static_cast<float>(degrees)))
    throw SyntaxError(std::string(what) + " is out of range, got " + Value(degrees).toText());
  return static_cast<float>(degrees);
}

// grab PATH DEGREES, drag PATH DEGREES: the pointer on the steering wheel at PATH.
Action wheelCommand(Line& line, void (*use)(GameObject&, float)) {
  // Each read consumes words from the line, so the path must be read before the angle, in the
  // order in which they are written.
  std::string path = line.path("the steering wheel path");
  float pointerAngle = degreesArgument(line, "the pointer's angle");
  line.end();
  return [path, use, pointerAngle](Session& session) { use(session.object(path), pointerAngle); };
}

Action grabCommand(Line& line) {
  return wheelCommand(line, grabWheel);
}

Action dragCommand(Line& line) {
  return wheelCommand(line, dragWheel);
}

// tilt DEGREES: a reading of the device's tilt sensor.
Action tiltCommand(Line& line) {
  float degrees = degreesArgument(line, "the tilt in degrees");
  line.end();
  return [degrees](Session& session) { session.engine().input().setTilt(degrees); };
}

Action callCommand(Line& line) {
  std::string text = line.word("OBJECT[:Type].operation or Class.operation");
  // Arguments are collected just as for `expect result of call`, up to a `~`. A plain call has no
  // expected result, so nothing here reads a tolerance and the call's return value is dropped.
  Call call = parseCall(text, line.valuesUntil("~"));
  line.end();
  return [call](Session& session) { call.run(session); };
}

Action triggerCommand(Line& line) {
  // Index 0 is `enter`, so the flag is true for that word and false for `exit`.
  bool enter = line.choice({"enter", "exit"}) == 0;
  std::string mover = line.path("the moving object");
  std::string volume = line.path("the trigger volume");
  line.end();
  return [enter, mover, volume](Session& session) {
    // Both objects are looked up before the trigger is raised, so a Failure from either lookup
    // comes before any effect.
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
    // Sets the position outright, whereas `move` adds an offset to it.
    session.object(path).transform().setPosition(position);
  };
}

Action rotateCommand(Line& line) {
  std::string path = line.path("the object path");
  Vec3 degrees = vectorArgument(line, "the Euler angles");
  line.end();
  return [path, degrees](Session& session) {
    // Replaces the object's rotation with these angles; it does not turn the object further by
    // them.
    session.object(path).transform().setEulerAngles(degrees);
  };
}

Action moveCommand(Line& line) {
  std::string path = line.path("the object path");
  Vec3 delta = vectorArgument(line, "the offset");
  line.end();
  return [path, delta](Session& session) {
    // The offset runs along the world's axes, not the object's own: [0, 0, 1] moves along world z
    // even if the object has been turned by 90 degrees.
    session.object(path).transform().translate(delta, Space::World);
  };
}

Action logCommand(Line& line) {
  line.expect("mark");
  line.end();
  // `expect log` counts from this mark, so a script sets it just before the step whose log lines
  // it wants to check.
  return [](Session& session) { session.markLog(); };
}

Action restartCommand(Line& line) {
  line.end();
  // Commands hold paths and values, not pointers to scene objects, so those that come after a
  // restart look up their objects afresh.
  return [](Session& session) { session.restart(); };
}

Action screenshotCommand(Line& line) {
  std::string file = line.name("the PNG file");
  line.end();
  return [file](Session& session) { session.screenshot(file); };
}

// The kind is read first because it decides both which values checkedStoredValue accepts now and
// which setter runs later.
Action setStored(Line& line) {
  StoredKind kind = storedKind(line);
  std::string key = line.name("the key");
  Value v = checkedStoredValue(kind, line);
  line.end();
  return [kind, key, v](Session& session) {
    Store& store = session.engine().store();
    // The cast to int is exact, since checkedStoredValue has already refused anything outside
    // int's range. The float branch does round: 0.1 is stored about 1.5e-9 too high, far inside
    // the default tolerance of `expect store float`.
    if (kind == StoredKind::Int)
      store.setInt(key, static_cast<int>(v.asInt()));
    else if (kind == StoredKind::Float)
      store.setFloat(key, static_cast<float>(v.asNumber()));
    else
      store.setString(key, v.asString());
  };
}

// ---- set ... ----------------------------------------------------------------------

Action setField(Line& line) {
  // The target's text is parsed now, but the value is accepted as it stands; nothing in this
  // function compares it with the field's type.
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
  // Both ends are allowed. Zero is refused, so each frame covers some time.
  if (seconds < 0.0001 || seconds > 1) throw SyntaxError("the frame time is 0.0001 to 1 seconds");
  return [seconds](Session& session) { session.setFrameTime(static_cast<float>(seconds)); };
}

Action setTimeScale(Line& line) {
  line.expect("scale");
  double scale = line.number("the time scale");
  line.end();
  // Zero is allowed. Unlike the frame time, which belongs to the session, the scale is set on the
  // engine's own clock.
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

// Reads one word and gives true for `down`; keys and mouse buttons share it.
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
  // `on ui` is looked for only after `down`. After `up` the test stops short, and the words would
  // be left unread for line.end().
  bool onUi = down && line.accept("on");
  if (onUi) line.expect("ui");
  line.end();
  return [button, down, onUi](Session& session) {
    Input& input = session.engine().input();
    // The button goes down first and is then taken for the UI, so the taking applies to a press
    // that is already in place.
    input.setMouseButton(button, down);
    if (onUi) input.takeMouseButtonForUi(button);
  };
}

Action setAxis(Line& line) {
  std::string axis = line.name("the axis name");
  double value = line.number("the axis value");
  line.end();
  return [axis, value](Session& session) {
    // The value is narrowed to float and passed on without a range test, so an axis is not limited
    // to -1 to 1 here.
    session.engine().input().setAxis(axis, static_cast<float>(value));
  };
}

Action setDropdown(Line& line) {
  std::string path = line.path("the dropdown path");
  // The upper limit just protects the cast to int; whether the dropdown has such an option is not
  // known at this point.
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
  // This is the object's own flag. `expect active` reads activeInHierarchy instead, so an object
  // set active below an inactive parent can still be reported as inactive.
  return [path, active](Session& session) { session.object(path).setActive(active); };
}

Action setEnabled(Line& line) {
  // The type is looked up while parsing, so an unknown one is refused early; the object is found
  // when the command runs.
  ComponentOfType target = componentOfType(line);
  bool enabled = boolArgument(line, "the enabled flag");
  line.end();
  return [target, enabled](Session& session) { target.in(session).setEnabled(enabled); };
}

// Keyed by the first word after `set`; the parser reads the rest. `set frame time 0.02` picks
// setFrameTime by `frame`, and that function then expects `time`, so two-word settings need no key
// of their own.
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
  // An unknown setting is a SyntaxError straight away, while findCommand answers an unknown
  // command with null and leaves the error to its caller.
  if (it == setParsers().end()) throw SyntaxError("cannot set \"" + what + "\"");
  return it->second(line);
}

// A name that the ad simulation checks, refused before anything runs.
template <class Check>
std::string checkedAdText(const std::string& text, Check check) {
  // The check signals a bad name with a DataError; it is turned into a SyntaxError because this
  // runs during parsing.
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
  // Must keep the same order as the words in choice() below: `close` has index 2 and picks
  // AdAction::Close. `click` is missing on purpose from both lists, as it does not end an ad.
  static constexpr AdAction kActions[] = {AdAction::Finish, AdAction::Skip, AdAction::Close,
                                          AdAction::Abort};
  AdAction action = kActions[line.choice({"finish", "skip", "close", "abort"})];
  std::string target = optionalAdTarget(line);
  line.end();
  // The 2 is the number of times the callbacks arrive; adsCommand leaves that argument at its
  // default.
  return [target, action](Session& session) { actOnAd(session.engine(), target, action, 2); };
}

// ads fill|fail|finish|skip|close|abort|click|set|duplicate …: scripted ad outcomes.
Action adsCommand(Line& line) {
  // Has to be tried first, because `duplicate` is not among the words of the choice below.
  if (line.accept("duplicate")) return adsDuplicateCommand(line);
  // The order of these words carries meaning: 0 and 1 script a load, 2 changes a setting, and 3 to
  // 7 act on an ad.
  std::size_t what =
      line.choice({"fill", "fail", "set", "finish", "skip", "close", "abort", "click"});
  if (what <= 1) {
    std::string target = checkedAdText(line.name("the ad target"), checkAdTarget);
    // Only `fail` takes a message, and it may be left out; after `fill` any further word stays
    // unread for line.end().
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
  // The first three words are not ad actions, hence the offset: `skip` is word 4 and picks entry
  // 1, AdAction::Skip. A new word placed before `finish` would shift this.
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
    // Levels and vehicles are written from 1 but passed on from 0: `level 3 vehicle 2` gives level
    // 2 and vehicle 1. Without `vehicle`, the goal keeps its own default.
    autoplay::DrivingGoal driving{.level = static_cast<int>(line.integer("the level", 1, 10)) - 1};
    if (line.accept("vehicle"))
      driving.vehicle = static_cast<int>(line.integer("the vehicle", 1, 6)) - 1;
    goal = driving;
  } else {
    // Unlike the level, the mission keeps the number as written, 1 to 10. The difficulty is the
    // index of its word, so `hard` is 2.
    int mission = static_cast<int>(line.integer("the mission", 1, 10));
    int difficulty = static_cast<int>(line.choice({"easy", "medium", "hard"}));
    goal = autoplay::MissionGoal{.difficulty = difficulty, .mission = mission};
  }
  line.expect("within");
  double seconds = line.number("the bound");
  // The unit must be written, but only seconds are offered, so the index is not needed.
  line.choice({"seconds", "second"});
  line.end();
  // The bot is given a callback that advances the session by one frame, so its play goes through
  // the session like any other command. An empty text means that the goal was reached; any other
  // text is the reason for the failure.
  return [goal, seconds](Session& session) {
    std::string failure = autoplay::playGoal(session.engine(), goal, session.framesFor(seconds),
                                             [&session] { session.advanceFrames(1); });
    if (!failure.empty()) throw Failure(failure);
  };
}

// Built on first use and then kept. The less<> comparator lets findCommand search with a
// string_view without making a string first.
const std::map<std::string, CommandParser, std::less<>>& commandParsers() {
  static const std::map<std::string, CommandParser, std::less<>> parsers = {
      {"set", setCommand},           {"expect", expectCommand},
      {"wait", waitCommand},         {"advance", advanceCommand},
      {"load", loadCommand},         {"press", pressCommand},
      {"hold", holdCommand},         {"release", releaseCommand},
      {"grab", grabCommand},         {"drag", dragCommand},
      {"tilt", tiltCommand},         {"call", callCommand},
      {"trigger", triggerCommand},   {"collide", collideCommand},
      {"teleport", teleportCommand}, {"rotate", rotateCommand},
      {"move", moveCommand},         {"log", logCommand},
      {"ads", adsCommand},           {"screenshot", screenshotCommand},
      {"restart", restartCommand},   {"autoplay", autoplayCommand},
  };
  return parsers;
}

}  // namespace

// The caller must test for null before calling the result, as an unknown name is not an error
// here.
CommandParser findCommand(std::string_view name) {
  auto it = commandParsers().find(name);
  return it == commandParsers().end() ? nullptr : it->second;
}

}  // namespace hs::app::scenario
