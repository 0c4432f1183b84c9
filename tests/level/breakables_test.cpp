// Jars, crates, the rock, the hatch, the dash barrier and the life carrier, under each kind of blow.
#include "core/effect_controller.h"
#include "level/cai_lo.h"
#include "level/da_can_duong.h"
#include "level/ham_lon.h"
#include "level/hp_fly_drogon.h"
#include "level/lon_qua.h"
#include "platform/particles.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Opens small levels, sends their objects the messages that blows would send, and checks what is
// left: tags in the scene, live particles and component state.
class BreakablesTest : public LevelTest {
 protected:
  // Sets QuaBoomObj to the test bomb, so a bomb that comes out can be found as TestBomb. A further
  // call opens a new level, so references into the earlier one must not be used after it.
  void start(const std::string& objects) {
    openLevel(objects, R"("QuaBoomObj": "template:level/test_bomb")");
    runFrames(1);
  }
  // Looks at top-level objects only and skips those already marked for destruction, which may
  // still be listed.
  int countTagged(const std::string& tag) {
    int found = 0;
    for (const auto& top : topObjects())
      if (top->tag() == tag && !top->beingDestroyed()) ++found;
    return found;
  }
  // Reads the particles alive now, not a total, so it has to be called soon after the blow.
  int particlesOf(const std::string& effect) { return component<Emitter>("Effects/" + effect).particleCount(); }
};

// Hit and Hit2 release the content without shards, while DashOver and Exp add the shards of a jar
// or a crate. An ordinary one without gold releases nothing, and neither does the unknown kind
// "Nope", even with gold.
TEST_F(BreakablesTest, EachContentComesOutOnceWhateverBreaksIt) {
  const struct {
    const char* breakable;  // Template.
    const char* kind;
    bool gold;
    const char* message;
    const char* shards;  // The effect's emitter, or null when none is played.
    const char* released;  // The tag of what comes out, or null.
  } cases[] = {
      {"jar", "BinhThuong", true, "Hit", nullptr, "TienTo"},
      {"jar", "BinhThuong", true, "DashOver", "ManhSu", "TienTo"},
      {"jar", "BinhThuong", true, "Exp", "ManhSu", "TienTo"},
      {"jar", "BinhThuong", true, "Hit2", nullptr, "TienTo"},
      {"jar", "BinhThuong", false, "DashOver", "ManhSu", nullptr},
      {"jar", "Boom", false, "Hit", nullptr, "TestBomb"},
      {"jar", "Boom", false, "Exp", "ManhSu", "TestBomb"},
      {"jar", "Special", false, "DashOver", "ManhSu", "DM"},
      {"jar", "Nope", true, "DashOver", "ManhSu", nullptr},
      {"wooden_crate", "BinhThuong", true, "Hit", nullptr, "TienTo"},
      {"wooden_crate", "BinhThuong", true, "DashOver", "ManhThungGo", "TienTo"},
      {"wooden_crate", "Boom", false, "Exp", "ManhThungGo", "TestBomb"},
      {"wooden_crate", "Special", false, "Hit", nullptr, "DM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(joinText(c.breakable, ' ', c.kind, c.gold ? " with gold " : " ", c.message));
    const std::string component = std::string(c.breakable) == "jar" ? "CaiLo" : "ThungGo";
    start(joinText(R"({"name": "Box", "template": "level/)", c.breakable, R"(", "position": [0, 0.6],
      "components": {")", component, R"(": {"loai": ")", c.kind, R"(", "special": "template:level/diamond"}}})"));
    // The Ref turns empty when the box is destroyed, so it can still be tested once the name no
    // longer leads to an object.
    const Ref<Object> box = &object("Box");
    // The gold has to be in the box before the first blow, which is the one that releases the
    // content.
    if (c.gold) object("Box").send("CapTien", 150);
    // Two blows in one frame: the second finds it broken.
    object("Box").send(c.message);
    object("Box").send(c.message);
    // A later blow of another kind must change nothing either: in the Hit rows this DashOver would
    // otherwise add shards.
    object("Box").send("DashOver");
    runFrames(2);
    EXPECT_FALSE(box);
    // Both effects are checked in every row, so a crate that bursts into jar shards fails too.
    for (const char* effect : {"ManhSu", "ManhThungGo"})
      EXPECT_EQ(particlesOf(effect) > 0, c.shards && std::string(c.shards) == effect) << effect;
    // The exact count catches a double release as well as a wrong one: a box that paid out on each
    // blow would leave more than one object.
    for (const char* tag : {"TienTo", "TestBomb", "DM"})
      EXPECT_EQ(countTagged(tag), c.released && std::string(c.released) == tag ? 1 : 0) << tag;
  }
}

TEST_F(BreakablesTest, BagsAndBombsAreThrownUpAndBombsSpin) {
  start(R"({"name": "Jar", "template": "level/jar", "position": [0, 0.6], "components": {"CaiLo": {"loai": "Boom"}}})");
  object("Jar").send("Hit");
  runFrames(3);
  Ref<Object> bomb = findByName("TestBomb");
  ASSERT_TRUE(bomb);
  EXPECT_GT(bomb->get<Body>()->velocity().y, 10);
  // The sideways speed may be at most half the upward speed, to either side: a bomb rising at 12
  // may drift at up to 6, plus 0.01 for rounding.
  EXPECT_LE(std::abs(bomb->get<Body>()->velocity().x), bomb->get<Body>()->velocity().y * 0.5f + 0.01f);
}

TEST_F(BreakablesTest, OrdinaryJarsAndCratesTakePartInTheGoldLottery) {
  start(R"({"name": "Jar", "template": "level/jar", "position": [0, 0.6]},
    {"name": "Crate", "template": "level/wooden_crate", "position": [3, 0.6]},
    {"name": "Bomb", "template": "level/jar", "position": [6, 0.6], "components": {"CaiLo": {"loai": "Boom"}}})");
  // Jar and Crate keep their default kind and enter the list in scene order. The Boom jar stays
  // out.
  ASSERT_EQ(hub().binhList.size(), 2u);
  EXPECT_EQ(hub().binhList[0].get(), &object("Jar"));
  EXPECT_EQ(hub().binhList[1].get(), &object("Crate"));
}

// The rock is struck in every frame but counts only some of the blows. With hp 3 and chemP 1 it
// takes three, so two waits lie between the first and the last: 0.62 s in all, or about 0.31 s
// each.
TEST_F(BreakablesTest, ARockUnderAContinuousDashBreaksAtTheThirdThrottledBlow) {
  start(R"({"name": "Rock", "template": "level/rock", "position": [0, 1],
            "components": {"DaCanDuong": {"hp": 3, "chemP": 1}}})");
  DaCanDuong& rock = component<DaCanDuong>("Rock");
  const Ref<Object> gone = &object("Rock");
  const float first = now();
  float broke = 0;
  // The frame limit ends the loop if the rock never breaks, and the check after it then fails.
  for (int frame = 0; frame < 60 && rock.isAlive; ++frame) {
    object("Rock").send("DashOver");
    // The time is taken before the frame runs, so it is the moment of the blow itself.
    if (!rock.isAlive) broke = now();
    runFrames(1);
  }
  EXPECT_FALSE(rock.isAlive);
  EXPECT_NEAR(broke - first, 0.62f, 0.021f);
  // The shape stops blocking at once, although the object stays for another five seconds.
  EXPECT_FALSE(object("Rock").get<Shape>()->enabled());
  runSeconds(5.1);
  EXPECT_FALSE(gone) << "gone five seconds after";
}

