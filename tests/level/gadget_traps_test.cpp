// The lightning beam, the sound traps, the shuttle and the older traps.
#include "level/enemy_on_ground.h"
#include "level/set_set.h"
#include "level/trap3.h"
#include "level/trap_bay_gau.h"
#include "level/trap_long.h"
#include "level/trap_set.h"
#include "tests/level/level_world_test.h"

namespace game {
namespace {

// Adds nothing to LevelWorldTest, whose helpers place one gadget, start the level and count what
// the hero is told. The loops below start a new level for each case, so a gadget used up in one
// case does not carry over to the next.
class GadgetTrapsTest : public LevelWorldTest {};

TEST_F(GadgetTrapsTest, TheBeamReachesDownToTheFirstObstacleAndStops02ShortOfIt) {
  struct Case {
    float height;  // Of the beam over the floor.
    Vec2 size, offset;
  };
  // The length is the height less 0.2, held between 0.01 and 20: 6 gives 5.8, 19.5 gives 19.3, 25
  // is cut to 20, and 0.1 would give -0.1 and becomes 0.01. The offset is half the distance before
  // the 0.2 is taken off, so 6 gives 3 and not 2.9, while 25 gives 10 from the capped 20.
  for (const Case c : {Case{6, {0.6f, 5.8f}, {0, 3}}, Case{19.5f, {0.6f, 19.3f}, {0, 9.75f}},
                       Case{25, {0.6f, 20}, {0, 10}}, Case{0.1f, {0.6f, 0.01f}, {0, 0.05f}}}) {
    SCOPED_TRACE(joinText("beam ", c.height, " over the floor"));
    start(placed("Beam", "lightning_beam", {10, c.height}), 0);
    runFrames(1);
    const SetSet& beam = component<SetSet>("Beam");
    EXPECT_THAT(beam.coll->size(), IsNear(c.size, 0.01f));
    EXPECT_THAT(beam.coll->offset(), IsNear(c.offset, 0.01f));
    takeErrors();
  }
}

TEST_F(GadgetTrapsTest, TheBeamIsOffWhileTheHeroIsMoreThan35Away) {
  start(placed("Beam", "lightning_beam", {10, 6}), 0);
  SetSet& beam = component<SetSet>("Beam");
  // The beam stands at x 10, so 45 and -25 are exactly 35 away and still count as near. 44.5 is
  // inside, and -25.5, at 35.5, is the one place where the beam is off.
  for (const float heroX : {45.f, -25.f, 44.5f, -25.5f}) {
    SCOPED_TRACE(joinText("hero at ", heroX));
    hero().object().setPosition({heroX, 1.1f, 0});
    runFrames(1);
    const bool near = heroX >= -25 && heroX <= 45;
    EXPECT_EQ(beam.TiaSet->switchedOn(), near);
    EXPECT_EQ(beam.running, near);
    EXPECT_EQ(beam.aud->isPlaying(), near);
  }
}

TEST_F(GadgetTrapsTest, ASoundTrapFallsSilentFartherThan20) {
  start(placed("Sound", "sound_trap", {10, 3}), 0);
  Speaker& speaker = *component<Trap3>("Sound").trap3AudioSource;
  runFrames(1);
  EXPECT_TRUE(speaker.isPlaying());
  // An equal count five frames later shows that the sound was not started again, which isPlaying
  // alone would not tell.
  const int started = speaker.timesPlayed;
  runFrames(5);
  EXPECT_EQ(speaker.timesPlayed, started) << "asked every frame, it runs on";
  // 20.5 from the trap at x 10, just past the limit.
  hero().object().setPosition({-10.5f, 1.1f, 0});
  runFrames(1);
  EXPECT_FALSE(speaker.isPlaying());
}

TEST_F(GadgetTrapsTest, TheShuttleWalksToItsEndAndBackTurningAtEach) {
  start(placed("Post", "shuttle", {10, 0},
               R"("overrides": {"Shuttle": {"components": {"EnemyOnGround": {"speed": 6}}}})"),
        -20);
  Object& shuttle = object("Post/Shuttle");
  const EnemyOnGround& walker = component<EnemyOnGround>("Post/Shuttle");
  // Two turns cover both ends, x 16 on the way out and x 10 on the way back. The 6 between them
  // take about 1 s at speed 6, well within the 3 s allowed.
  for (int turn = 0; turn < 2; ++turn) {
    const bool wasBack = walker.OnTheMove;
    const float scale = shuttle.localScale().x;
    // OnTheMove flips at the turn, so the position and the scale are read in the frame where it
    // happens.
    ASSERT_TRUE(runUntil([&] { return walker.OnTheMove != wasBack; }, 3));
    EXPECT_FLOAT_EQ(shuttle.position().x, wasBack ? 10 : 16) << "exactly on the end";
    EXPECT_FLOAT_EQ(shuttle.localScale().x, -scale) << "turned";
  }
}

TEST_F(GadgetTrapsTest, TheOlderTrapsHoldTheHeroForTheirTimeUnlessHisShieldBreaksThem) {
  for (const bool shielded : {false, true}) {
    for (const std::string type : {"old_bear_trap", "cage_trap"}) {
      SCOPED_TRACE(joinText(type, shielded ? ", shielded" : ""));
      start(placed("Trap", type, {3, 0}), -20);
      if (shielded) shield();
      runFrames(1);
      placeHero({3, kStandingY + 0.2f});
      ASSERT_TRUE(runUntil([&] { return !object("Trap").get<BoxShape>()->enabled(); }, 1)) << "he stepped in";
      // The number in the message is the hold time, 3 for the cage and 2 for the bear trap. A
      // shield must keep the message from being sent at all, not just shorten the hold.
      EXPECT_EQ(spy().count(type == "cage_trap" ? "TrapHold 3" : "TrapHold 2"), shielded ? 0 : 1);
      if (type == "cage_trap") {
        EXPECT_EQ(object("Trap/Cage").switchedOn(), !shielded);
        EXPECT_EQ(component<TrapLong>("Trap").br, shielded);
      } else {
        EXPECT_EQ(component<TrapBayGau>("Trap").br, shielded);
      }
      // Just past the 3 s after which a broken trap is removed. A trap that held him is not
      // checked for this.
      runSeconds(3.2);
      if (shielded) {
        EXPECT_FALSE(findByName("Trap")) << "broken traps go 3 s later";
      }
      takeErrors();
    }
  }
}

TEST_F(GadgetTrapsTest, TheOlderLightningShocksAHeroOnItsLineOnlyAtItsStrike) {
  start(placed("Bolt", "old_lightning", {3, 0}), 3);
  TrapSet& bolt = component<TrapSet>("Bolt");
  // Stops the strike first, so that the two frames he spends on the line fall outside one. The
  // count of 0 then shows that standing there is harmless by itself.
  bolt.StopGiat();
  runFrames(2);
  EXPECT_EQ(spy().count("ZekriBiSetGiat"), 0);
  bolt.Giat();
  runFrames(1);
  // At least one, because the test does not fix how often a single strike may report the hero.
  EXPECT_GE(spy().count("ZekriBiSetGiat"), 1);
}

}  // namespace
}  // namespace game
