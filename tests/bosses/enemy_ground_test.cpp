// The ground-enemy chain: the border search on small platforms, the patrol window, the guard, the
// dazzle; and the fire boss's skill choice, his dash motion and the fire dash's slowed wind-up.
#include "bosses/enemy_boss_lua.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Builds one ground enemy from JSON, lets the level start it, then reads or sets its public state
// to check limits, patrol window, sight and dazzle. The text made by enemy() goes through
// playLevel, and the limits can be read as soon as that returns. The fire boss tests reuse the
// same enemy with another component in its place, plus two hit zones as extra children. Many tests
// overwrite timers, limits or the current skill by hand, which has to come after the level has
// opened, because opening sets up the enemy anew.
class EnemyGroundTest : public LevelTest {
 protected:
  // A ground enemy standing on the ground at (x, groundY), its fields changed as given. The floor of
  // LevelTest runs from -50 to 50 at y 0.
  // `, "key": value` unless the fields set the key themselves.
  static std::string withDefault(const std::string& fields, const std::string& key, const std::string& value) {
    // Looks for the quoted key in the raw text, so that a key given by the test does not appear
    // twice in the JSON object.
    return fields.find("\"" + key + "\"") == std::string::npos ? joinText(", \"", key, "\": ", value) : "";
  }
  static std::string enemy(float x, float groundY, const std::string& fields = "", const std::string& kind = "EnemyGround",
                           const std::string& children = "") {
    // The body's centre lies half its height of 3.5 above the ground, so groundY 5 puts it at
    // 6.75. Text passed as children must begin with its own comma, because it is appended right
    // after the Emote child.
    return joinText(R"({"name": "E", "layer": 10, "position": [)", x, ", ", groundY + 1.75f,
                    R"(], "components": {"Body": {"lockRotation": true}, "BoxShape": {"size": [1.2, 3.5]}, ")", kind,
                    R"(": {"animator": "Sprite", "particleHolderXuong": "Sprite/Aura", "startPoint": "Sprite/Eye",
                    "MySpriteOBJ": "Sprite", "BieuCam": "Emote", "Targetlayer": [8, 9], "PlatformLayer": [9],
                    "speed": 2, "speedCharge": 4)",
                    withDefault(fields, "patrolRank", "4"), withDefault(fields, "attackDistance", "2"),
                    fields.empty() ? "" : ", ", fields, R"(}}, "children": [
                    {"name": "Sprite", "components": {"AnimationMachine": {"plan": "animations/bosses/ground_enemy"}},
                     "children": [{"name": "Eye", "position": [0.5, -0.3]}, {"name": "Aura"}]},
                    {"name": "Emote", "position": [0, 2.5]})", children, "]}");
  }
  EnemyGround& ground() { return component<EnemyGround>("E"); }
};

TEST_F(EnemyGroundTest, TheBorderSearchFindsWallsEdgesAndOpenGround) {
  struct Case {
    const char* what;
    std::string platforms;
    float x, groundY;
    float left, right;
  };
  // A raised platform from -3.3 to 3.3: each side probes to 3, refines to 3.2 and ends 0.4 beyond.
  // A wall at -6: the ground reaches it, and the limit is 0.1 inside it.
  for (const Case& c : {
           Case{"open ground", "", 0, 0, -49.9f, 49.9f},
           Case{"edges", "," + block("P", {-3.3f, 4, 6.6f, 1}), 0, 5, -3.6f, 3.6f},
           Case{"a wall on the left", "," + block("W", {-7, 0, 1, 6}), 0, 0, -5.9f, 49.9f},
       }) {
    // The platforms' text also brings its own comma, and stays empty for open ground. A block is
    // given as left, bottom, width and height: the raised one has its top at 4 + 1 = 5, the
    // groundY of that case, and the wall's right face is at -7 + 1 = -6.
    playLevel(enemy(c.x, c.groundY) + c.platforms);
    EXPECT_NEAR(ground().boOutL.x, c.left, 1e-3) << c.what;
    EXPECT_NEAR(ground().boOutR.x, c.right, 1e-3) << c.what;
    EXPECT_FLOAT_EQ(ground().boOutR.y, ground().boOutL.y) << c.what;
  }
}

