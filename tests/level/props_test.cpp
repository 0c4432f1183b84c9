// Props and ambience: the shuttling platform, rumbles, covers, water, crows, weather and pinned limbs.
#include "core/effect_controller.h"
#include "level/faded.h"
#include "level/moving_platform.h"
#include "level/ragdoll_body.h"
#include "platform/camera_rig.h"
#include "platform/describe.h"
#include "platform/flock.h"
#include "platform/sound.h"
#include "tests/support/level_test.h"

namespace game {

// Counts the flock's "scareAll" and "landAll" that it hears beside the flock itself.
class FlockProbe : public Component {
 public:
  void scareAll() { ++scares; }
  void landAll() { ++landings; }
  // These only grow, so a test that lets time pass compares them with an earlier reading.
  int scares = 0, landings = 0;
};

COMPONENT(FlockProbe) {
  STATE(scares, landings);
  OPERATIONS(scareAll, landAll);
}

namespace {

class PropsTest : public LevelTest {
 protected:
  Object& put(const std::string& templatePath, Vec2 at) {
    const Ref<Object> original = loadTemplate(templatePath);
    return copyObject(*original, {at.x, at.y, 0});
  }
  // Reads a field of the shake component by its name, so renaming lastPreset there breaks this. A
  // value of 0 or more is taken to mean that a shake was played.
  int lastShake() { return *EffectController::Instance()->shakeCam->fieldNamed<int>("lastPreset"); }
  bool anyPlaying(std::initializer_list<const char*> speakers) {
    for (const char* name : speakers)
      if (component<Speaker>(joinText("Sounds/Gadgets/", name)).isPlaying()) return true;
    return false;
  }
};

TEST_F(PropsTest, APlatformWhoseFarEndIsItsStartTurnsEveryStepAndStaysPut) {
  playLevel(R"({"name": "Lift", "template": "level/shuttle_platform", "position": [0, 5],
                "overrides": {"End": {"position": [0, 0]}}})");
  MovingPlatform& lift = component<MovingPlatform>("Lift");
  bool turns = true;
  for (int step = 0; step < 6; ++step) {
    const bool before = lift.OnTheMove;
    runFrames(1);
    // One step without a turn leaves this false for good, so a single check after the loop covers
    // all six steps.
    turns = turns && lift.OnTheMove != before;
  }
  EXPECT_TRUE(turns);
  EXPECT_THAT(object("Lift").position(), IsNear(Vec3{0, 5, 0}, 1e-5f));
}

TEST_F(PropsTest, APlatformShuttlesBetweenItsEndsAndStopsExactlyOnThem) {
  openLevel(R"({"name": "Lift", "template": "level/shuttle_platform", "position": [0, 5],
                "components": {"MovingPlatform": {"speed": 4}}, "overrides": {"End": {"position": [2, 0]}}})");
  MovingPlatform& lift = component<MovingPlatform>("Lift");
  ASSERT_TRUE(runUntil([&] { return lift.OnTheMove; }, 1));
  // End is placed relative to the lift, so (0, 5) and (2, 0) give (2, 5). The comparison has no
  // tolerance, so stopping a little past the end would fail.
  EXPECT_EQ(object("Lift").position().xy(), (Vec2{2, 5})) << "it stops exactly on its end";
  // Two units at speed 4 take 0.5 s. The 0.26 s after that bring it about 1.04 back, close to x 1.
  EXPECT_NEAR(now(), 0.5f, 0.03f);
  runSeconds(0.26);
  EXPECT_THAT(object("Lift").position(), IsNear(Vec3{1, 5, 0}, 0.1f));
  // OnTheMove is true on the way back and turns false again when the start is reached.
  ASSERT_TRUE(runUntil([&] { return !lift.OnTheMove; }, 1));
  EXPECT_EQ(object("Lift").position().xy(), (Vec2{0, 5}));
}

