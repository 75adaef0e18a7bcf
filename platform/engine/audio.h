// Audio: clips (WAV files or generated tones), sources on scene objects, the
// listener that hears them in 3D and its master volume. The desktop front end
// mixes the playing sources; headless runs keep every state (and compute the
// same gains) so tests and scripts can read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/math.h"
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

// Where the sound is heard from, in world space (x right, z forward of `rotation`).
struct ListenerPose {
  Vec3 position;
  Quat rotation;
};

// How loud a sound is in each ear, as factors on its volume.
struct StereoGain {
  float left = 1;
  float right = 1;
};

// Where a source sits in the world and how its sound carries (see AudioSource).
struct SpatialSettings {
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
};

// The gain of a fully 3D sound `distance` metres away: 1 up to minDistance, then
// minDistance / distance (half as loud at twice the distance) down to maxDistance, and held
// at that floor beyond it, so a sound never jumps when it crosses maxDistance.
float distanceGain(float distance, float minDistance, float maxDistance);

// Each ear's gain for a source at `position` heard by `listener` (none: every sound is 2D).
// The distance gain and a constant-power pan from the source's side in the listener's frame
// are blended in by spatialBlend; a 2D sound, and one straight ahead or behind, get 1 in each
// ear, a sound fully to one side √2 in that ear and 0 in the other.
StereoGain spatialGain(const SpatialSettings& settings, Vec3 position,
                       const ListenerPose* listener);

// The ears of the scene, usually on the main camera. The first live one hears
// every 3D sound; without one every sound plays as 2D.
class AudioListener : public Component {
 public:
  static void reflect(TypeBuilder<AudioListener>& t);

  // The first live listener in scene order, or nullptr.
  static AudioListener* current(const Engine& engine);
  ListenerPose pose() const;
};

// A sound emitter. Playback runs on unscaled time: pausing the game (time
// scale 0) does not stop it; a non-looping clip stops after its duration.
class AudioSource : public Component {
 public:
  Ref<AudioClip> clip;
  bool playOnAwake = true;
  bool loop = false;
  bool mute = false;
  // 0 plays the sound as 2D (the same in both ears wherever it is: music, the
  // interface); 1 places it fully in the world, falling off with distance from
  // the listener and panned to its side; between them blends the two.
  float spatialBlend = 0;
  // Full volume up to minDistance metres from the listener, inverse-distance
  // falloff to maxDistance (see distanceGain).
  float minDistance = 1;
  float maxDistance = 500;

  static void reflect(TypeBuilder<AudioSource>& t);

  void onEnable() override;
  void onDisable() override;
  // Flags a spatialBlend outside 0…1, a negative distance and minDistance above maxDistance.
  void checkData(std::vector<std::string>& problems) const override;

  // Each ear's gain heard by `listener` (nullptr: 2D), before volume and the master volume.
  StereoGain stereoGain(const AudioListener* listener) const;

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
