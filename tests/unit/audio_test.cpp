/*
 * Writes small WAV files and plays generated tones to check how clips are loaded and how a source
 * keeps time. A playing source moves through its clip by unscaled time multiplied by pitch, and
 * stops by itself at the end unless it loops. One-shots are counted apart from the source's own
 * clip. The tests step the engine with advance and then read the source's state and counters.
 */
#include "platform/engine/audio.h"

#include <fstream>

#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

class AudioTest : public testing::PlatformTest {
 protected:
  // A PCM WAV file of `seconds` of silence.
  std::filesystem::path writeWav(const std::string& name, int rate, int channels, float seconds) {
    // Writes the low `width` bytes of a number, lowest first, as WAV wants: 8000 (0x1f40) in two
    // bytes is 40 1f.
    auto le = [](std::ofstream& out, std::uint32_t v, int width) {
      for (int i = 0; i < width; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // Two bytes per 16-bit sample, so a stereo frame takes 4.
    std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
    // The cast cuts to whole frames before the size is worked out: 8000 * 0.5 is 4000 frames,
    // times 4 is 16000 bytes.
    std::uint32_t dataSize = static_cast<std::uint32_t>(rate * seconds) * blockAlign;
    std::filesystem::path file = dir_ / name;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, plus the
    // data.
    le(out, 36 + dataSize, 4);
    out << "WAVEfmt ";
    // The format chunk is 16 bytes long, and format 1 is plain PCM.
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

  // The temporary stream closes at the end of this statement, so the text is on disk before
  // loadWav reads it.
  std::ofstream(dir_ / "fake.wav") << "not a sound";
  EXPECT_THROW(loadWav(dir_ / "fake.wav"), DataError);
}

TEST_F(AudioTest, NonLoopingSourceStopsAfterItsDurationEvenWhilePaused) {
  auto clip = AudioClip::tone(440, 0.5f);
  auto& source = engine().createObject("music").addComponent<AudioSource>();
  source.clip = clip.get();
  source.play();
  engine().time().setTimeScale(0);  // playback runs on unscaled time
  advance(0.3f);
  EXPECT_TRUE(source.isPlaying());
  advance(0.3f);
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  source.play();
  advance(2.0f);
  EXPECT_TRUE(source.isPlaying());
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  // Counts the two calls to play, not the rounds of the loop.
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
  // Clip time reaches about 0.6 + 0.25 * 2 = 1.1 s, past the one-second end, after only 0.65 s of
  // real time.
  advance(0.25f);
  EXPECT_FALSE(source.isPlaying());  // the clip ran out in clip time, not in wall time
  // Pitch is held to at most 4.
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
  EXPECT_EQ(source.oneShotCount(), 1);

  engine().audio().setListenerVolume(-1);
  EXPECT_FLOAT_EQ(engine().audio().listenerVolume(), 0);
}

}  // namespace
}  // namespace hs
