/*
 * Renders the engine's playing sounds as stereo float frames and hands them to SDL's queue. On
 * each call mix measures what the device has yet to play and renders just enough to restore the
 * lead; addSource shifts each sound forward by that backlog, and add resamples it into the shared
 * buffer. PCM clips are converted once and cached, while tones are computed as needed. Playback
 * positions come from the sources and the engine clock, so mix has to be called regularly or the
 * queue runs dry.
 */
#include "platform/desktop/audio_output.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/runtime.h"

namespace hs::desktop {

namespace {

// At 44100 Hz this is 3528 frames. A larger lead survives longer game frames but delays new
// sounds, since queued audio is not remixed.
constexpr double kLeadSeconds = 0.08;  // how far ahead of the game the queue runs
constexpr float kToneLevel = 0.3f;
constexpr int kOutputChannels = 2;

// One PCM sample of `bits` bits (8-bit unsigned, wider signed little-endian) in -1…1.
float pcmSample(const std::uint8_t* at, int bits) {
  switch (bits) {
    case 8:
      return (static_cast<float>(at[0]) - 128) / 128;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(at[0] | at[1] << 8)) / 32768;
    case 24: {
      std::int32_t value = at[0] | at[1] << 8 | at[2] << 16;
      // Extends the sign of a 24-bit value by hand: 0xFFFFFF becomes -1.
      if (value & 0x800000) value -= 0x1000000;
      return static_cast<float>(value) / 8388608;
    }
    case 32: {
      std::int32_t value = 0;
      // Copied instead of read through a pointer, because a sample may start at an unaligned
      // address.
      std::memcpy(&value, at, 4);
      return static_cast<float>(static_cast<double>(value) / 2147483648.0);
    }
    default:
      return 0;
  }
}

}  // namespace

AudioOutput::AudioOutput(std::ostream& err) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    err << "haulstrike: no sound: " << SDL_GetError() << "\n";
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = rate_;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kOutputChannels;
  wanted.samples = 1024;
  SDL_AudioSpec obtained{};
  // Allowing no changes makes SDL convert to the hardware format itself, so mix can rely on rate_,
  // floats and two channels. With no callback set, the device plays from the queue.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (!device_) {
    err << "haulstrike: no sound: " << SDL_GetError() << "\n";
    return;
  }
  // SDL opens devices paused; without this call the queue would never drain.
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const AudioOutput::Decoded& AudioOutput::decoded(AudioClip& clip) {
  Decoded& entry = decoded_[&clip];
  // The map is keyed by address, which a later clip may reuse, so an entry counts only while its
  // Ref still yields this very clip.
  if (entry.clip.get() == &clip) return entry;
  entry = Decoded{Ref<AudioClip>(clip), {}, {}};
  int bytes = clip.bitsPerSample / 8;
  if (bytes <= 0 || clip.channels <= 0) return entry;
  std::size_t frameBytes = static_cast<std::size_t>(bytes) * clip.channels;
  // Integer division drops an incomplete last frame: 10 bytes of 16-bit stereo make 2 frames.
  std::size_t frames = clip.samples.size() / frameBytes;
  entry.left.resize(frames);
  entry.right.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const std::uint8_t* frame = clip.samples.data() + i * frameBytes;
    entry.left[i] = pcmSample(frame, clip.bitsPerSample);
    entry.right[i] =
        clip.channels > 1 ? pcmSample(frame + bytes, clip.bitsPerSample) : entry.left[i];
  }
  return entry;
}

float softLimit(float sample) {
  float level = std::abs(sample);
  if (level <= kLimiterKnee) return sample;
  // Above the knee: tanh keeps the slope at the knee and never reaches 1.
  constexpr float kHeadroom = 1 - kLimiterKnee;
  // An input of 1.0 lies one full headroom of 0.2 above the knee and comes out at about 0.95.
  float limited = kLimiterKnee + kHeadroom * std::tanh((level - kLimiterKnee) / kHeadroom);
  return std::copysign(limited, sample);
}

void AudioOutput::add(AudioClip& clip, bool loop, double startSeconds, StereoGain gain, float pitch,
                      std::vector<float>& out) {
  if (clip.duration <= 0) return;
  const Decoded* samples = clip.frequency > 0 ? nullptr : &decoded(clip);
  std::size_t frames = out.size() / kOutputChannels;
  for (std::size_t i = 0; i < frames; ++i) {
    // Time within the clip advances by pitch: at pitch 2, one second of output covers two seconds
    // of the clip.
    double t = startSeconds + static_cast<double>(i) * pitch / rate_;
    if (loop)
      t = std::fmod(t, static_cast<double>(clip.duration));
    else if (t >= clip.duration)
      break;
    float left = 0, right = 0;
    if (!samples) {
      left = right =
          kToneLevel * static_cast<float>(std::sin(2 * std::numbers::pi * clip.frequency * t));
    } else {
      // Takes the nearest earlier sample without interpolation: output frame 3 of a 22050 Hz clip
      // at pitch 1 falls on 1.5 and reads sample 1.
      auto index = static_cast<std::size_t>(t * clip.sampleRate);
      // Skips instead of stopping, since a looping clip whose duration outlasts its samples still
      // wraps back to audible ones.
      if (index >= samples->left.size()) continue;
      left = samples->left[index];
      right = samples->right[index];
    }
    out[i * kOutputChannels] += left * gain.left;
    out[i * kOutputChannels + 1] += right * gain.right;
  }
}

void AudioOutput::addSource(const AudioSource& source, const AudioListener* listener, double queued,
                            float master, std::vector<float>& out) {
  StereoGain ears = source.stereoGain(listener);
  auto at = [&ears, master](float volume) {
    return StereoGain{ears.left * volume * master, ears.right * volume * master};
  };
  // New frames are heard only after the backlog, so the position is moved ahead by it, in clip
  // time: 0.05 seconds queued at pitch 2 means 0.1. One-shots below run at pitch 1 on unscaled
  // time, even when the source's own clip is not playing.
  if (source.isPlaying())
    add(*source.clip, source.loop, source.playbackTime() + queued * source.pitch(),
        at(source.volume()), source.pitch(), out);
  double now = source.engine().time().unscaledTime();
  for (const AudioSource::OneShot& shot : source.oneShots())
    if (shot.clip) add(*shot.clip, false, now - shot.startedAt + queued, at(shot.volume), 1, out);
}

void AudioOutput::mix(Engine& engine) {
  if (!device_) return;
  double queued = static_cast<double>(SDL_GetQueuedAudioSize(device_)) /
                  (sizeof(float) * kOutputChannels) / rate_;
  // The floor at zero matters because a negative value must not be converted to an unsigned count.
  // With 0.04 seconds queued, about 1764 frames are due.
  auto frames = static_cast<std::size_t>(std::max(0.0, (kLeadSeconds - queued) * rate_));
  if (frames == 0) return;
  std::vector<float> out(frames * kOutputChannels, 0.0f);
  float master = engine.audio().listenerVolume();
  const AudioListener* listener = AudioListener::current(engine);
  // At zero master volume the mixing is skipped but the silent buffer is still queued, which keeps
  // the lead steady.
  if (master > 0)
    for (const AudioSource* source : engine.findObjectsOfType<AudioSource>())
      if (source->isLive() && !source->mute) addSource(*source, listener, queued, master, out);
  // Limiting comes after all sources are summed, because it is their total that can exceed full
  // scale.
  for (float& sample : out)
    sample = softLimit(sample);
  SDL_QueueAudio(device_, out.data(), static_cast<Uint32>(out.size() * sizeof(float)));
}

}  // namespace hs::desktop
