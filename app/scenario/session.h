// Run-time state of one scenario file: its engine, frame time and log mark,
// and the lookups its commands share.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine.h"

namespace hs::app::scenario {

// A command that could not do what it says, or an expectation that did not
// hold; stops the file. The runner puts FILE:LINE: in front of the message.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What an expectation saw: whether it held and the actual value as text.
struct Observation {
  bool holds = false;
  std::string actual;
};

class ScenarioWindow;

struct SessionSetup {
  EngineConfig engine;
  // Where relative paths in the script start.
  std::filesystem::path directory;
  float frameTime = 1.0f / 60.0f;
  // Print the game's log to stderr as it runs.
  bool logEcho = false;
  // Frames are drawn into it when given (attached while the session lives).
  ScenarioWindow* window = nullptr;
  // Told what the player does in a playing window, as scenario commands.
  std::function<void(const std::string& command)> playerInput;
  // Called after every frame with its length.
  std::function<void(float seconds)> frameDone;
};

class Session {
 public:
  // Registers every type once and remembers the static fields as they were
  // before any session ran.
  static void prepareProcess();

  // Starts the engine as a launch does: static fields as at program start, the
  // share plug-in's record empty, the build list loaded when the assets have
  // one (a bad one throws DataError).
  explicit Session(SessionSetup setup);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Engine& engine() { return *engine_; }
  // A relaunch: a fresh engine on the same store, started as above.
  void restart();
  // A path written in the script, relative to the script's directory.
  std::filesystem::path resolve(const std::string& path) const;

  float frameTime() const { return frameTime_; }
  void setFrameTime(float seconds) { frameTime_ = seconds; }
  void advanceFrames(long frames);
  // Whole frames that cover `seconds` at the current frame time.
  long framesFor(double seconds) const;
  // Writes the window's picture as a PNG; fails in a headless run.
  void screenshot(const std::string& file);

  void markLog() { logMark_ = engine_->log().mark(); }
  std::size_t logMark() const { return logMark_; }

  // The object at a path (paths.h), active or not; fails when there is none.
  GameObject& object(const std::string& path);
  // The same, or null.
  GameObject* find(const std::string& path);
  // Resolves references written in the script: object paths and asset paths.
  RefResolver& resolver() { return resolver_; }

 private:
  class PathResolver : public RefResolver {
   public:
    explicit PathResolver(Session& session) : session_(session) {}
    GameObject* object(const std::string& path) override;
    Asset* asset(const std::string& path) override;

   private:
    Session& session_;
  };

  void start();
  void stop();

  SessionSetup setup_;
  std::unique_ptr<Engine> engine_;
  float frameTime_;
  std::size_t logMark_ = 0;
  PathResolver resolver_;
};

}  // namespace hs::app::scenario
