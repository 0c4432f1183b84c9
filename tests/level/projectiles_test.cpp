// Spawners, bullets, arrows, the exploding arrow's ring and the arrow turret.
#include "enemies/common/enemy_kit.h"
#include "level/ban_ten.h"
#include "level/spam_dan.h"
#include "level/spam_dan_dan.h"
#include "level/spam_dan_mui_ten.h"
#include "tests/level/level_world_test.h"

namespace game {
namespace {

// Drops projectiles, spawners and a turret into a small world with a hero and checks whom they
// hit, what they stick to and when they fire. The usual path is start for the world, shoot for a
// copy of a projectile, then runUntil its active flag goes false, which marks the hit. Outcomes
// are read from the hero's flags, from the messages counted by spy, and from the parent an arrow
// has taken.
class ProjectilesTest : public LevelWorldTest {
 protected:
  // Counts the arrows in the whole world, so the spawner test takes the difference round its call.
  int arrowsFlying() { return static_cast<int>(findAllByType<SpamDanMuiTen>().size()); }
  // A projectile of assets/templates/level/, flying right from there.
  static Object& shoot(const std::string& type, Vec2 at) {
    return copyObject(*loadTemplate("level/" + type), at);
  }
};

TEST_F(ProjectilesTest, ASpawnerFiresOnlyWithin35OfTheHeroAlongX) {
  for (const float away : {35.f, -35.f, 35.5f, -35.5f}) {
    SCOPED_TRACE(joinText("spawner ", away, " from the hero"));
    start(placed("Spawner", "arrow_spawner", {0, 30}, R"("components": {"SpamDan": {"delay": 100}})"));
    Object& spawner = object("Spawner");
    // The spawner stays at height 30, well above the hero, so a straight-line distance would
    // already be over 35 at an x offset of 35. Firing there shows that x alone is measured, and
    // that 35 itself still counts.
    spawner.setPosition({heroAt().x + away, 30, 0});
    const int before = arrowsFlying();
    const int shots = findByName("Shot1")->get<Speaker>()->timesPlayed;
    // No frame runs between the two counts, so a new arrow or sound can come from this call alone.
    component<SpamDan>("Spawner").Spam();
    const bool fires = std::abs(away) <= 35;
    EXPECT_EQ(arrowsFlying() - before, fires ? 1 : 0);
    EXPECT_EQ(findByName("Shot1")->get<Speaker>()->timesPlayed - shots, fires ? 1 : 0) << "the shot's sound";
    takeErrors();
  }
}

TEST_F(ProjectilesTest, APoisonBulletKillsABareHeroSpendsTheBlockAndBurstsOnTheShield) {
  enum Guard { Bare, Block, Shield };
  for (const Guard guard : {Bare, Block, Shield}) {
    SCOPED_TRACE(guard == Bare ? "bare" : guard == Block ? "holding the one-hit block" : "shielded");
    start("");
    if (guard == Shield) shield();
    if (guard == Block) hero().N1Hit = hero().N1temp = true;
    SpamDanDan& bullet = *shoot("poison_bullet", {-4, 1.1f}).get<SpamDanDan>();
    ASSERT_TRUE(runUntil([&] { return !bullet.active; }, 2));
    // The shield stops the bullet before the hero is told of it. The block does not: the message
    // arrives, and the hero survives by giving up N1temp.
    EXPECT_EQ(spy().count("ZekriTrungDanSpam 1"), guard == Shield ? 0 : 1) << "1 is poison";
    EXPECT_TRUE(bullet.explorParticle->isPlaying()) << "it bursts";
    EXPECT_EQ(hero().isDieing, guard == Bare);
    if (guard == Block) {
      EXPECT_FALSE(hero().N1temp) << "the block is used up";
    }
    takeErrors();
  }
}

TEST_F(ProjectilesTest, AnArrowKillsABareHeroAndSticks) {
  start("");
  Object& arrow = shoot("arrow", {-6, 1.1f});
  ASSERT_TRUE(runUntil([&] { return !arrow.get<SpamDanMuiTen>()->active; }, 2)) << "it stuck";
  EXPECT_EQ(spy().count("ZekriBiTrapDam"), 1);
  EXPECT_TRUE(hero().isDieing) << "his shield would not have helped either";
  EXPECT_NE(arrow.parent(), nullptr);
}

TEST_F(ProjectilesTest, AnArrowSparksOnceOffAShieldedHeroAndSticksInWhatIsBehindHim) {
  start(block("Wall", {4, 0, 1, 4}));
  shield();
  Object& arrow = shoot("arrow", {-6, 1.1f});
  int sparks = 0;
  bool wasPlaying = false;
  ASSERT_TRUE(runUntil(
      [&] {
        const bool playing = board().TiaLua->isPlaying();
        // Counts the change from not playing to playing, so a spark that lasts many frames adds
        // one.
        if (playing && !wasPlaying) ++sparks;
        wasPlaying = playing;
        return !arrow.get<SpamDanMuiTen>()->active;
      },
      2));
  EXPECT_EQ(sparks, 1);
  EXPECT_EQ(spy().count("ZekriBiTrapDam"), 0);
  EXPECT_EQ(arrow.parent(), &object("Wall"));
  EXPECT_GT(arrow.position().x, heroAt().x);
}

TEST_F(ProjectilesTest, AnArrowInACratePushesItAndRidesAlong) {
  start(placed("Crate", "crate", {10, 1}), -20);
  Object& arrow = shoot("arrow", {4, 1});
  const float crateX = object("Crate").position().x;
  ASSERT_TRUE(runUntil([&] { return !arrow.get<SpamDanMuiTen>()->active; }, 2));
  EXPECT_EQ(arrow.parent(), &object("Crate"));
  // Taken after the arrow has stuck. The crate then has to move more than 0.1 while this offset
  // holds to 0.01, so an arrow left behind would be noticed.
  const Vec3 offset = arrow.position() - object("Crate").position();
  runSeconds(0.3);
  EXPECT_GT(object("Crate").position().x, crateX + 0.1f) << "pushed";
  EXPECT_THAT(arrow.position() - object("Crate").position(), IsNear(offset, 0.01f)) << "carried";
}

TEST(BlastRing, TheExplodingArrowKnocksDownCloserThanTheBomb) {
  const kit::KnockDownRing arrow{kit::KnockDownRing::Kind::OutsideBlastOrShielded, 2};
  const kit::KnockDownRing bomb{kit::KnockDownRing::Kind::OutsideBlastOrShielded, 0};
  // The arrow's 2 is taken off the contact distance, so its ring ends at 8 - 2 = 6, while the
  // bomb's 0 leaves it at 8. Both outer edges are exclusive: 5.9 is knocked down by the arrow and
  // 6 is not. Inside, an unshielded target up to and including 2.5 is in the blast and is not
  // knocked down, but a shielded one at 1 is.
  constexpr float contact = 8, radius = 2.5f;
  struct Case {
    float d;
    bool shielded, byArrow, byBomb;
  };
  for (const Case c :
       {Case{1, false, false, false}, Case{1, true, true, true}, Case{2.5f, false, false, false},
        Case{3, false, true, true}, Case{5.9f, false, true, true}, Case{6, false, false, true},
        Case{7.9f, true, false, true}, Case{8, false, false, false}}) {
    EXPECT_EQ(kit::knockedDown(arrow, c.d, radius, c.shielded, contact), c.byArrow) << "arrow at " << c.d;
    EXPECT_EQ(kit::knockedDown(bomb, c.d, radius, c.shielded, contact), c.byBomb) << "bomb at " << c.d;
  }
}

TEST_F(ProjectilesTest, TheExplodingArrowBlastsWhatLiesWithinItsRadiusAfterItsFuse) {
  start(
      R"({"name": "Near", "position": [12, 1], "components": {"BoxShape": {"size": [1, 2]}, "BlastSpy": {}}, "layer": 9},
               {"name": "Far", "position": [16, 1], "components": {"BoxShape": {"trigger": true}, "BlastSpy": {}}, "layer": 2})",
      -20);
  // Held as a Ref because the arrow is destroyed when it explodes; the Ref then tests false, where
  // a plain reference would dangle.
  const Ref<Object> arrow = shoot("exploding_arrow", {4, 1});
  runSeconds(1.5);
  EXPECT_FALSE(arrow);
  EXPECT_EQ(component<BlastSpy>("Near").exp, 1);
  EXPECT_EQ(component<BlastSpy>("Far").exp, 0);
}

TEST_F(ProjectilesTest, TheTurretShootsAHeroOnItsLineAndOnlyIfHeIsStillThere) {
  start(placed("Turret", "arrow_turret", {-6, 1.1f}));
  BanTen& turret = component<BanTen>("Turret");
  // waiting turns false when the turret has seen the hero and its shot is pending.
  ASSERT_TRUE(runUntil([&] { return !turret.waiting; }, 1)) << "he is on the line";
  ASSERT_TRUE(runUntil([&] { return spy().count("ZekriDies") == 1; }, 2)) << "shot";
  // Re-armed after its cooldown; he steps off the line before the next shot.
  ASSERT_TRUE(runUntil([&] { return !turret.waiting; }, turret.cooldown + 1));
  // He leaves between the sighting and the shot, so the turret has to look again when it fires.
  // The count of deaths staying at 1 shows that it does.
  hero().object().setPosition({-30, 1.1f, 0});
  runSeconds(1.5);
  EXPECT_EQ(spy().count("ZekriDies"), 1) << "the second ray missed";
  EXPECT_TRUE(runUntil([&] { return turret.waiting; }, turret.cooldown + 1));
}

TEST_F(ProjectilesTest, AStarWrecksTheTurretForGood) {
  start(placed("Turret", "arrow_turret", {-6, 1.1f}, R"("components": {"BanTen": {"maxDistance": 3}})"), -20);
  object("Turret").send("Hit", Vec2{-6, 1.1f});
  EXPECT_FALSE(component<BanTen>("Turret").alive);
  EXPECT_TRUE(object("Turret/Wreck").active());
  // This is 3 units from the turret, at the maxDistance set above and on its line, where a working
  // turret would stop waiting.
  hero().object().setPosition({-3, 1.1f, 0});
  runSeconds(2);
  EXPECT_TRUE(component<BanTen>("Turret").waiting) << "it never watches again";
  EXPECT_EQ(spy().count("ZekriDies"), 0);
}

}  // namespace
}  // namespace game
