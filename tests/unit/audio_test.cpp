/*
 * Checks WAV loading, playback timing, volume limits and the distance and pan arithmetic behind
 * spatial sound. Tests that need an engine or a temporary directory derive from the platform
 * fixture and move playback on with advance(); the gain formulas are called directly with plain
 * values. No sound is listened to: playback is judged by the state and counters of AudioSource,
 * spatial sound by the left and right gains returned.
 */
#include "platform/engine/audio.h"

#include <fstream>
#include <numbers>
#include <utility>

#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

class AudioTest : public testing::PlatformTest {
 protected:
  // A PCM WAV file of `seconds` of silence.
  std::filesystem::path writeWav(const std::string& name, int rate, int channels, float seconds) {
    // Writes the low byte first whatever the host's byte order, as WAV headers require.
    auto le = [](std::ofstream& out, std::uint32_t v, int width) {
      for (int i = 0; i < width; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
    // The product is cut to whole sample frames before it is multiplied by the frame size, so the
    // data never ends inside a frame: 8000 Hz, 2 channels and 0.5 s give 4000 frames of 4 bytes,
    // 16000 bytes.
    std::uint32_t dataSize = static_cast<std::uint32_t>(rate * seconds) * blockAlign;
    std::filesystem::path file = dir_ / name;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    le(out, 36 + dataSize, 4);
    out << "WAVEfmt ";
    le(out, 16, 4);
    le(out, 1, 2);
    le(out, static_cast<std::uint32_t>(channels), 2);
    le(out, static_cast<std::uint32_t>(rate), 4);
    le(out, static_cast<std::uint32_t>(rate) * blockAlign, 4);
    le(out, blockAlign, 2);
    le(out, 16, 2);
    out << "data";
    le(out, dataSize, 4);
    out << std::string(dataSize, '\0');
    return file;
  }
};

TEST_F(AudioTest, WavHeaderGivesTheDuration) {
  auto clip = loadWav(writeWav("beep.wav", 8000, 2, 0.5f));
  EXPECT_FLOAT_EQ(clip->duration, 0.5f);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->sampleRate, 8000);

  // The temporary stream closes at the end of the statement, so the text is on file before loadWav
  // opens it.
  std::ofstream(dir_ / "fake.wav") << "not a sound";
  EXPECT_THROW(loadWav(dir_ / "fake.wav"), DataError);
}

TEST_F(AudioTest, NonLoopingSourceStopsAfterItsDurationEvenWhilePaused) {
  auto clip = AudioClip::tone(440, 0.5f);
  auto& source = engine().createObject("music").addComponent<AudioSource>();
  // The test keeps ownership and hands over a raw pointer, so the clip must stay in scope while
  // the source plays.
  source.clip = clip.get();
  source.play();
  engine().time().setTimeScale(0);  // playback runs on unscaled time
  advance(0.3f);
  EXPECT_TRUE(source.isPlaying());
  advance(0.3f);
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  source.play();
  // Four clip lengths pass, yet playCount() below is 2: it counts the calls to play(), not the
  // loop's repeats.
  advance(2.0f);
  EXPECT_TRUE(source.isPlaying());
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.playCount(), 2);
}

TEST_F(AudioTest, PitchSetsThePaceThroughTheClipAndCarriesOnFromWhereItWas) {
  auto clip = AudioClip::tone(440, 1.0f);
  auto& source = engine().createObject("engine").addComponent<AudioSource>();
  source.clip = clip.get();
  source.play();
  advance(0.2f);
  source.setPitch(2);
  advance(0.2f);
  EXPECT_NEAR(source.playbackTime(), 0.6, 0.02);  // 0.2 at pitch 1, then 0.4 at pitch 2
  // Adds 0.5 s of clip time, reaching about 1.1 s of a 1 s clip after only 0.65 s of wall time.
  advance(0.25f);
  EXPECT_FALSE(source.isPlaying());  // the clip ran out in clip time, not in wall time
  source.setPitch(100);
  EXPECT_FLOAT_EQ(source.pitch(), 4);
}

TEST_F(AudioTest, OneShotsAndVolumesAreKept) {
  auto click = AudioClip::tone(880, 0.1f);
  auto& source = engine().createObject("ui").addComponent<AudioSource>();
  source.setVolume(3);
  EXPECT_FLOAT_EQ(source.volume(), 1);
  source.playOneShot(*click);
  EXPECT_EQ(source.oneShotsPlaying(), 1u);
  EXPECT_FALSE(source.isPlaying());  // a one-shot is not the source's own clip
  advance(0.2f);
  EXPECT_EQ(source.oneShotsPlaying(), 0u);
  // The count keeps one-shots that have ended, unlike oneShotsPlaying().
  EXPECT_EQ(source.oneShotCount(), 1);

  engine().audio().setListenerVolume(-1);
  EXPECT_FLOAT_EQ(engine().audio().listenerVolume(), 0);
}

