// Particle emitters.
#include "platform/particles.h"

#include "tests/platform/screen_test.h"

namespace platform {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  // The fields and children are pasted into the scene text as they stand, so they must be valid
  // JSON without the outer braces.
  Emitter& openEmitter(const std::string& fields, const std::string& children = "") {
    openObjects(joinText(R"({"name": "Camera", "components": {"Camera": {"background": "#000000"}}},
                            {"name": "a", "components": {"Emitter": {)",
                         fields, R"(}}, "children": [)", children, "]}"));
    return component<Emitter>("a");
  }
};

TEST_F(ParticlesTest, ItIsAliveUntilTheLastParticleOfItsChildrenIsGone) {
  Emitter& emitter = openEmitter(R"("burst": 5, "duration": 0.1, "lifetime": 0.3)",
                                 R"({"name": "b", "components": {"Emitter": {"burst": 2, "lifetime": 2}}})");
  runFrames(1);
  EXPECT_FALSE(emitter.alive());
  emitter.play();
  // The burst is out as soon as play() returns, before any frame, and the count leaves out the
  // child's 2 particles.
  EXPECT_EQ(emitter.particleCount(), 5);
  // Its own particles last 0.3 s and the child's 2 s, so the child alone keeps it alive at 1.9 s,
  // and nothing is left at 2.1 s.
  runSeconds(1.9);
  EXPECT_EQ(emitter.particleCount(), 0);
  EXPECT_TRUE(emitter.alive());
  runSeconds(0.2);
  EXPECT_FALSE(emitter.alive());

  emitter.play();
  emitter.stop();
  EXPECT_TRUE(emitter.alive());
  emitter.clear();
  EXPECT_FALSE(emitter.alive());
}

TEST_F(ParticlesTest, ALoopEmitsAtItsRateInScaledTimeUntilItIsStoppedOrSwitchedOff) {
  Emitter& emitter =
      openEmitter(R"("playsAtOnce": true, "loops": true, "duration": 0.5, "rate": 10, "lifetime": 100)");
  EXPECT_TRUE(emitter.alive());
  // At 10 a second, 2.06 s gives 20.6 and so 20 whole particles; the odd 0.06 keeps rounding from
  // tipping the count.
  runSeconds(2.06);
  EXPECT_EQ(emitter.particleCount(), 20);
  setTimeScale(0);
  runSeconds(1);
  EXPECT_EQ(emitter.particleCount(), 20);
  setTimeScale(1);
  // The round under way still finishes: rounds of 0.5 s end at 2.5 s of scaled time, which makes
  // 25 particles.
  emitter.loops = false;
  runSeconds(2);
  EXPECT_NEAR(emitter.particleCount(), 25, 1);
  EXPECT_FALSE(emitter.isPlaying());

  object("a").setActive(false);
  emitter.play();
  EXPECT_FALSE(emitter.alive());
  object("a").setActive(true);
  // Switching the object on has started the emitter again through playsAtOnce; even a rate near
  // the largest float stops at 1000 particles.
  emitter.rate = 3e38f;
  runFrames(3);
  EXPECT_EQ(emitter.particleCount(), 1000);
}

TEST_F(ParticlesTest, ParticlesKeepTheirPlaceAndColourWhenTheEmitterIsUsedAgain) {
  Emitter& emitter = openEmitter(R"("burst": 1, "speed": 4, "direction": 0, "spread": 0, "gravity": 8,
                                    "size": 0.5, "lifetime": 5, "color": "#ff0000")");
  // Drawn from a temporary copy, so the engine's own sequence stays where it was and must yield
  // this same number at the end.
  const int nextNumber = RandomSequence(engine.random()).nextInt(0, 1 << 30);
  emitter.play();
  // After 0.5 s the red particle has gone 4 * 0.5 = 2 to the right and 8 * 0.25 / 2 = 1 down from
  // the origin. The green one starts at y 3 and, with the emitter turned about Y, goes left, to
  // (-2, 2).
  object("a").setPose({0, 3, 0}, Rotation::aboutY(180));
  emitter.color = {0, 1, 0};
  emitter.play();
  runSeconds(0.5);
  const Picture picture = captureFrame();
  EXPECT_EQ(colorAt(picture, mainCamera()->worldToScreen({2, -1, 0})), 'r');
  EXPECT_EQ(colorAt(picture, mainCamera()->worldToScreen({-2, 2, 0})), 'g');
  EXPECT_EQ(randomInt(0, 1 << 30), nextNumber) << "particles must leave the game's numbers alone";
}

TEST_F(ParticlesTest, ACopyPlaysOnceAtItsPointAndGoesInTime) {
  Emitter& original = openEmitter(R"("playsAtOnce": true, "burst": 3)");
  runSeconds(2);
  const Ref<Emitter> copy = playCopy(original, {4, 5, 0}, 2);
  // The count of 3 shows that playsAtOnce and playCopy() together make one burst, not two. These
  // 0.04 s and the 1.9 s below stay under the 2 s given to the copy; the last 0.1 s passes them,
  // and the Ref turns empty.
  runFrames(2);
  EXPECT_EQ(copy->particleCount(), 3);
  EXPECT_EQ(copy->object().position(), Vec3(4, 5, 0));
  EXPECT_FALSE(original.alive());
  runSeconds(1.9);
  EXPECT_TRUE(copy);
  runSeconds(0.1);
  EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace platform
