// Checkpoints, the arena gate, exit and portal gates, the finish stone and kill zones.
#include "level/check_point_abi.h"
#include "level/check_point_boss.h"
#include "level/checkpoint.h"
#include "level/con_portal.h"
#include "level/cong_boss.h"
#include "level/cong_chao.h"
#include "level/finish.h"
#include "platform/describe.h"
#include "tests/support/level_test.h"

namespace game {

// Put on the hero, it hears what the gates tell him.
class GateListener : public Component {
 public:
  // Takes one entry per message, the method's name and then the gate's, so one comparison checks
  // which message came, from which gate and how many times.
  std::vector<std::string> heard;
  void CongFinish(Ref<Object> gate) { heard.push_back("CongFinish " + gate->name()); }
  void CongBai1(Ref<Object> gate) { heard.push_back("CongBai1 " + gate->name()); }
  void CongPortal(Ref<Object> gate) { heard.push_back("CongPortal " + gate->name()); }
};

COMPONENT(GateListener) { OPERATIONS(CongFinish, CongBai1, CongPortal); }

namespace {

class CheckpointsAndGatesTest : public LevelTest {
 protected:
  // Calls add on each use, so a test calls it once per level and keeps the reference. It must come
  // after playLevel, which sets up the hero, and before he touches the gate, or the first message
  // would be missed.
  std::vector<std::string>& heard() { return hero().object().add<GateListener>().heard; }
};

TEST_F(CheckpointsAndGatesTest, ACheckpointIsUsedOnceAndItsFlagGoesUpOnce) {
  playLevel(R"({"name": "First", "template": "level/checkpoint", "position": [0, 1.1]},
    {"name": "Second", "template": "level/checkpoint", "position": [6, 1.1]})");
  Checkpoint& first = component<Checkpoint>("First");
  standHero({0, 0});
  ASSERT_TRUE(first.action);
  EXPECT_THAT(object("First").position(), IsNear(hero().object().position(), 0.05))
      << "he would come back where he stood";
  EXPECT_FALSE(object("First").get<Shape>()->enabled());
  runSeconds(1);
  EXPECT_EQ(first.anim->stateName(), "Raised");
  // Read while the flag is already in Raised. If the second touch restarted the animation,
  // progress would drop below this value, so a larger one after he has left and come back shows
  // that it simply ran on.
  const float raised = first.anim->progress();
  standHero({-4, 0});
  standHero({0, 0});
  EXPECT_GT(first.anim->progress(), raised) << "the flag does not go up again";
  EXPECT_FALSE(component<Checkpoint>("Second").action);
  standHero({6, 0});
  EXPECT_TRUE(component<Checkpoint>("Second").action);
}

TEST_F(CheckpointsAndGatesTest, SpecialCheckpointsShowWhatTheyHoldOnce) {
  playLevel(R"({"name": "Perk", "template": "level/ability_checkpoint"},
    {"name": "Boss", "template": "level/boss_checkpoint", "position": [6, 0]})");
  standHero({0, 0});
  EXPECT_TRUE(component<CheckPointAbi>("Perk").action);
  EXPECT_FALSE(object("Perk").get<Shape>()->enabled());
  EXPECT_TRUE(component<CheckPointAbi>("Perk").DotAnim->playing());
  EXPECT_EQ(takeErrors(), "") << "without a roulette in the scene, nothing opens";

  // Checked while he still stands at x 0, so that the arena's switching on can be put down to the
  // boss checkpoint and not to the loading of the level.
  EXPECT_FALSE(object("Boss/Arena").switchedOn());
  standHero({6, 0});
  EXPECT_TRUE(object("Boss/Arena").switchedOn());
  EXPECT_TRUE(object("Boss/BossHealth").switchedOn());
  EXPECT_TRUE(object("Boss").get<Shape>()->enabled()) << "the boss checkpoint keeps its trigger";
}

TEST_F(CheckpointsAndGatesTest, TheArenaGateStaysOpenUntilTheFightThenShutsAfterEachOpening) {
  playLevel(R"({"name": "Gate", "template": "level/arena_gate", "components": {"CongBoss": {"TimeToClose": 1}}})");
  CongBoss& gate = component<CongBoss>("Gate");
  Shape& bars = *object("Gate/Bars").get<Shape>();
  // Goes out to x -8 first, so that the step to -1 is a fresh entry even when the last call left
  // him standing there.
  auto enter = [&] {
    standHero({-8, 0});
    standHero({-1, 0});
  };
  enter();
  EXPECT_TRUE(gate.open);
  // Three seconds is well past the TimeToClose of 1 set above, so a gate that already shut by its
  // timer would be caught here.
  runSeconds(3);
  EXPECT_FALSE(bars.enabled()) << "before the fight it stays open";

  object("Gate").send("Active");
  // After Active the bars are back within 0.6 s while open is still true. In this gap an entry
  // must not open the gate, which is what the next enter() tries.
  runSeconds(0.6);
  EXPECT_TRUE(bars.enabled());
  EXPECT_TRUE(gate.open);
  enter();
  EXPECT_EQ(gate.anim->stateName(), "Closing") << "not re-armed yet";
  // With the 0.6 s before it, this makes at least 2.6 s since Active: time for the closing and for
  // the 2 s after it, when open goes false and an entry counts again.
  runSeconds(2);
  EXPECT_FALSE(gate.open) << "re-armed 2 s after closing";

  enter();
  ASSERT_TRUE(gate.open);
  // 0.6 s lets the bars go but is short of the TimeToClose of 1. The further second brings it to
  // 1.6 s, by which time they must be back.
  runSeconds(0.6);
  EXPECT_FALSE(bars.enabled());
  runSeconds(1);
  EXPECT_TRUE(bars.enabled()) << "shut again after TimeToClose";
}

TEST_F(CheckpointsAndGatesTest, EachGateTellsTheHeroOnceHowTheLevelEnds) {
  const struct {
    std::string kind, message;
  } cases[] = {{"baibth", "CongFinish Gate"}, {"bai1", "CongBai1 Gate"}, {"portal", "CongPortal Gate"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Each kind gets a level of its own, so the listener's list and the speaker's count start
    // afresh and ElementsAre can ask for exactly one message.
    playLevel(R"({"name": "Gate", "template": "level/exit_gate", "components": {"CongChao": {"kieu": ")" + c.kind +
              R"("}}})");
    std::vector<std::string>& messages = heard();
    // In, out and in again: the second entry must add neither a message nor a play of the sound.
    standHero({0, 0});
    standHero({-5, 0});
    standHero({0, 0});
    EXPECT_THAT(messages, testing::ElementsAre(c.message));
    EXPECT_EQ(object("Gate/Portal").switchedOn(), c.kind == "portal");
    EXPECT_EQ(component<Speaker>("Gate/Sound").timesPlayed, 1);
  }
}

