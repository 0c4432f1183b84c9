// Easings, the Tween component, tweens started from code, and curves.
#include "platform/tween.h"

#include "platform/curve.h"
#include "tests/platform/probe.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Runs tweens on the engine's clock and compares position, turn, scale, colour or sent values with
// the numbers worked out for that moment. Most tests open one object at x 10 with a Tween whose
// fields are given as text, then step time and read the position in one call. Tweens started from
// code report to a probe, whose trace shows the values, the end call and their order. Easings and
// curves are checked by value at given points.
class TweenTest : public ProbeTest {
 protected:
  static std::string tweened(const std::string& fields) {
    return R"({"name": "a", "position": [10, 0, 1], "components": {"Tween": {)" + fields +
           R"(}, "Probe": {}}})";
  }
  Tween& tween() { return component<Tween>("a"); }
  Vec3 positionAfter(double seconds) {
    runSeconds(seconds);
    return object("a").position();
  }
};

TEST(EasingTest, EveryEasingRunsWithoutJumpsFromZeroToOne) {
  // Walks the enum by number, so it relies on BackOut being the last kind and on the numbers
  // having no gaps.
  for (int kind = 0; kind <= static_cast<int>(Easing::BackOut); ++kind) {
    const auto easing = static_cast<Easing>(kind);
    EXPECT_EQ(ease(easing, 0), 0);
    EXPECT_EQ(ease(easing, 1), 1);
    for (float share = 0; share < 1; share += 0.01f)
      ASSERT_NEAR(ease(easing, share), ease(easing, share + 0.01f), 0.05) << kind;
  }
}

TEST_F(TweenTest, EachKindReachesItsEnd) {
  openObjects(R"({"name": "a", "rotation": 10, "components": {
    "Tween": {"kind": "Path", "points": [[3, 0], [3, 0], [3, 1]], "playsAtOnce": true},
    "Tween#2": {"kind": "Rotate", "degrees": 80, "playsAtOnce": true, "easing": "QuadIn"},
    "Tween#3": {"kind": "Scale", "scale": [3, 5], "playsAtOnce": true},
    "Tween#4": {"kind": "Fade", "color": "#ffffff00", "playsAtOnce": true, "timeScale": 2}, "Probe": {}}})");
  EXPECT_EQ(pathTweenOn(object("a"))->kind, Tween::Kind::Path);
  EXPECT_EQ(valueTweenOn(object("a"))->kind, Tween::Kind::Rotate);
  // The path is 3 + 0 + 1 long, with the repeated point adding nothing, so half the time covers 2
  // units.
  EXPECT_THAT(positionAfter(0.5), IsNear(Vec2(2, 0), 1e-4));
  // QuadIn at half time gives a quarter, so the turn is 10 + 80 / 4 = 30.
  EXPECT_NEAR(object("a").rotation().angle(), 30, 1e-3);
  EXPECT_THAT(object("a").scale(), IsNear(Vec3(2, 3, 1), 1e-4));
  // At time scale 2 the fade needs half a second, so it is already over while the others are
  // halfway.
  EXPECT_EQ(probe("a").color.a, 0);
  EXPECT_EQ(positionAfter(0.5), Vec3(3, 1, 0));
  EXPECT_NEAR(object("a").rotation().angle(), 90, 1e-3);
  EXPECT_FALSE(tween().playing());
}

TEST_F(TweenTest, ItPlaysBothWaysRewindsAndCanGoWhenDone) {
  openObjects(tweened(R"("offset": [4, 0])"));
  // Without "playsAtOnce" it stands still until it is told to play.
  EXPECT_EQ(positionAfter(1).x, 10);
  object("a").send("play");
  EXPECT_EQ(positionAfter(2), Vec3(14, 0, 1));
  tween().playBackward();
  EXPECT_NEAR(positionAfter(0.5).x, 12, 1e-4);
  tween().rewind();
  EXPECT_EQ(positionAfter(0.5).x, 10);
  tween().play();
  runSeconds(0.8);
  tween().restart();
  // The restart goes back to 10 and drops the 0.8 s already played: 0.2 s of a 4 unit move gives
  // 10.8.
  EXPECT_NEAR(positionAfter(0.2).x, 10.8, 1e-4);
  tween().removedWhenDone = true;
  EXPECT_EQ(positionAfter(1).x, 14);
  EXPECT_FALSE(valueTweenOn(object("a")));
}