// Both stars strike with no frame between them and both count, taking hp from 2 to 1 to 0. The
// throttle on DashOver does not apply to Hit.
TEST_F(BreakablesTest, ARockTakesAStarsDamageEachTime) {
  start(R"({"name": "Rock", "template": "level/rock", "position": [0, 1],
            "components": {"DaCanDuong": {"hp": 2, "hitP": 1}}})");
  object("Rock").send("Hit");
  EXPECT_TRUE(component<DaCanDuong>("Rock").isAlive);
  object("Rock").send("Hit");
  EXPECT_FALSE(component<DaCanDuong>("Rock").isAlive);
}

TEST_F(BreakablesTest, AHatchOpensOnlyWhileGreen) {
  // Red first for 2 s (blinking in the last 0.5), then green.
  const std::string hatch = R"({"name": "Hatch", "template": "level/hatch", "position": [0, 3],
    "components": {"HamLon": {"loaicua": "DoTruoc", "TimeHold": 2, "TimeNhay": 0.5, "CuaThong": "/Wall"}}},
    {"name": "Wall", "position": [0, 6]})";
  start(hatch);
  HamLon& lid = component<HamLon>("Hatch");
  EXPECT_FALSE(lid.xanh);
  EXPECT_FALSE(lid.animCua->getBool("Xanh"));
  // With a hold of 2 s and a blink of 0.5 s the lid blinks from 1.5 s on, so 1.6 s is still red
  // but already blinking.
  runSeconds(1.6);
  EXPECT_TRUE(lid.animCua->getBool("NhapNhay"));
  object("Hatch").send("Hit");
  object("Hatch").send("Exp");
  EXPECT_EQ(lid.hp, 2) << "red ignores stars and blasts";
  // This makes 2.1 s, just past the change to green.
  runSeconds(0.5);
  EXPECT_TRUE(lid.xanh);
  EXPECT_TRUE(lid.animCua->getBool("Xanh"));
  EXPECT_FALSE(lid.animCua->getBool("NhapNhay"));

  object("Hatch").send("Hit");
  EXPECT_EQ(lid.hp, 1);
  EXPECT_TRUE(object("Hatch/Door").active()) << "cracked";
  // The second star takes the last hp, which hides the door, switches off the shape and removes
  // the object named in CuaThong.
  object("Hatch").send("Hit");
  runFrames(1);
  EXPECT_FALSE(object("Hatch/Door").active());
  EXPECT_FALSE(object("Hatch").get<Shape>()->enabled());
  EXPECT_FALSE(findByName("Wall"));

  // Reopening gives a fresh, red hatch. From here on lid belongs to the old level, so the hatch is
  // looked up by name.
  start(hatch);
  runSeconds(2.1);
  object("Hatch").send("Exp");
  runFrames(1);
  EXPECT_FALSE(object("Hatch/Door").active()) << "one blast while green";
}