TEST_F(CheckpointsAndGatesTest, APortalGateShowsLightningAtOnceAndThePortalTwoSecondsLater) {
  playLevel(R"({"name": "Portal", "template": "level/portal_gate"})");
  std::vector<std::string>& messages = heard();
  standHero({0, 0});
  EXPECT_THAT(messages, testing::ElementsAre("CongPortal Portal"));
  EXPECT_TRUE(object("Portal/Lightning").switchedOn());
  EXPECT_FALSE(object("Portal/Portal").switchedOn());
  // The two waits bracket the delay of 2 s: the portal is still off after 1.5 s and on after 2.1
  // s.
  runSeconds(1.5);
  EXPECT_FALSE(object("Portal/Portal").switchedOn());
  runSeconds(0.6);
  EXPECT_TRUE(object("Portal/Portal").switchedOn());
  Speaker& sound = component<Speaker>("Portal/Sound");
  EXPECT_EQ(sound.clip, component<ConPortal>("Portal").samsetClip);
  // Counts the plays since the level was loaded. A gate that sounded only at the touch, or anew on
  // each frame, would not give 2.
  EXPECT_EQ(sound.timesPlayed, 2);
}

TEST_F(CheckpointsAndGatesTest, TheFinishStoneFindsANewHubByItsTag) {
  playLevel(R"({"name": "Stone", "template": "level/finish", "position": [0, 0.2]})");
  Finish& stone = component<Finish>("Stone");
  ASSERT_EQ(stone.mainEventLogScript, MainEventsLog::Instance());
  // The assert above shows that the stone had its hub from the start. Clearing the reference makes
  // the touch below find it again, and it must be the same instance.
  stone.mainEventLogScript = nullptr;
  standHero({0, 0.4f});
  EXPECT_TRUE(stone.tg);
  EXPECT_EQ(stone.mainEventLogScript, MainEventsLog::Instance());
}

TEST_F(CheckpointsAndGatesTest, TheFinishStoneEndsTheLevelOnTheFinishBoard) {
  playLevel(R"({"name": "Stone", "template": "level/finish", "position": [0, 0.2]})");
  standHero({0, 0.4f});
  EXPECT_TRUE(hub().levelFinished);
  EXPECT_FALSE(hub().mayPause());
  // Read before any more time runs: the level counts as finished and pausing is refused at once,
  // while the board follows later, within the 5 s allowed below.
  EXPECT_FALSE(hub().FinishCavas->switchedOn());
  EXPECT_TRUE(runUntil([&] { return hub().FinishCavas->switchedOn(); }, 5));
  EXPECT_EQ(takeErrors(), "");
}

TEST_F(CheckpointsAndGatesTest, AKillZoneIsInvisibleAndKillsTheHeroButNoEnemy) {
  // The soldier has a Body and starts at y 3 over the pit, so he drops into it during the second
  // that runs below.
  playLevel(R"({"name": "Pit", "template": "level/kill_zone", "position": [0, 0.5], "scale": [4, 1]},
    {"name": "Soldier", "tag": "Enemy", "position": [0, 3],
     "components": {"Body": {}, "BoxShape": {"size": [1, 1.8]}}})");
  EXPECT_FALSE(object("Pit").get<SpriteView>()->enabled());
  runSeconds(1);
  EXPECT_EQ(takeErrors(), "");
  EXPECT_FALSE(hero().isDieing) << "an enemy falling in kills nobody";

  // He is put above the zone and falls in, so the death comes from entering it in play.
  placeHero({0, 1.5f});
  ASSERT_TRUE(runUntil([&] { return hero().isDieing; }, 1));
}

TEST_F(CheckpointsAndGatesTest, AfterADeathTheHeroComesBackAtTheLaterCheckpoint) {
  playLevel(R"({"name": "First", "template": "level/checkpoint", "position": [0, 1.1]},
    {"name": "Second", "template": "level/checkpoint", "position": [6, 1.1]},
    {"name": "Pit", "template": "level/kill_zone", "position": [20, 0.5], "scale": [4, 1]})");
  standHero({0, 0});
  standHero({6, 0});
  placeHero({20, 1.5f});
  ASSERT_TRUE(runUntil([&] { return hero().isDieing; }, 1));
  // The two waits must keep this order. Before the death isDieing is false already, so waiting for
  // false first would end at once and prove nothing.
  ASSERT_TRUE(runUntil([&] { return !hero().isDieing; }, 5));
  // Both checkpoints were used, at x 0 and then x 6, and he died at x 20. The tolerance of 0.5
  // tells these three places apart.
  EXPECT_NEAR(heroAt().x, 6, 0.5);
}

}  // namespace
}  // namespace game