TEST_F(TweenTest, LoopsKeepTheirPaceAndStandStillWithTheClock) {
  for (const auto& [loop, x] : {std::pair{"Restart", 10.8}, {"BackAndForth", 13.2}}) {
    // The round before left the clock standing still, and this one needs it running.
    setTimeScale(1);
    openObjects(tweened(joinText(R"("offset": [4, 0], "playsAtOnce": true, "loop": ")", loop, '"')));
    // Five whole passes and 0.2 of the sixth: restarting gives 10 + 0.8, while going back and
    // forth makes the sixth pass a return, 14 - 0.8.
    EXPECT_NEAR(positionAfter(5.2).x, x, 1e-3);
    setTimeScale(0);
    EXPECT_NEAR(positionAfter(0.3).x, x, 1e-3);
  }
}

TEST_F(TweenTest, ATweenThatCannotRunIsRefused) {
  for (const auto& [fields, complaint] : {std::pair{R"("seconds": 0)", "seconds"},
                                          {R"("kind": "Path")", "points"},
                                          {R"("kind": "Fade")", "color"}}) {
    EXPECT_FALSE(tryOpenObjects(joinText(R"({"name": "a", "components": {"Tween": {)", fields, "}}}")));
    EXPECT_THAT(takeErrors(), HasSubstr(complaint));
  }
}

TEST_F(TweenTest, AValueChangeSendsEachValueThenItsEndAndReplacesAnEarlierOne) {
  startProbes({"a"});
  // Replaced by the next call before any frame runs, so neither its values nor its end may show in
  // the trace.
  tweenValue(object("a"), {.from = 100, .to = 200, .onValue = "TakeFloat", .onDone = "Ping"});
  tweenValue(object("a"), {.from = 2,
                           .to = 18,
                           .seconds = 0.08f,
                           .easing = Easing::QuadOut,
                           .onValue = "TakeFloat",
                           .onDone = "Ping"});
  runSeconds(2);
  // Values come at each quarter of the 0.08 s. QuadOut at a quarter gives 1 - 0.75 * 0.75 =
  // 0.4375, and 2 + 16 * 0.4375 = 9. The end call follows the last value.
  EXPECT_EQ(takeTrace(), "a.float=9 a.float=14 a.float=17 a.float=18 a.Ping");
}

TEST_F(TweenTest, APathMoveEndsOnItsLastPointAndTellsItsReceiver) {
  // Without ontoFirstPoint the move begins at the first point, so halfway along 2 units is (4, 1).
  // With it, the way from the origin to that point counts too, and half of 6 units is (3, 0).
  for (const auto& [ontoFirstPoint, halfway] : {std::pair{false, Vec2(4, 1)}, {true, Vec2(3, 0)}}) {
    startProbes({"a", "b"});
    moveAlongPath(object("a"), {.points = {{4, 0, 0}, {4, 2, 0}},
                                .ontoFirstPoint = ontoFirstPoint,
                                .receiver = object("b"),
                                .onDone = "Ping"});
    EXPECT_THAT(positionAfter(0.5), IsNear(halfway, 1e-4));
    runSeconds(0.48);
    EXPECT_EQ(takeTrace(), "");
    EXPECT_EQ(positionAfter(0.02), Vec3(4, 2, 0));
    runSeconds(1);
    EXPECT_EQ(takeTrace(), "b.Ping");
  }
}

TEST_F(TweenTest, TheEndOfOnePathMoveMayStartTheNext) {
  startProbes({"a"});
  probe("a").whenPinged = [&] { moveAlongPath(object("a"), {.points = {{0, 0, 0}, {5, 0, 0}}}); };
  // With no points and no time it ends at once, and its end call starts the next move from inside.
  // That one names no receiver, so only one ping is traced.
  moveAlongPath(object("a"), {.seconds = 0, .receiver = object("a"), .onDone = "Ping"});
  EXPECT_EQ(positionAfter(1.1), Vec3(5, 0, 0));
  EXPECT_EQ(takeTrace(), "a.Ping");
}

TEST_F(TweenTest, ACurveRunsStraightBetweenItsKeysAndLevelBeyondThem) {
  engine.files().provide("curve.json", R"({"0": 1, "0.5": 3, "1": -1})");
  const Curve& curve = loadData<Curve>("curve");
  // From 1 at 0 to 3 at 0.5, the value at 0.25 is 2. From there down to -1 at 1, the value at 0.75
  // is 1. Outside the keys the nearest end value holds.
  for (const auto& [time, value] :
       {std::pair{-1.f, 1.f}, {0.25f, 2.f}, {0.5f, 3.f}, {0.75f, 1.f}, {2.f, -1.f}})
    EXPECT_FLOAT_EQ(curve.at(time), value);
  // A curve without keys is 0 everywhere it is asked here, rather than an error.
  EXPECT_EQ(Curve().at(1), 0);
}

}  // namespace
}  // namespace platform