TEST_F(EnemyGroundTest, AWindowWiderThanThePlatformIsCutAndTheInsetComesAfter) {
  playLevel(enemy(0, 5, R"("patrolRank": 20, "extraBorder": 0.5)") + "," + block("P", {-3.3f, 4, 6.6f, 1}));
  // Limits -3.6 and 3.6: the window may run from -2.9 to 2.9.
  EXPECT_NEAR(ground().patrolRank, 5.8f, 1e-3);
  // The cut leaves 0.7 free at each limit: 3.6 - 0.7 = 2.9, a width of 5.8, which replaces the
  // authored 20. The extra border then takes 0.5 from each side, giving 2.4, without changing
  // patrolRank.
  EXPECT_NEAR(ground().boInL.x, -2.4f, 1e-3);
  EXPECT_NEAR(ground().boInR.x, 2.4f, 1e-3);
}

TEST_F(EnemyGroundTest, AsWrittenItNeverActsButAnOpenGateMakesAGuardStandStillWhileItCharges) {
  playLevel(enemy(0, 0, R"("resetPatrolPath": false, "attackDistance": 0.5)"));
  standHero({-6, 0});
  const Vec3 at = ground().object().position();
  runSeconds(1);
  EXPECT_FALSE(ground().canSeePlayer) << "the spawn gate is shut";
  EXPECT_EQ(ground().object().position(), at);

  // A negative timer opens the spawn gate. The order of the next calls matters: SetupTarget first,
  // then the target far to the left, then the turn, which has to find that target to make the
  // enemy look towards the hero at -6.
  ground().spawnIdleTimer = -1;
  ground().SetupTarget({-4, 0});
  ground().target = {-10, 0};
  ground().TurnDirection();  // To face the hero.
  ASSERT_TRUE(runUntil([&] { return ground().canSeePlayer; }, 2));
  // Taken after the hero was seen, so any step made before that does not count.
  const float x = ground().object().position().x;
  runSeconds(1);
  EXPECT_NEAR(ground().object().position().x, x, 1e-4) << "a guard stands while charging";
  EXPECT_FALSE(ground().working);
  // timeMaster is a point in time, not a countdown. It still lies 3 s ahead after a full second of
  // charging, so it is pushed forward while the charge lasts.
  EXPECT_NEAR(ground().timeMaster, now() + 3, 0.05f);
}

TEST_F(EnemyGroundTest, ADashFromBehindDoesNotDazzleAndASecondDazzleIsIgnored) {
  playLevel(enemy(0, 0));
  EnemyGround& e = ground();
  // The two messages below mean "behind" and "in front" just while the enemy looks right, so the
  // test stops here if it does not.
  ASSERT_GT(e.dir.x, 0);
  e.object().send("MatHut", Vec2{-3, 1});
  EXPECT_FALSE(e.matting) << "from behind";
  e.object().send("MatHut", Vec2{3, 1});
  EXPECT_TRUE(e.matting);
  // The end of the dazzle as a point in time. Half a second later it must be unchanged, with 0.5 s
  // of the 1 s left; a renewed dazzle would have moved it.
  const float until = e.mattingTime;
  runSeconds(0.5);
  e.object().send("MatHut", Vec2{3, 1});
  EXPECT_FLOAT_EQ(e.mattingTime, until);
  EXPECT_NEAR(until - now(), 0.5f, 0.05f) << "a dazzle lasts 1 s";
}