TEST_F(PropsTest, ARumbleIsFeltOnlyWithinSixteenUnitsOfTheCamera) {
  const struct {
    float dx;
    const char* style;
    const char* sound;
    bool shakes, rumbles, stomps;
  } cases[] = {
      {16, "RungManh", "Style2", true, true, false},
      {-16, "RungManh", "Style2", true, true, false},
      {-16.5f, "RungManh", "Style2", false, false, false},
      {16.5f, "RungManh", "Style2", false, false, false},
      {0, "None", "Uych", false, false, true},
      {0, "Thup", "None", true, false, false},
  };
  // The first four cases fix the limit: 16 on either side is felt and 16.5 is not. The last two
  // show that style and sound are independent, since one stomps without shaking and the other
  // shakes in silence.
  for (const auto& c : cases) {
    SCOPED_TRACE(joinText(c.dx, ' ', c.style, ' ', c.sound));
    // The marker begins at (500, 500), far from the hero and the camera, so that nothing is felt
    // before it is moved into place.
    playLevel(joinText(R"({"name": "Marker", "template": "level/rumble_marker", "position": [500, 500],
      "components": {"CaiRung": {"style": ")", c.style, R"(", "styleAudio": ")", c.sound, R"("}}})"));
    standHero({0, 0});
    runSeconds(2);  // The camera settles.
    // Read after the camera has settled, because dx is measured from the camera and not from the
    // hero.
    const Vec3 camera = hero().proCam->object().position();
    object("Marker").setPosition(camera + Vec3{c.dx, 2, 0});
    put("level/test_trap", camera.xy() + Vec2{c.dx, 2});
    runFrames(2);
    EXPECT_EQ(lastShake() >= 0, c.shakes);
    EXPECT_EQ(anyPlaying({"Rumble1", "Rumble2", "Rumble3"}), c.rumbles);
    EXPECT_EQ(anyPlaying({"Stomp1", "Stomp2"}), c.stomps);
  }
}

TEST_F(PropsTest, ACoverOpensWhileTheHeroIsUnderItAndAOneUseCoverGoes) {
  for (const bool once : {false, true}) {
    SCOPED_TRACE(once);
    playLevel(joinText(R"({"name": "Roof", "template": "level/cover", "position": [0, 2],
                           "components": {"Faded": {"Dung1Lan": )", once ? "true" : "false", "}}}"));
    // The one-use cover destroys its object, so its end is checked through this Ref. The plain
    // reference below is not used again once the three seconds have run.
    const Ref<Object> roof = &object("Roof");
    Faded& cover = component<Faded>("Roof");
    standHero({0, 0});
    EXPECT_TRUE(cover.opened);
    standHero({-20, 0});
    // Walking out closes the ordinary cover, while the one-use cover stays open until it is gone.
    EXPECT_EQ(cover.opened, once);
    runSeconds(3);
    EXPECT_EQ(!roof, once);
  }
}

TEST_F(PropsTest, AHeroWhoDashesOutLeavesTheCoverOpen) {
  playLevel(R"({"name": "Roof", "template": "level/cover", "position": [0, 2]})");
  standHero({0, 0});
  // The flag is set before he is moved and cleared two frames later, so that his leaving is
  // noticed while he still counts as dashing.
  hero().dashing = true;
  placeHero({-20, 1.5f});
  runFrames(2);
  hero().dashing = false;
  EXPECT_TRUE(component<Faded>("Roof").opened);
}

TEST_F(PropsTest, InWaterTheHeroSwimsAndCannotThrow) {
  playLevel(R"({"name": "Pool", "template": "level/water", "position": [0, 1.5]})");
  standHero({0, 0});
  EXPECT_TRUE(hero().Swimming);
  EXPECT_FALSE(hero().canFi);
  standHero({-20, 0});
  // Leaving the water has to undo both flags, or he would be unable to throw on dry land.
  EXPECT_FALSE(hero().Swimming);
  EXPECT_TRUE(hero().canFi);
}

TEST_F(PropsTest, CrowsFlyOffAtTheEntryAndOnceASecondWhileTheHeroLingers) {
  playLevel(R"({"name": "Crows", "template": "level/crows", "position": [0, 6], "components": {"FlockProbe": {}}},
               {"name": "Zone", "template": "level/crow_scare_zone", "position": [0, 2]})");
  standHero({0, 0});
  FlockProbe& flock = component<FlockProbe>("Crows");
  const int atEntry = flock.scares;
  EXPECT_EQ(atEntry, 1);
  runSeconds(3.5);
  // The 3.5 s hold three full seconds, giving scares at about 1, 2 and 3 s. The spare half second
  // keeps the count from hanging on a single frame.
  EXPECT_EQ(flock.scares, atEntry + 3);
}