// Between the limits the gain is minDistance / distance, so 2 / 8 gives 0.25; from 40 on it stays
// at 2 / 40 = 0.05 instead of fading to silence.
TEST(SpatialAudio, DistanceGainIsFullInsideMinFallsInverselyAndHoldsBeyondMax) {
  const struct {
    float distance, gain;
  } cases[] = {{0, 1}, {2, 1}, {4, 0.5f}, {8, 0.25f}, {40, 0.05f}, {41, 0.05f}, {500, 0.05f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(distanceGain(c.distance, 2, 40), c.gain) << "at " << c.distance << " m";
  EXPECT_FLOAT_EQ(distanceGain(10, 0, 40), 0);  // no minDistance: silent past the listener
}

// A centred sound has gain 1 in each ear, so the squares of the two gains add up to 2; a sound
// fully to one side therefore gets √2 there and 0 in the other. Ahead and behind give the same
// result, and a source on the listener, which has no direction, counts as centred.
TEST(SpatialAudio, PanFollowsTheSideInTheListenersFrameAtConstantPower) {
  // The listener faces +x: its right is -z, its left +z.
  const ListenerPose listener{{10, 0, 0}, Quat::euler(0, 90, 0)};
  const SpatialSettings world{1, 100, 200};  // close enough for full volume everywhere
  const struct {
    const char* where;
    Vec3 position;
    float left, right;
  } cases[] = {
      {"ahead", {20, 0, 0}, 1, 1},
      {"behind", {0, 0, 0}, 1, 1},
      {"right", {10, 0, -5}, 0, std::numbers::sqrt2_v<float>},
      {"left", {10, 0, 5}, std::numbers::sqrt2_v<float>, 0},
      {"on the listener", {10, 0, 0}, 1, 1},
  };
  for (const auto& c : cases) {
    StereoGain ears = spatialGain(world, c.position, &listener);
    EXPECT_NEAR(ears.left, c.left, 1e-5f) << c.where;
    EXPECT_NEAR(ears.right, c.right, 1e-5f) << c.where;
  }
  // Halfway between ahead and right, where neither gain is 0 or √2, the power must still be 2.
  StereoGain halfRight = spatialGain(world, {15, 0, -5}, &listener);
  EXPECT_NEAR(halfRight.left * halfRight.left + halfRight.right * halfRight.right, 2, 1e-5f);
  EXPECT_GT(halfRight.right, halfRight.left);
}

TEST(SpatialAudio, BlendZeroAndNoListenerPlayAs2DAndAHalfBlendMeetsHalfway) {
  const ListenerPose listener{{0, 0, 0}, Quat{}};
  const Vec3 farRight{40, 0, 0};
  for (auto [ears, why] : {std::pair{spatialGain({0, 1, 50}, farRight, &listener), "blend 0"},
                           {spatialGain({1, 1, 50}, farRight, nullptr), "no listener"}}) {
    EXPECT_FLOAT_EQ(ears.left, 1) << why;
    EXPECT_FLOAT_EQ(ears.right, 1) << why;
  }
  StereoGain full = spatialGain({1, 1, 50}, farRight, &listener);
  EXPECT_NEAR(full.left, 0, 1e-6f);
  EXPECT_NEAR(full.right, std::numbers::sqrt2_v<float> / 40, 1e-6f);
  // Half the distance's fall (1 → 1/40) and half the pan (3/8 of a half turn).
  StereoGain half = spatialGain({0.5f, 1, 50}, farRight, &listener);
  // The distance gain is (1 + 1/40) / 2 = 0.5125. The pan angle lies midway between centre (45°)
  // and full right (90°), at 67.5°, and √2 times its cosine and sine gives 0.541196 and 1.306563.
  EXPECT_NEAR(half.left, 0.5125f * 0.541196f, 1e-5f);
  EXPECT_NEAR(half.right, 0.5125f * 1.306563f, 1e-5f);
}

TEST_F(AudioTest, TheFirstLiveListenerHearsTheSourceWhereItStands) {
  auto& source = engine().createObject("rifle").addComponent<AudioSource>();
  source.transform().setPosition({0, 0, 80});
  source.spatialBlend = 1;
  source.minDistance = 2;
  source.maxDistance = 100;
  EXPECT_EQ(AudioListener::current(engine()), nullptr);
  auto& idle = engine().createObject("idle camera").addComponent<AudioListener>();
  // Created first but inactive, so current() has to pass over it; the second camera, created last,
  // must not win either.
  idle.gameObject().setActive(false);
  auto& ears = engine().createObject("camera").addComponent<AudioListener>();
  engine().createObject("second camera").addComponent<AudioListener>();
  EXPECT_EQ(AudioListener::current(engine()), &ears);
  StereoGain heard = source.stereoGain(&ears);
  // The source is straight ahead of an unrotated listener, so pan leaves both ears equal and only
  // the distance gain 2 / 80 remains.
  EXPECT_FLOAT_EQ(heard.left, heard.right);
  EXPECT_NEAR(heard.left, 2.0f / 80, 1e-6f);
}

// Whole lists are compared, so the wording, number and order of the messages all matter. The last
// case shows that one bad value can yield two messages and that distances are checked even at
// blend 0.
TEST_F(AudioTest, CheckDataFlagsImpossibleSpatialSettings) {
  auto& source = engine().createObject("horn").addComponent<AudioSource>();
  const struct {
    float blend, min, max;
    std::vector<std::string> problems;
  } cases[] = {
      {1, 5, 60, {}},
      {1.5f, 5, 60, {"spatialBlend 1.5 is outside 0…1"}},
      {1, 80, 60, {"minDistance 80 is above maxDistance 60"}},
      {1, -1, 60, {"minDistance -1 is negative"}},
      {0, 5, -2, {"maxDistance -2 is negative", "minDistance 5 is above maxDistance -2"}},
  };
  for (const auto& c : cases) {
    source.spatialBlend = c.blend, source.minDistance = c.min, source.maxDistance = c.max;
    std::vector<std::string> problems;
    source.checkData(problems);
    EXPECT_EQ(problems, c.problems) << c.blend << " " << c.min << " " << c.max;
  }
}

}  // namespace
}  // namespace hs