TEST_F(EnemyGroundTest, AnAnimatorOnTheEnemysOwnObjectIsALoadError) {
  // Each path "." points at the enemy's own object, which also carries the machine, so the
  // animator reference resolves but to a place that is refused.
  const std::string own = R"({"name": "E", "components": {"AnimationMachine": {"plan": "animations/bosses/ground_enemy"},
    "EnemyGround": {"animator": ".", "particleHolderXuong": ".", "startPoint": ".", "MySpriteOBJ": ".", "BieuCam": "."}}})";
  EXPECT_FALSE(tryOpenObjects(own));
  EXPECT_THAT(takeErrors(), testing::HasSubstr(R"("animator" must sit on a child)"));
}

// ---- The fire boss -----------------------------------------------------------------------------------

class FireBossTest : public EnemyGroundTest {
 protected:
  using Skill = Enemy_BossLua::BossLuaSkill;
  void startFire(float heroX, const std::string& fields = "") {
    // The ranges split the ground into bands: up to 2.5, up to 7 and up to 10. Giving
    // attackDistance here keeps enemy() from adding its default of 2.
    playLevel(enemy(0, 0, joinText(R"("attackDistance": 10, "chemXoayRange": 2.5, "dashRange": 7,
      "coolDownGoiLua": 12, "goiLuaDuration": 1, "goiDauLauDuration": 1, "chemXoayDuration": 1,
      "backSlashSkillDuration": 0.3, "dashLuaSkillDuration": 1, "dashLuaSpeed": 10, "dashLuaDuration": 0.4,
      "summonPoint": "Emote", "xoayParticle": "Spin", "colliderDashLua": "DashHit")",
                                     fields.empty() ? "" : ", ", fields),
                          "Enemy_BossLua", R"(, {"name": "Spin", "active": false, "components": {"EnemyColliderDamage": {}}},
                          {"name": "DashHit", "active": false, "components": {"EnemyColliderDamage": {}}})"));
    standHero({heroX, 0});
    runFrames(1);
  }
  Enemy_BossLua& fire() { return component<Enemy_BossLua>("E"); }
};

TEST_F(FireBossTest, TheSkillChoiceGoesByRangeAndCoolDownInItsOrder) {
  struct Case {
    float heroX, coolDown;
    int rangeBefore;
    Skill skill;
    int rangeAfter;
  };
  // At 1 the summons goes first if its cool-down is over, else the close attack. At 5 the counter
  // takes turns: 0 gives BackSlash, 1 DashLua, 2 GoiDauLau and back to 0, and a stray 7 counts
  // like 2. At 8 nothing fits. At 12 he is beyond the attack distance, so skill and counter stay
  // as they were.
  for (const Case& c : {Case{1, 0, 0, Skill::GoiLua, 0}, {1, 5, 0, Skill::ChemXoay, 0},
                        {5, 5, 0, Skill::BackSlash, 1}, {5, 5, 1, Skill::DashLua, 2},
                        {5, 5, 2, Skill::GoiDauLau, 0}, {5, 5, 7, Skill::GoiDauLau, 0},
                        {8, 5, 0, Skill::None, 0}, {12, 0, 1, Skill::ChemXoay, 1}}) {
    startFire(c.heroX);
    Enemy_BossLua& boss = fire();
    boss.coolDownGoiLuaTimer = c.coolDown;
    boss.currentSkillRange = c.rangeBefore;
    // A known skill beforehand tells "chose None" (hero at 8) from "did not choose" (hero at 12).
    boss.currentSkill = Skill::ChemXoay;
    boss.ChargeToAttack();
    EXPECT_EQ(boss.currentSkill, c.skill) << "hero at " << c.heroX << ", cool-down " << c.coolDown;
    EXPECT_EQ(boss.currentSkillRange, c.rangeAfter) << "hero at " << c.heroX;
    // At 12 the expected skill is merely the one set above, so the distance has to rule out an
    // attack as well.
    EXPECT_EQ(boss.attacking, c.skill != Skill::None && c.heroX < 10) << "hero at " << c.heroX;
  }
}

