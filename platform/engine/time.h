// Game time of one engine: scaled and unscaled frame time, time since start,
// frame count and the time scale (0 freezes game time, fixed steps, delayed
// calls and routines; frames and update go on).
#pragma once

#include <cstdint>

namespace hs {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaxFrameTime = 0.1f;

  // Scaled frame time; inside fixedUpdate the fixed step.
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  // Scaled game time since the engine started, at the start of this frame.
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  // Frames since launch, counting from 0.
  std::uint64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  // Negative values are taken as 0.
  void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

 private:
  friend class Engine;
  void beginFrame(float realSeconds);
  void endFrame() { ++frameCount_; }

  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  std::uint64_t frameCount_ = 0;
  float timeScale_ = 1;
  bool inFixedStep_ = false;
  double fixedAccumulator_ = 0;
};

}  // namespace hs
