// Sound on the desktop: mixes the playing AudioSources and their one-shots
// (WAV clips and tones) into an SDL audio queue kept a few frames ahead of the game, at each
// source's volume times the listener's master volume, each ear at the source's 3D gain
// (AudioSource::stereoGain) for the scene's AudioListener, the sum through a soft limiter.
#pragma once

#include <SDL.h>

#include <map>
#include <ostream>
#include <vector>

#include "platform/engine/audio.h"

namespace hs::desktop {

// The master bus's soft limiter: samples within ±kLimiterKnee pass unchanged; louder ones bend
// smoothly towards ±1, never past it, instead of being cut off there, so music and effects peaking
// together round off instead of crackling.
inline constexpr float kLimiterKnee = 0.8f;
float softLimit(float sample);

class AudioOutput {
 public:
  // Without an audio device the game runs silent and says so once on `err`.
  explicit AudioOutput(std::ostream& err);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Queues what the live sources play until a little ahead of now.
  void mix(Engine& engine);

 private:
  // A clip's frames as floats at its own rate, left and right.
  struct Decoded {
    Ref<AudioClip> clip;
    std::vector<float> left, right;
  };
  const Decoded& decoded(AudioClip& clip);
  // Adds `clip` from `startSeconds` on at `gain` (each ear its own) to the interleaved `out`.
  void add(AudioClip& clip, bool loop, double startSeconds, StereoGain gain, float pitch,
           std::vector<float>& out);
  // A source's clip and its one-shots, `queued` seconds ahead of the game, heard by `listener`.
  void addSource(const AudioSource& source, const AudioListener* listener, double queued,
                 float master, std::vector<float>& out);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100;
  std::map<const AudioClip*, Decoded> decoded_;
};

}  // namespace hs::desktop