TEST_F(FireBossTest, ADashStopsOneAndAHalfBeforeTheLimitAheadWhileNgaNguaSlidesPastTheOneBehind) {
  startFire(-20);
  Enemy_BossLua& boss = fire();
  // The limits are pulled in by hand: at speed 10 for 0.4 s a free dash would cover 4 units, while
  // the limit at 3 stops it at 3 - 1.5 = 1.5.
  boss.boOutR = {3, boss.object().position().y};
  boss.boOutL = {-0.5f, boss.object().position().y};
  boss.currentSkill = Skill::DashLua;
  boss.object().send("Dash");
  runSeconds(0.3);
  EXPECT_NEAR(boss.object().position().x, 1.5f, 0.11f) << "the dash halts 1.5 before the limit";
  runSeconds(0.2);
  EXPECT_LE(boss.dashTimer, 0) << "the countdown still ran out";

  // Opens the way ahead again and leaves the limit behind at -0.5. Sliding back 15 × 0.4 = 6 units
  // from about 1.5 ends near -4.5, well past it.
  boss.boOutR.x = 50;
  const float x = boss.object().position().x;
  boss.object().send("NgaNgua");
  runSeconds(0.5);
  EXPECT_NEAR(boss.object().position().x, x - 6, 0.15f) << "15 a second for 0.4 s, backwards";
  EXPECT_LT(boss.object().position().x, boss.boOutL.x) << "past the limit behind";

  boss.currentSkill = Skill::GoiDauLau;
  const float still = boss.object().position().x;
  boss.object().send("Dash");
  runSeconds(0.3);
  EXPECT_FLOAT_EQ(boss.object().position().x, still) << "the summons has no dash";
}

TEST_F(FireBossTest, EachPassOfTheFireDashWindsUpAtAFifthOfTheSpeed) {
  startFire(-20);
  Enemy_BossLua& boss = fire();
  boss.currentSkill = Skill::DashLua;
  boss.object().send("DashLua");
  EXPECT_TRUE(boss.attacking);
  struct Sample {
    double at;
    float speed;
  };
  double clock = 0;
  // Passes begin at 0, 1 and 2 s. The samples at 0.3, 1.3 and 2.3 fall in the slow wind-up, and
  // the others just before or after it, so a slowdown that came once or did not end would show.
  for (const Sample& s : {Sample{0.1, 1}, {0.3, 0.2f}, {0.5, 1}, {1.1, 1}, {1.3, 0.2f}, {2.3, 0.2f}, {2.5, 1}}) {
    runSeconds(s.at - clock);
    clock = s.at;
    EXPECT_FLOAT_EQ(boss.animator->speed, s.speed) << s.at << " s into the skill";
  }
  // Brings the clock to 3.1 s, just past the end of the third pass.
  runSeconds(0.6);
  EXPECT_FALSE(boss.attacking) << "three passes of 1 s";
  EXPECT_FALSE(boss.animator->getBool("isAttack"));
}

TEST_F(FireBossTest, WokenHeTakesStarsAndBladesAndHisDeathEndsTheLevel) {
  startFire(-20, R"("maxHealth": 7)");
  Enemy_BossLua& boss = fire();
  boss.object().send("Hit");
  EXPECT_EQ(boss.currentHealth, 7) << "asleep, nothing costs him";
  boss.ActiveBossNow();
  boss.object().send("Hit");
  EXPECT_EQ(boss.currentHealth, 6);
  // A blade takes 5 and a star 1: 7 - 1 - 5 = 1. The second blade falls within 0.4 s of the first
  // and costs nothing; the one sent after the half-second wait kills.
  boss.object().send("DashOver");
  boss.object().send("DashOver");
  EXPECT_EQ(boss.currentHealth, 1) << "the blade once per 0.4 s";
  runSeconds(0.5);
  boss.object().send("DashOver");
  runFrames(2);
  EXPECT_TRUE(boss.EnemyDead);
  runSeconds(2.2);
  EXPECT_TRUE(hub().finishing) << "the boss finish ran";
  runSeconds(3);
  EXPECT_FALSE(findByName("E")) << "the body goes 5 s after death";
}

}  // namespace
}  // namespace game
