// The trajectory predictor, the flock, the wavy line, the ads stand-in and the application services.
#include "platform/ads.h"
#include "platform/application.h"
#include "platform/drawing.h"
#include "platform/flock.h"
#include "platform/trajectory.h"
#include "platform/ui.h"
#include "platform/wavy_line.h"
#include "tests/platform/probe.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using FacilitiesTest = ProbeTest;

TEST_F(FacilitiesTest, APredictionLandsWhereTheArcMeetsSomethingSolid) {
  // The thrower has a shape at the very point where the arc starts, and the centre of the trigger
  // lies on the arc. Both have to be ignored for the ground to be reached.
  openObjects(R"({"name": "thrower", "components": {"TrajectoryPredictor": {}, "BoxShape": {}}},
    {"name": "zone", "position": [4, 5], "components": {"BoxShape": {"size": [2, 4], "trigger": true}}},
    {"name": "ground", "position": [0, -16], "components": {"BoxShape": {"size": [100, 2]}}},
    {"name": "wall", "position": [-4, 0], "components": {"BoxShape": {"size": [2, 20]}}})");
  TrajectoryPredictor& predictor = component<TrajectoryPredictor>("thrower");
  const struct {
    Vec2 velocity;
    float drag;
    int iterations;
    bool hit;
    // The ground's top is at -15: 10t - 5t² = -15 gives t = 3 and x = 12. The wall's face at x =
    // -3 is met at t = 0.75, where y is 4.69. Without a hit the point is the last one reached: 20
    // iterations cover one second and end at (4, 5). Drag holds the sideways travel below about 4.
    Vec2 point;
  } cases[] = {{{4, 10}, 0, 150, true, {12, -15}},
               {{-4, 10}, 0, 150, true, {-3, 4.69f}},
               {{4, 10}, 0, 20, false, {4, 5}},
               {{4, 10}, 1, 150, true, {3.86f, -15}}};
  for (const auto& test : cases) {
    predictor.iterations = test.iterations;
    const TrajectoryPredictor::Landing landing = predictor.predict({}, test.velocity, {0, -10}, test.drag);
    EXPECT_EQ(landing.hit, test.hit);
    EXPECT_THAT(landing.point, IsNear(test.point, 0.12));
  }
}

TEST_F(FacilitiesTest, BirdsLeaveTheirSpotsFollowTheAreaAndLandAgain) {
  openObjects(R"({"name": "crow", "active": false}, {"name": "post", "position": [3, 0]}, {"name": "roof"},
    {"name": "flock", "position": [0, 10], "components": {"BirdFlock": {"bird": "/crow", "count": 2, "spots": ["/post", "/roof"]}}})");
  BirdFlock& flock = component<BirdFlock>("flock");
  // This refers to the flock's own list of children, so later lines see birds being added and
  // removed without asking again.
  const auto& birds = object("flock").children();
  runFrames(1);
  EXPECT_EQ(flock.sittingCount(), 2);

  flock.count = 5;
  // The new count, area and position are all set before the next frame, which must add three birds
  // and put the whole flock in the air.
  flock.width = flock.height = 6;
  flock.scareAll();
  object("flock").setPosition({40, 10, 0});
  runFrames(1);
  ASSERT_EQ(birds.size(), 5u);
  EXPECT_EQ(flock.sittingCount(), 0);
  // One frame after the scare the first bird is still close to the post: it flies off from its
  // spot and does not jump to the area, which is now 40 units away.
  EXPECT_THAT(birds[0]->position(), IsNear(Vec2(3, 0), 0.2));
  runSeconds(15);
  for (const auto& bird : birds) EXPECT_THAT(bird->position(), IsNear(Vec2(40, 10), 6));

  flock.count = 3;
  flock.landAll();
  runSeconds(15);
  EXPECT_EQ(birds.size(), 3u);
  // Three birds remain but there are only two spots, so one has to stay in the air.
  EXPECT_EQ(flock.sittingCount(), 2);
  EXPECT_THAT(birds[0]->position(), IsNear(Vec2(3, 0), 1e-4));

  // The path "." names the flock's own object, so each bird would bring a flock with it.
  EXPECT_FALSE(tryOpenObjects(R"({"name": "flock", "components": {"BirdFlock": {"bird": "."}}})"));
  EXPECT_THAT(takeErrors(), HasSubstr("must not hold a flock"));
}

TEST_F(FacilitiesTest, AWaveTravelsBetweenFixedEnds) {
  openObjects(R"({"name": "hook", "position": [1, 16]}, {"name": "chain", "position": [1, 0], "components": {
    "LineView": {}, "WavyLine": {"target": "/hook", "amplitude": 0.5, "wavelength": 16, "speed": 1.5708}}})");
  const std::vector<Vec2>& points = component<LineView>("chain").points;
  // The line is as long as one wave, and the speed of 1.5708, half of pi, moves the wave by a
  // quarter each second. The middle therefore goes from -0.5 through 0 to +0.5 around x = 1, while
  // the ends are held in place.
  for (const float middleX : {0.5f, 1.f, 1.5f}) {
    runSeconds(1);
    EXPECT_THAT(points.front(), IsNear(Vec2(1, 0), 1e-4));
    EXPECT_THAT(points.back(), IsNear(Vec2(1, 16), 1e-4));
    EXPECT_THAT(points[points.size() / 2], IsNear(Vec2(middleX, 8), 1e-3));
  }
  // With the hook on the chain the line has no length and no direction. The exact comparison would
  // fail on a NaN from dividing by that length.
  object("hook").setPosition({1, 0, 0});
  runFrames(1);
  EXPECT_THAT(points, testing::Each(Vec2(1, 0)));
}