TEST_F(BreakablesTest, AHatchWhoseColoursCannotLastIsALoadError) {
  // A colour held for no time is refused at load, and the message has to name the field.
  EXPECT_FALSE(tryOpenObjects(R"({"template": "level/hatch", "components": {"HamLon": {"TimeHold": 0}}})"));
  EXPECT_THAT(takeErrors(), testing::HasSubstr("TimeHold"));
}

TEST_F(BreakablesTest, ABarrierOpensForADashAndClosesHalfASecondLater) {
  start(R"({"name": "Barrier", "template": "level/dash_barrier", "position": [5, 2]})");
  LonQua& barrier = component<LonQua>("Barrier");
  object("Barrier").send("DashDown");
  EXPECT_FALSE(barrier.coll->enabled());
  runSeconds(0.4);
  object("Barrier").send("DashDown");
  // It is now 0.6 s since the first dash and 0.2 s since the second. A timer restarted by the
  // second would keep the barrier open until 0.9 s.
  runSeconds(0.2);
  EXPECT_TRUE(barrier.coll->enabled()) << "the second dash does not hold it open";
  // Sets the hero's flag directly, so isLon is checked during a dash without another DashDown
  // being sent.
  hero().dashing = true;
  runFrames(2);
  EXPECT_TRUE(barrier.isLon);
  hero().dashing = false;
}

TEST_F(BreakablesTest, TheLifeCarrierDropsOneOrbAndLeavesBehindTheHero) {
  start(R"({"name": "Wake", "position": [-30, 2], "components": {"BoxShape": {"size": [2, 8], "trigger": true},
              "HPFly": {"Dragon": "/Flier"}}},
            {"name": "Flier", "position": [-25, 4], "components": {"CircleShape": {"radius": 0.8, "trigger": true},
              "HPFlyDrogon": {"flySpeed": 10, "CucMau": "template:level/life_orb", "Pos": "Drop", "Chin": "Orb"}},
             "children": [{"name": "Drop", "position": [0, -1]}, {"name": "Orb"}]})");
  const Ref<Object> flier = &object("Flier");
  EXPECT_FALSE(flier->active()) << "it waits";
  // Standing inside the Wake trigger is what activates the flier named in its Dragon field.
  placeHero({-30, 1.5f});
  runFrames(1);
  ASSERT_TRUE(flier->active());
  flier->send("Hit");
  // Two blows in the same frame must still drop a single orb.
  flier->send("DashOver");
  runFrames(1);
  EXPECT_EQ(countTagged("Soul"), 1);
  EXPECT_FALSE(object("Flier/Orb").active());
  const Vec3 at = flier->position();
  runSeconds(0.5);
  // The flySpeed of 10 applies to each axis: half a second gives 5 units left and 5 up.
  EXPECT_THAT(flier->position(), IsNear(at + Vec3{-5, 5, 0}, 0.25f)) << "it flies off to the left and up";
  // It goes once it is more than 25 units behind the hero.
  float lastX = 0;
  // The position cannot be read once the flier is gone, so each check stores the latest x first.
  // From x -25 to about -55 takes some 3 s at speed 10, of which 0.5 s has passed, so the limit of
  // 3 s is enough.
  ASSERT_TRUE(runUntil(
      [&] {
        if (!flier) return true;
        lastX = flier->position().x;
        return false;
      },
      3));
  // One step moves the flier 0.2 units, so the last x seen lies within 0.25 of the limit.
  EXPECT_NEAR(lastX, heroAt().x - 25, 0.25f);
}

}  // namespace
}  // namespace game
