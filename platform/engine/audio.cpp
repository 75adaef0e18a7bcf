/*
 * Decodes PCM WAV files into clips, works out each ear's gain from where a source lies relative to
 * the listener, and keeps playback state as timestamps on the engine's unscaled clock. Playing is
 * derived: play() and setPitch() record when something changed, and isPlaying() and playbackTime()
 * compute the position when asked, so no per-frame update is needed. One-shots work the same way,
 * each with its own start time.
 */
#include "platform/engine/audio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/runtime.h"

namespace hs {

namespace {

// Does no bounds check: the caller makes sure that at + width lies within bytes, with width at
// most 4. Bytes 44 AC 00 00 (hex) give 68 + 172 * 256 = 44100.
std::uint32_t readLe(const std::vector<std::uint8_t>& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i)
    value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

bool tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

// The sample format and data are not bound, so a data asset can describe a tone but not carry PCM.
void AudioClip::reflect(TypeBuilder<AudioClip>& t) {
  t.field("duration", &AudioClip::duration)
      .field("frequency", &AudioClip::frequency)
      .field("sampleRate", &AudioClip::sampleRate);
}

std::unique_ptr<AudioClip> AudioClip::tone(float frequency, float seconds) {
  auto clip = std::make_unique<AudioClip>();
  clip->frequency = frequency;
  clip->duration = std::max(seconds, 0.0f);
  return clip;
}

// Walks the chunks after the 12-byte header, skipping unknown ones, and returns at the first
// "data" chunk; anything after it is not read.
std::unique_ptr<AudioClip> loadWav(const std::filesystem::path& file) {
  const std::string where = file.string() + ": ";
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(where + "cannot read the file");
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  // The size test comes first so that both tag reads stay inside the buffer.
  if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE"))
    throw DataError(where + "not a RIFF/WAVE file");

  auto clip = std::make_unique<AudioClip>();
  std::uint32_t byteRate = 0;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = readLe(bytes, at + 4, 4);
    std::size_t body = at + 8;
    // Written as a subtraction so that a huge size cannot overflow; the loop condition already
    // guarantees body <= bytes.size().
    if (size > bytes.size() - body)
      throw DataError(where + "a chunk runs past the end of the file");
    if (tagAt(bytes, at, "fmt ")) {
      if (size < 16) throw DataError(where + "the \"fmt \" chunk is too short");
      if (readLe(bytes, body, 2) != 1) throw DataError(where + "only PCM WAV files are supported");
      clip->channels = static_cast<int>(readLe(bytes, body + 2, 2));
      clip->sampleRate = static_cast<int>(readLe(bytes, body + 4, 4));
      byteRate = readLe(bytes, body + 8, 4);
      clip->bitsPerSample = static_cast<int>(readLe(bytes, body + 14, 2));
      haveFormat = true;
    } else if (tagAt(bytes, at, "data")) {
      if (!haveFormat) throw DataError(where + "the \"data\" chunk comes before \"fmt \"");
      // byteRate is the divisor of the duration below.
      if (byteRate == 0 || clip->channels == 0) throw DataError(where + "the format is empty");
      auto first = bytes.begin() + static_cast<std::ptrdiff_t>(body);
      clip->samples.assign(first, first + size);
      // 88200 bytes at 88200 bytes per second (44100 Hz, mono, 16-bit) last 1 second.
      clip->duration = static_cast<float>(size) / static_cast<float>(byteRate);
      return clip;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  throw DataError(where + "no \"data\" chunk");
}

void addAudioLoaders(Assets& assets) {
  assets.addLoader(".wav", [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
    return loadWav(file);
  });
}

// ---- 3D sound ------------------------------------------------------------------

float distanceGain(float distance, float minDistance, float maxDistance) {
  // The inner max keeps the clamp's bounds in order when maxDistance is below minDistance; the
  // gain is then 1 everywhere. With 1 and 500, a sound 2000 away is held at 1 / 500 = 0.002.
  float reach = std::clamp(distance, 0.0f, std::max(minDistance, maxDistance));
  return reach <= minDistance ? 1.0f : minDistance / reach;
}

namespace {

// Constant-power pan: `side` -1 is fully left, 0 centred, 1 fully right.
StereoGain pan(float side) {
  // Maps side to an angle from 0 to a quarter turn. Centred gives 45°, where cosine and sine are
  // both √½, so the √2 factor brings each ear to 1.
  float angle = (std::clamp(side, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
  return {std::numbers::sqrt2_v<float> * std::cos(angle),
          std::numbers::sqrt2_v<float> * std::sin(angle)};
}

}  // namespace

StereoGain spatialGain(const SpatialSettings& settings, Vec3 position,
                       const ListenerPose* listener) {
  float blend = clamp01(settings.spatialBlend);
  if (!listener || blend == 0) return {};
  // The inverse rotation brings the offset into the listener's own frame, where x points to its
  // right.
  Vec3 offset = listener->rotation.inverse() * (position - listener->position);
  float distance = offset.length();
  // A source exactly at the listener has no direction, so it counts as centred.
  float side = distance > 0 ? offset.x / distance : 0;
  // At blend 0.5, minDistance 1 and distance 4 the gain is halfway from 1 to 0.25, which is 0.625.
  float gain = lerp(1, distanceGain(distance, settings.minDistance, settings.maxDistance), blend);
  StereoGain ears = pan(side * blend);
  return {ears.left * gain, ears.right * gain};
}

void AudioListener::reflect(TypeBuilder<AudioListener>&) {}

AudioListener* AudioListener::current(const Engine& engine) {
  for (AudioListener* listener : engine.findObjectsOfType<AudioListener>())
    if (listener->isLive()) return listener;
  return nullptr;
}

ListenerPose AudioListener::pose() const {
  return {transform().position(), transform().rotation()};
}

// ---- AudioSource ---------------------------------------------------------------

void AudioSource::reflect(TypeBuilder<AudioSource>& t) {
  t.field("clip", &AudioSource::clip)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume_)
      .field("pitch", &AudioSource::pitch_)
      .field("mute", &AudioSource::mute)
      .field("spatialBlend", &AudioSource::spatialBlend)
      .field("minDistance", &AudioSource::minDistance)
      .field("maxDistance", &AudioSource::maxDistance)
      .op("play", &AudioSource::play)
      .op("stop", &AudioSource::stop);
}

// Runs at each enable, so a source switched off and on again restarts its clip from the beginning.
void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
  oneShots_.clear();
}

// Only reports: spatialGain() clamps the blend itself and distanceGain() accepts an inverted
// range.
void AudioSource::checkData(std::vector<std::string>& problems) const {
  if (spatialBlend < 0 || spatialBlend > 1)
    problems.push_back(fmt::format("spatialBlend {} is outside 0…1", spatialBlend));
  for (auto [name, distance] :
       {std::pair{"minDistance", minDistance}, {"maxDistance", maxDistance}})
    if (distance < 0) problems.push_back(fmt::format("{} {} is negative", name, distance));
  if (minDistance > maxDistance)
    problems.push_back(
        fmt::format("minDistance {} is above maxDistance {}", minDistance, maxDistance));
}

StereoGain AudioSource::stereoGain(const AudioListener* listener) const {
  if (!listener) return {};
  ListenerPose ears = listener->pose();
  return spatialGain({spatialBlend, minDistance, maxDistance}, transform().position(), &ears);
}

void AudioSource::setVolume(float volume) {
  volume_ = clamp01(volume);
}

double AudioSource::now() const {
  return engine().time().unscaledTime();
}

// The position must be banked before pitch_ changes, because clipTime() uses the old pitch and the
// old change time. After 3 s at pitch 1, a change to 2 banks 3; 2 s later the clip is at 3 + 2 * 2
// = 7.
void AudioSource::setPitch(float pitch) {
  const double at = now();
  clipTimeAtPitch_ = clipTime();
  pitchChangedAt_ = at;
  pitch_ = std::clamp(pitch, 0.25f, 4.0f);
}

// Calling it while playing restarts the clip and counts again; the pitch is kept.
void AudioSource::play() {
  if (!clip) return;
  playing_ = true;
  startedAt_ = pitchChangedAt_ = now();
  clipTimeAtPitch_ = 0;
  ++playCount_;
}

// Not wrapped for loops: a 1-second clip looping for 2.5 s at pitch 1 reports 2.5.
double AudioSource::clipTime() const {
  return clipTimeAtPitch_ + (now() - pitchChangedAt_) * pitch_;
}

void AudioSource::stop() {
  playing_ = false;
}

// playing_ stays true after a clip runs out; the end is found by comparing clip seconds, so at
// pitch 2 a 1-second clip ends after half a second.
bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  return loop || clipTime() < clip->duration;
}

double AudioSource::playbackTime() const {
  return isPlaying() ? clipTime() : 0.0;
}

void AudioSource::playOneShot(AudioClip& sound, float volumeScale) {
  const double at = now();
  // Ended one-shots are removed only here and in onDisable(), which keeps the list from growing
  // without a per-frame update.
  std::erase_if(oneShots_, [at](const OneShot& shot) {
    return !shot.clip || at - shot.startedAt >= shot.clip->duration;
  });
  // The volume is fixed at the start, so a later setVolume() does not change a one-shot already
  // sounding.
  oneShots_.push_back(OneShot{Ref<AudioClip>(sound), volume_ * clamp01(volumeScale), at});
  ++oneShotCount_;
}

std::size_t AudioSource::oneShotsPlaying() const {
  const double at = now();
  return static_cast<std::size_t>(
      std::count_if(oneShots_.begin(), oneShots_.end(), [at](const OneShot& shot) {
        return shot.clip && at - shot.startedAt < shot.clip->duration;
      }));
}

}  // namespace hs