TEST_F(FacilitiesTest, TheDemoSceneAnimatesTweensAndShakes) {
  open("demo");
  runSeconds(1);
  EXPECT_EQ(component<SpriteView>("Pickup").sprite.name(), "gadget");
  EXPECT_NEAR(object("Arrow").position().x, 4, 1e-3);
  EXPECT_TRUE(runUntil([&] { return mainCamera()->object().position().x != 0; }));
}

class AdsTest : public ProbeTest {
 protected:
  void SetUp() override { startProbes({"menu"}); }
  bool show() {
    // The return value only tells whether the video was accepted; how it ended arrives later
    // through the callback. The probe is passed as the owner on whose life the callback depends.
    return ads().showVideo(probe("menu"), [this](bool completed) { results.push_back(completed); });
  }
  std::vector<bool> results;
};

TEST_F(AdsTest, AVideoNeedsInitialisingAndAvailability) {
  EXPECT_FALSE(show());
  ads().initialise({.gdpr = true, .ccpa = true});
  EXPECT_TRUE(ads().videoReady());
  ads().settings.available = false;
  EXPECT_FALSE(show());
  // Long enough for a video to have ended, so a refused one is shown to report nothing at all, not
  // even a failure.
  runSeconds(5);
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(AdsTest, AVideoIsReadyOnlyOnceItHasLoaded) {
  ads().settings.loadSeconds = 1;
  ads().initialise({});
  EXPECT_FALSE(show());
  setTimeScale(0);
  runSeconds(0.9);
  ads().initialise({.gdpr = true});  // A changed consent does not start the loading again.
  // In total 1.1 seconds have passed since the first call but only 0.2 since the second, so a
  // restarted load would not be ready yet. Time is stopped as well, so loading has to follow the
  // unscaled clock.
  runSeconds(0.2);
  ASSERT_TRUE(ads().videoReady());
  ASSERT_TRUE(show());
  runSeconds(ads().settings.seconds + 0.5);
  EXPECT_THAT(results, ElementsAre(true));
  // The next video starts to load when this one ends: half a second in it is not ready, and after
  // 1.1 seconds it is.
  EXPECT_FALSE(ads().videoReady());
  runSeconds(0.6);
  EXPECT_TRUE(ads().videoReady());
}

TEST_F(AdsTest, AVideoCoversTheScreenAndReportsOnceEvenWhileTimeIsStopped) {
  ads().initialise({});
  setTimeScale(0);
  for (const bool completes : {true, false}) {
    ads().settings.completes = completes;
    results.clear();
    ASSERT_TRUE(show());
    // A second request while a video is running is refused, and the single result below shows that
    // it leaves no report behind.
    EXPECT_FALSE(show());
    runSeconds(ads().settings.seconds - 0.1);
    EXPECT_TRUE(uiBlocks({5, 5}));
    EXPECT_THAT(results, IsEmpty());
    runSeconds(1);
    EXPECT_FALSE(uiBlocks({5, 5}));
    EXPECT_THAT(results, ElementsAre(completes));
  }
}

TEST_F(AdsTest, AVideoOutlastsASceneLoadAndTellsOnlyALivingOwner) {
  ads().initialise({});
  // The order matters because the results are not cleared: the lost owner comes first and must add
  // none, then the kept one adds exactly one. That the second show is accepted also proves that
  // the first video ended without its owner.
  for (const bool ownerKept : {false, true}) {
    if (ownerKept) object("menu").keepAcrossScenes();
    ASSERT_TRUE(show());
    openProbes({"menu"});
    runSeconds(5);
    EXPECT_EQ(results.size(), ownerKept ? 1u : 0u);
  }
}

TEST_F(AdsTest, WithoutItsPanelAVideoFails) {
  ads().initialise({});
  ads().settings.panel = "nope";
  show();
  runFrames(1);
  EXPECT_THAT(takeErrors(), HasSubstr("nope"));
  // The missing panel is met only once the video is due to appear, so the owner still has to be
  // told, with a false, that it did not complete.
  EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(FacilitiesTest, OnlyWebAddressesReachTheOpener) {
  std::vector<std::string> opened;
  // This opener records what reaches it and fails for anything but https, which tells an address
  // that was refused beforehand from one that could not be opened.
  setWebOpener([&](const std::string& address) {
    opened.push_back(address);
    return address.starts_with("https");
  });
  const std::string refused[] = {"",
                                 "https://",
                                 "https:///etc",
                                 "file:///etc/passwd",
                                 "javascript:alert(1)",
                                 "--help",
                                 " https://a.example",
                                 "httpx://a.example",
                                 "https://a.example --flag",
                                 "https://a.example\n",
                                 {"https://a\0b", 11}};
  for (const std::string& address : refused) {
    EXPECT_FALSE(openWebAddress(address)) << address;
    EXPECT_THAT(takeErrors(), HasSubstr("refused"));
  }
  EXPECT_TRUE(openWebAddress("https://a.example/?q=1&r=$(x);y"));
  EXPECT_FALSE(openWebAddress("http://a.example"));
  EXPECT_THAT(takeErrors(), HasSubstr("could not open"));
  // Just the two accepted addresses are recorded, each unchanged down to its punctuation.
  EXPECT_THAT(opened, ElementsAre("https://a.example/?q=1&r=$(x);y", "http://a.example"));
}

TEST_F(FacilitiesTest, WithoutAScreenAnAddressIsOnlyLoggedAndQuittingIsRequested) {
  std::string logged;
  setLogSink([&](Severity, const std::string& line) { logged += line; });
  openWebAddress("https://a.example");
  // The sink writes to a local string, so it is taken out again before that string goes out of
  // scope.
  setLogSink({});
  EXPECT_THAT(logged, HasSubstr("no screen"));
  quitApplication();
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace platform
