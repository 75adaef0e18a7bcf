/*
 * Owns the engine behind one scenario file and makes each launch begin from the same state. Static
 * fields outlive an engine, so their first values are captured once per process and written back
 * before each start. A restart tears the engine down and goes through the same start again,
 * keeping the set-up and the current frame time.
 */
#include "app/scenario/session.h"

#include <cmath>

#include "app/registration.h"
#include "app/scenario/fixture_components.h"
#include "app/scenario/paths.h"
#include "app/scenario/window.h"
#include "platform/share.h"

namespace hs::app::scenario {

namespace {

// A value written to a type's static field: static fields live for the
// process, so each launch of a session puts them back.
struct StaticSnapshot {
  const StaticInfo* info;
  Value value;
};

// For restoring static fields, whose saved values hold no references.
struct NoReferences : RefResolver {
  GameObject* object(const std::string&) override { return nullptr; }
  Asset* asset(const std::string&) override { return nullptr; }
};

// The snapshot is taken on the first call, so that call must come before any script writes a
// static field; later calls return the same values.
const std::vector<StaticSnapshot>& pristineStatics() {
  static const std::vector<StaticSnapshot> snapshot = [] {
    registerAllTypes();
    registerFixtureComponents(TypeRegistry::global());
    std::vector<StaticSnapshot> saved;
    for (const TypeInfo* type : TypeRegistry::global().all())
      for (const StaticInfo& info : type->statics)
        saved.push_back(StaticSnapshot{&info, info.read()});
    return saved;
  }();
  return snapshot;
}

void resetProcessState() {
  NoReferences noReferences;
  for (const StaticSnapshot& saved : pristineStatics())
    saved.info->assign(saved.value, noReferences);
  SharePlugin::instance().clear();
}

}  // namespace

void Session::prepareProcess() {
  pristineStatics();
}

// frameTime_ reads setup_, not the moved-from parameter; this works because setup_ is declared
// first and so is initialised first.
Session::Session(SessionSetup setup)
    : setup_(std::move(setup)), frameTime_(setup_.frameTime), resolver_(*this) {
  start();
}

Session::~Session() {
  stop();
}

void Session::start() {
  resetProcessState();
  engine_ = std::make_unique<Engine>(setup_.engine);
  engine_->log().setEcho(setup_.logEcho ? std::optional(LogLevel::Info) : std::nullopt);
  logMark_ = 0;
  if (std::filesystem::exists(engine_->assets().root() / "build.json"))
    engine_->scenes().loadBuildList();
  if (setup_.window) setup_.window->attach(*engine_, setup_.playerInput);
}

void Session::stop() {
  // The window was given a reference to the engine, so it lets go before the engine is destroyed.
  if (setup_.window) setup_.window->detach();
  engine_.reset();
}

void Session::restart() {
  stop();
  try {
    // A bad build list here stops the script as a failed command; in the constructor the same
    // DataError passes through.
    start();
  } catch (const DataError& e) {
    throw Failure(std::string("cannot restart: ") + e.what());
  }
}

std::filesystem::path Session::resolve(const std::string& path) const {
  std::filesystem::path written(path);
  return written.is_absolute() ? written : setup_.directory / written;
}

void Session::advanceFrames(long frames) {
  for (long i = 0; i < frames; ++i) {
    float seconds = frameTime_;
    if (setup_.window)
      seconds = setup_.window->frame(frameTime_);
    else
      engine_->frame(frameTime_);
    if (setup_.frameDone) setup_.frameDone(seconds);
  }
}

// Rounds up, less a tiny allowance for float error: 0.1 s at a frame time of 0.01 divides to about
// 10.0000002, which would otherwise give 11 frames instead of 10.
long Session::framesFor(double seconds) const {
  return static_cast<long>(std::ceil(seconds / frameTime_ - 1e-6));
}

void Session::screenshot(const std::string& file) {
  if (!setup_.window)
    throw Failure("screenshot needs a window: run the script with run-scenario --windowed");
  setup_.window->screenshot(resolve(file));
}

GameObject* Session::find(const std::string& path) {
  return findObject(*engine_, path);
}

GameObject& Session::object(const std::string& path) {
  GameObject* found = find(path);
  if (!found) throw Failure("no object \"" + path + "\"");
  return *found;
}

GameObject* Session::PathResolver::object(const std::string& path) {
  return findObject(session_.engine(), path);
}

Asset* Session::PathResolver::asset(const std::string& path) {
  return session_.engine().assets().load(path);
}

}  // namespace hs::app::scenario
