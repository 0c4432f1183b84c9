// The timed damage zone's timeline, its one hit per interval and its reset; the bosses' event relay.
#include "bosses/enemy_boss_event.h"
#include "bosses/enemy_collider_damage.h"
#include "platform/describe.h"
#include "tests/bosses/boss_test.h"

namespace game {

// Counts the relay's messages that reach its object.
class RelaySpy : public Component {
 public:
  int on = 0, jump = 0;
  void OnColliderDamage() { ++on; }
  void Jump() { ++jump; }
};

COMPONENT(RelaySpy) {
  STATE(on, jump);
  // The relay test counts these two: EnableCollider on the relay arrives here as OnColliderDamage,
  // and ChoJump as Jump.
  OPERATIONS(OnColliderDamage, Jump);
}

namespace {

class BossZoneTest : public BossTest {
 protected:
  // A zone round the hero's feet at x 0, switched off until the test switches it on.
  static std::string zone(const std::string& fields) {
    // The given fields land inside EnemyColliderDamage. The child End, 4 to the right, is there as
    // the goal for tests that make the zone slide.
    return joinText(R"({"name": "Zone", "active": false, "layer": 2, "position": [0, 0.5], "components": {)",
                    R"("BoxShape": {"size": [2, 2], "trigger": true}, "EnemyColliderDamage": {)", fields, "}},",
                    R"("children": [{"name": "End", "position": [4, 0.5]}]})");
  }
  EnemyColliderDamage& damage() { return component<EnemyColliderDamage>("Zone"); }
  // Reads the shape's switch, not the object's: a zone can be active and still harmless.
  bool armed() { return object("Zone").get<BoxShape>()->enabled(); }
};

TEST_F(BossZoneTest, DangerousOnlyBetweenTheDelayAndTheDisableTime) {
  start(zone(R"("delay": 2, "disableTime": 3, "attackTime": 1)"), -20);
  object("Zone").setActive(true);
  struct Case {
    double at;
    bool armed;
  };
  double clock = 0;
  for (const Case& c : {Case{1.9, false}, {2.1, true}, {2.9, true}, {3.1, false}, {5, false}}) {
    // Case times are absolute, so each step runs just the difference from the last one.
    runSeconds(c.at - clock);
    clock = c.at;
    EXPECT_EQ(armed(), c.armed) << c.at << " s after the activation";
  }

  start(zone(R"("attackTime": 1)"), -20);
  object("Zone").setActive(true);
  runSeconds(4);
  EXPECT_TRUE(armed()) << "without times it stays as authored";
}

TEST_F(BossZoneTest, AHeroStandingInsideIsHitOnceThenNotForTheInterval) {
  start(zone(R"("attackTime": 1, "isBienMatAfterDamage": false)"), 0);
  object("Zone").setActive(true);
  runFrames(3);
  EXPECT_TRUE(hero().isDieing);
  // The timer counts down from 1 after a hit. A second hit would put it back up, so a drop of more
  // than 0.4 over the next half second proves there was none.
  const float left = damage().attackTimer;
  EXPECT_GT(left, 0.9f);
  runSeconds(0.5);
  EXPECT_LT(damage().attackTimer, left - 0.4f) << "not hit again within the interval";

  start(zone(R"("attackTime": 1, "isBienMatAfterDamage": true)"), 0);
  object("Zone").setActive(true);
  runFrames(3);
  EXPECT_FALSE(object("Zone").active()) << "it went right after its hit";
}

TEST_F(BossZoneTest, DeactivationResetsTheTimelineAndTheSlide) {
  // The slide covers 4 units in 2 s along a straight curve: 3 units after 1.5 s, and 1 unit 0.5 s
  // after the second activation.
  start(zone(R"("delay": 1, "disableTime": 3, "activeFalseTime": 0, "isMove": true, "target": "End",
                "animationCurve": {"0": 0, "1": 1}, "duration": 2, "dieTime": 0)"),
        -20);
  object("Zone").setActive(true);
  runSeconds(1.5);
  EXPECT_TRUE(armed());
  EXPECT_GT(object("Zone").localPosition().x, 1);
  object("Zone").setActive(false);
  EXPECT_FLOAT_EQ(object("Zone").localPosition().x, 0) << "back where it started";
  EXPECT_FALSE(armed()) << "its delay holds again";
  EXPECT_FLOAT_EQ(damage().elapsedTime, 0);
  object("Zone").setActive(true);
  runSeconds(0.5);
  EXPECT_FALSE(armed());
  EXPECT_NEAR(object("Zone").localPosition().x, 1, 0.1f) << "slides from the start again";
}

TEST_F(BossZoneTest, TheZoneEndsItselfAfterItsTime) {
  start(zone(R"("activeFalseTime": 1.5)"), -20);
  object("Zone").setActive(true);
  runSeconds(1.4);
  EXPECT_TRUE(object("Zone").active());
  runSeconds(0.2);
  EXPECT_FALSE(object("Zone").active());
}

TEST_F(BossZoneTest, TheRelayForwardsUnderItsNamesAndAMessageNobodyAnswersOnlyLogs) {
  start(R"({"name": "Boss", "components": {"RelaySpy": {}}},
           {"name": "Sprite", "components": {"EnemyBossEvent": {"boss": "/Boss"}}})",
        -20);
  EnemyBossEvent& relay = component<EnemyBossEvent>("Sprite");
  relay.EnableCollider();
  relay.ChoJump();
  EXPECT_EQ(component<RelaySpy>("Boss").on, 1);
  EXPECT_EQ(component<RelaySpy>("Boss").jump, 1);
  // Empties the error log, so that the check below sees what the two unanswered messages wrote and
  // nothing older.
  takeErrors();
  relay.SummonChong();
  relay.RungManh();
  EXPECT_THAT(takeErrors(), testing::HasSubstr("SummonChong"));
  runFrames(2);
  EXPECT_FALSE(hero().isDieing);
}

TEST_F(BossZoneTest, ASmoothCurveJoinsItsKeysByHermitePieces) {
  engine.files().provide("straight.json", R"({"0": 0, "1": 1})");
  // A key written as a pair holds value and slope. With both slopes 0 the piece is 3t² - 2t³: at
  // 0.25 that is 0.1875 - 0.03125 = 0.15625. Before the first key and after the last the end
  // values hold, and a curve without keys gives 0.
  engine.files().provide("eased.json", R"({"0": [0, 0], "1": [1, 0]})");
  const SmoothCurve& straight = loadData<SmoothCurve>("straight");
  const SmoothCurve& eased = loadData<SmoothCurve>("eased");
  for (const auto& [time, line, ease] : {std::tuple{-1.f, 0.f, 0.f}, {0.25f, 0.25f, 0.15625f}, {0.5f, 0.5f, 0.5f},
                                         {0.75f, 0.75f, 0.84375f}, {2.f, 1.f, 1.f}}) {
    EXPECT_NEAR(straight.at(time), line, 1e-5) << time;
    EXPECT_NEAR(eased.at(time), ease, 1e-5) << time;
  }
  EXPECT_EQ(SmoothCurve().at(1), 0);
}

}  // namespace
}  // namespace game