TEST_F(PropsTest, TheCrowControllerSendsTheFlockOnOnce) {
  playLevel(R"({"name": "Crows", "template": "level/crows", "position": [0, 6], "components": {"FlockProbe": {}}},
               {"name": "CrowsNext", "position": [30, 8]},
               {"name": "Zone", "template": "level/crow_controller", "position": [0, 2],
                "components": {"QuaControler": {"ThayDoiSoLuong": true, "SoQua": 2, "ThayDoiSize": true, "Rong": 3, "Cao": 1}}})");
  standHero({0, 0});
  EXPECT_EQ(component<FlockProbe>("Crows").scares, 1);
  // The flock is moved from (0, 6) to where CrowsNext stands. Its count and width are taken from
  // SoQua and Rong, with both ThayDoi switches on in this zone.
  EXPECT_EQ(object("Crows").position().xy(), (Vec2{30, 8}));
  EXPECT_EQ(component<BirdFlock>("Crows").count, 2);
  EXPECT_EQ(component<BirdFlock>("Crows").width, 3);
  // With its shape off, the zone cannot be entered a second time.
  EXPECT_FALSE(object("Zone").get<Shape>()->enabled());
}

TEST_F(PropsTest, TheWeatherWrapsByItsPeriodToStayAboutTheHero) {
  const struct {
    float from;  // From the hero.
    std::vector<float> frames;  // Where it is after each frame.
  } cases[] = {
      {-100, {-10, -10}}, {-200, {-110, -20}}, {50, {-40}}, {-46, {-46}}, {44, {44}}, {44.5f, {-45.5f}}, {0, {0}},
  };
  // The shift is 90 units, at most once a frame: -200 becomes -110 and then -20, while -100
  // becomes -10 and stays there. The range it may keep is not symmetrical about the hero: 44 and
  // -46 are left alone, but 44.5 already goes to -45.5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    playLevel(R"({"name": "Rain", "template": "level/rain", "position": [0, 10]})");
    standHero({0, 0});
    const float heroX = heroAt().x;
    object("Rain").setPosition({heroX + c.from, 10, 0});
    for (const float expected : c.frames) {
      runFrames(1);
      // Measured from where the hero is now, so a small drift of his does not count as movement of
      // the rain.
      EXPECT_NEAR(object("Rain").position().x - heroAt().x, expected, 0.05f);
    }
  }
}

TEST_F(PropsTest, ALimbIsPinnedOnceAndHangsFromThePin) {
  openLevel(R"({"name": "Limb", "template": "level/ragdoll_limb", "position": [0, 8]},
               {"name": "Spike", "position": [0, 8.4]}, {"name": "Other", "position": [5, 8.4]})");
  runFrames(1);
  object("Limb").send("DinhVaoDay", Ref<Entity>(&object("Spike")));
  RagdollBody& limb = component<RagdollBody>("Limb");
  EXPECT_TRUE(limb.active);
  // Spike was placed without a body, so pinning has to add one. It is kinematic, so the limb's
  // weight cannot pull it down.
  const Ref<Body> pin = object("Spike").get<Body>();
  ASSERT_TRUE(pin);
  EXPECT_EQ(pin->kind(), Body::Kind::Kinematic);
  object("Limb").send("DinhVaoDay", Ref<Entity>(&object("Other")));
  EXPECT_FALSE(object("Other").get<Body>()) << "pinned once";
  // The second message must leave the joint on the first pin as well as leave Other without a
  // body.
  EXPECT_EQ(limb.hiJoin->other(), pin);
  runSeconds(1);
  EXPECT_THAT(object("Limb").position(), IsNear(Vec3{0, 8, 0}, 0.2f)) << "it hangs instead of falling";
}

}  // namespace
}  // namespace game
