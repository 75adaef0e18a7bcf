// Audio: clips (WAV files or generated tones), sources on scene objects and
// the listener's master volume. The desktop front end mixes the playing
// sources; headless runs keep every state so tests and scripts can read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/object.h"
#include "platform/engine/reflection.h"

namespace hs {

class Assets;

// Sound data. Loaded from a ".wav" file (PCM, 8/16/24/32-bit), or a tone
// described as a data asset {"type": "AudioClip", "fields": {"frequency": 440, "duration": 0.2}}.
class AudioClip : public Asset {
 public:
  // Seconds of sound.
  float duration = 0;
  // A generated sine tone in Hz; 0 for clips read from a file.
  float frequency = 0;
  int sampleRate = 44100;
  int channels = 1;
  int bitsPerSample = 16;
  // Interleaved little-endian PCM as stored in the file; empty for tones.
  std::vector<std::uint8_t> samples;

  static void reflect(TypeBuilder<AudioClip>& t);

  // A sine tone made in code.
  static std::unique_ptr<AudioClip> tone(float frequency, float seconds);
};

// Reads a RIFF/WAVE file; throws DataError naming the file when it is not one.
std::unique_ptr<AudioClip> loadWav(const std::filesystem::path& file);
// Lets the assets load ".wav" files as AudioClip.
void addAudioLoaders(Assets& assets);

// A sound emitter. Playback runs on unscaled time: pausing the game (time
// scale 0) does not stop it; a non-looping clip stops after its duration.
class AudioSource : public Component {
 public:
  Ref<AudioClip> clip;
  bool playOnAwake = true;
  bool loop = false;
  bool mute = false;

  static void reflect(TypeBuilder<AudioSource>& t);

  void onEnable() override;
  void onDisable() override;

  float volume() const { return volume_; }
  // Kept in 0…1.
  void setVolume(float volume);
  // Playback speed of the clip (1 as recorded; 2 an octave up), kept in 0.25…4. A change
  // carries on from the point reached, so a rising pitch never jumps back in the clip.
  float pitch() const { return pitch_; }
  void setPitch(float pitch);

  // Starts `clip` from its beginning (nothing without a clip).
  void play();
  void stop();
  bool isPlaying() const;
  // Seconds of the clip played since play() (pitch included), while playing.
  double playbackTime() const;
  // Plays `sound` once over whatever the source plays, at volume × volumeScale.
  void playOneShot(AudioClip& sound, float volumeScale = 1);
  // One-shots still sounding.
  std::size_t oneShotsPlaying() const;

  // A sound started by playOneShot(); `volume` already includes the source's volume.
  struct OneShot {
    Ref<AudioClip> clip;
    float volume;
    // Unscaled time of the start.
    double startedAt;
  };
  // The one-shots started and not yet cleared; some may have ended (see oneShotsPlaying()).
  const std::vector<OneShot>& oneShots() const { return oneShots_; }

  // How often play() and playOneShot() started a sound, for tests and scripts.
  int playCount() const { return playCount_; }
  int oneShotCount() const { return oneShotCount_; }

 private:
  double now() const;

  double clipTime() const;

  float volume_ = 1;
  float pitch_ = 1;
  bool playing_ = false;
  double startedAt_ = 0;
  // Clip seconds reached when the pitch last changed, and when that was.
  double clipTimeAtPitch_ = 0;
  double pitchChangedAt_ = 0;
  std::vector<OneShot> oneShots_;
  int playCount_ = 0;
  int oneShotCount_ = 0;
};

class Audio {
 public:
  // The listener's master volume, 0…1; 0 mutes everything.
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume) {
    listenerVolume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
  }

 private:
  float listenerVolume_ = 1;
};

}  // namespace hs
