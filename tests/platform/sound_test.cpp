// Clips, speakers and the mixer.
#include "platform/sound.h"

#include "platform/sound/mixer.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Checks when a speaker counts as playing, measured on the engine's clock, and what the mixer puts
// out, measured on the samples. Each scene holds a camera and one speaker, whose extra fields the
// test gives as text. Tests of time run frames until the speaker falls silent, while tests of
// sound call listen, which turns the device on, mixes a tenth of a second and boils it down to a
// peak and a frequency.
class SoundTest : public EngineTest {
 protected:
  // Its clip is a second of 200 Hz at half the full level.
  Speaker& openSpeaker(const std::string& fields = "") {
    // The fields stand right before "clip", so text that is not empty has to end with a comma.
    openObjects(joinText(R"({"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}},
                            {"name": "a", "components": {"Speaker": {)",
                         fields, R"("clip": "tests/second"}}})"));
    return component<Speaker>("a");
  }
  double secondsUntilSilent(const Speaker& speaker) {
    // Unscaled time makes the time scale show: at half speed a clip of one second takes two.
    const double start = unscaledNow();
    runUntil([&] { return !speaker.isPlaying(); });
    return unscaledNow() - start;
  }

  struct Heard {
    float peak = 0, hertz = 0;
  };
  // A tenth of a second of what a device would get after the next frame.
  Heard listen(int channel = 0) {
    mixer().hasDevice = true;
    runFrames(1);
    std::vector<float> stereo(2 * Mixer::kRate / 10);
    mixer().mix(stereo);
    Heard heard;
    // Samples of the two channels alternate, so the one before on the same channel is two back,
    // and the loop starts at the second pair.
    for (std::size_t i = 2 + channel; i < stereo.size(); i += 2) {
      heard.peak = std::max(heard.peak, stereo[i]);
      // Each rise through zero is one wave, and one wave in a tenth of a second is 10 Hz: 20 rises
      // make 200. The result moves in steps of ten, hence the tolerances.
      if (stereo[i - 2] < 0 && stereo[i] >= 0) heard.hertz += 10;
    }
    return heard;
  }
};

TEST_F(SoundTest, WithoutADeviceAClipRunsItsLengthInScaledTime) {
  Speaker& speaker = openSpeaker();
  EXPECT_FALSE(speaker.isPlaying());
  for (const auto& [pitch, scale, seconds] : {std::array{1.f, 1.f, 1.f}, {2, 1, 0.5f}, {1, 0.5f, 2}}) {
    speaker.pitch = pitch;
    setTimeScale(scale);
    speaker.play();
    runSeconds(0.2);
    // Playing a clip that does not loop starts it over, so its full length is measured from here.
    // Two plays in each of three rounds make the count of 6.
    speaker.play();
    EXPECT_NEAR(secondsUntilSilent(speaker), seconds, 0.05);
  }
  EXPECT_EQ(speaker.timesPlayed, 6);
}

TEST_F(SoundTest, ALoopGoesOnUntilItIsStoppedOrSwitchedOff) {
  Speaker& speaker = openSpeaker(R"("loops": true, "playsAtOnce": true,)");
  runSeconds(3.5);
  speaker.play();
  speaker.loops = false;
  EXPECT_NEAR(secondsUntilSilent(speaker), 0.5, 0.05) << "playing a loop again must not restart it";

  speaker.play();
  object("a").setActive(false);
  speaker.play();
  EXPECT_FALSE(speaker.isPlaying());
  object("a").setActive(true);
  EXPECT_TRUE(speaker.isPlaying());
  speaker.stop();
  EXPECT_FALSE(speaker.isPlaying());
}

TEST_F(SoundTest, ASoundPlayedOnceLeavesTheClipAloneAndNeverLoops) {
  Speaker& speaker = openSpeaker(R"("loops": true,)");
  object("a").send("playOnce", std::string("tests/left"));
  EXPECT_EQ(speaker.clip.name(), "tests/second");
  EXPECT_NEAR(secondsUntilSilent(speaker), 0.5, 0.05);
  // An empty sound starts nothing and is not counted, so the one playOnce above remains the whole
  // count.
  speaker.play(Sound());
  speaker.playOnce(Sound());
  EXPECT_FALSE(speaker.isPlaying());
  EXPECT_EQ(speaker.timesPlayed, 1);
}

TEST_F(SoundTest, TheMixFollowsPitchVolumesAndDistance) {
  Speaker& speaker = openSpeaker(R"("playsAtOnce": true, "loops": true, "range": 10,)");
  EXPECT_NEAR(listen().hertz, 200, 10);
  EXPECT_NEAR(listen(1).peak, 0.5, 0.03);
  speaker.pitch = 1.5f;
  EXPECT_NEAR(listen().hertz, 300, 10);
  speaker.volume = 0.5f;
  setMasterVolume(0.8f);
  object("a").setPosition({5, 0, 0});
  // Half the full level, times volume 0.5, times master volume 0.8, times 0.5 for standing 5 away
  // in a range of 10, gives 0.1.
  EXPECT_NEAR(listen().peak, 0.1, 0.01);

  speaker.play(Sound("tests/left"));
  // The pitch is still 1.5, so 600 Hz here means a clip of 400 Hz, and it sounds on the first
  // channel only.
  EXPECT_NEAR(listen().hertz, 600, 20);
  EXPECT_NEAR(listen(1).peak, 0, 0.01);
  object("a").destroy();
  EXPECT_EQ(listen().peak, 0);
}

TEST_F(SoundTest, ABadClipIsADataError) {
  for (const auto& [name, problem] : {std::pair{"nothing", "no such file"},
                                      {"tests/broken", "not a sound"},
                                      {"../audio/ui/click", "leaves the assets folder"}}) {
    EXPECT_FALSE(
        tryOpenObjects(joinText(R"({"name": "a", "components": {"Speaker": {"clip": ")", name, "\"}}}")));
    EXPECT_THAT(takeErrors(), AllOf(HasSubstr("Speaker.clip"), HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace platform
