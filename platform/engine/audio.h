// Audio output state: the listener's master volume. Sources and clips are
// components and assets; headless keeps every state so tests can read it.
#pragma once

namespace hs {

class Audio {
 public:
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume) { listenerVolume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }

 private:
  float listenerVolume_ = 1;
};

}  // namespace hs
