// Run-time state of one scenario file: its engine, frame time and log mark,
// and the lookups its commands share.
#pragma once

#include <cstddef>
#include <filesystem>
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

class Session {
 public:
  // With a window, frames are drawn into it (attached for the session's life).
  Session(Engine& engine, std::filesystem::path directory, float frameTime,
          ScenarioWindow* window = nullptr);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Engine& engine() { return engine_; }
  // A path written in the script, relative to the script's directory.
  std::filesystem::path resolve(const std::string& path) const;

  float frameTime() const { return frameTime_; }
  void setFrameTime(float seconds) { frameTime_ = seconds; }
  void advanceFrames(long frames);
  // Whole frames that cover `seconds` at the current frame time.
  long framesFor(double seconds) const;
  // Writes the window's picture as a PNG; fails in a headless run.
  void screenshot(const std::string& file);

  void markLog() { logMark_ = engine_.log().mark(); }
  std::size_t logMark() const { return logMark_; }

  // The object at a "/"-separated path, active or not; fails when there is none.
  GameObject& object(const std::string& path);
  // Resolves references written in the script: object paths and asset paths.
  RefResolver& resolver() { return resolver_; }

 private:
  class PathResolver : public RefResolver {
   public:
    explicit PathResolver(Engine& engine) : engine_(engine) {}
    GameObject* object(const std::string& path) override { return engine_.findByPath(path); }
    Asset* asset(const std::string& path) override { return engine_.assets().load(path); }

   private:
    Engine& engine_;
  };

  Engine& engine_;
  std::filesystem::path directory_;
  float frameTime_;
  ScenarioWindow* window_;
  std::size_t logMark_ = 0;
  PathResolver resolver_;
};

}  // namespace hs::app::scenario
