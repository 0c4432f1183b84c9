// The witch: her two messages and whom they reach, her hits, her dazzle while asleep, her fading away and
// her orb; and her shield on a soldier, a skeleton and a samurai.
#include "core/hud_text.h"
#include "tests/enemies/witch_test.h"

namespace game {
namespace {

using WitchTests = WitchTest;

// Places witches, spies, soldiers, skeletons and samurai through the fixture's JSON builders,
// drives them with messages such as "Hit", "DashOver" and "Exp", runs simulated time forward, and
// checks fields, tags and message counts. A later start within a test gives a fresh level, so
// objects are looked up again after it. The critical roll is set through hub().crit after start:
// -1 where plain damage is expected, 98 where the blow must be critical. Waits are chosen to fall
// just before and just after a limit, so changing one can move a check to the wrong side.
TEST_F(WitchTests, HerListHearsTheShieldAtHerStartAndItsEndAtHerDeathExceptWhatIsGone) {
  // Her list: an empty entry, two spies, one of which is gone before she dies. A second witch has none.
  start(witch("W", 0, R"("speed": 0, "BvTarget": [null, "/Kept", "/Gone"])") + "," +
            witch("Empty", 20, R"("speed": 0, "BvTarget": [])") + "," + spy("Kept", 5) + "," + spy("Gone", 6),
        -20);
  const Ref<ShieldSpy> kept = object("Kept").get<ShieldSpy>(), gone = object("Gone").get<ShieldSpy>();
  EXPECT_EQ(kept->baoVeAnh, 1);
  EXPECT_EQ(gone->baoVeAnh, 1);

  // Destroyed while still on her list, so at her death she meets an entry whose object is gone,
  // besides the null one at index 0, and must still reach "Kept".
  object("Gone").destroy();
  runSeconds(1);  // Waking from the band resends nothing.
  EXPECT_EQ(kept->baoVeAnh, 1);
  // Each witch gets two killing messages, so the second lands on one already dead and must not
  // send the end of the shield again. "Empty" goes through the same death with nobody to tell.
  for (const char* w : {"W", "Empty"}) {
    witchOf(w).send("Hit2");
    witchOf(w).send("Exp");
  }
  EXPECT_EQ(kept->thoiBaoVe, 1) << "once, at her death";
  runSeconds(0.5);
  EXPECT_EQ(kept->baoVeAnh, 1);
  EXPECT_EQ(kept->thoiBaoVe, 1);
}

TEST_F(WitchTests, StarsTakeOneEachTurnHerWalkAndACriticalRollKillsWithTheLabelAfterwards) {
  start(witch("W", 0, R"("hp": 2, "watchDistance": 0)"), -20);
  hub().crit = -1;
  PhuThuy& w = phuThuy("W");
  // Aimed right first, so that the check for the left border cannot pass merely because she was
  // already walking that way.
  w.target = w.boderInR;
  witchOf("W").send("Hit", Vec2{});
  EXPECT_EQ(w.hp, 1);
  EXPECT_EQ(w.target, w.boderInL) << "a star sends her back the other way";
  witchOf("W").send("Hit", Vec2{});
  EXPECT_TRUE(w.EnemyDead && w.die);
  EXPECT_EQ(w.hp, 0);

  start(witch("C", 0, R"("hp": 9, "watchDistance": 0)"), -20);
  // With 9 hp a plain star would leave 8, so her death from a single one can only come from the
  // critical roll.
  hub().crit = 98;
  const int labels = hub().HUDCrit->c;
  witchOf("C").send("Hit", Vec2{});
  EXPECT_TRUE(phuThuy("C").EnemyDead);
  EXPECT_NE(hub().HUDCrit->c, labels) << "the critical label";
}

TEST_F(WitchTests, DashBlowsWithinTheThrottleCountOnceAndHerDazzleWaitsWhileSheSleeps) {
  start(witch("W", 0, R"("hp": 7, "speed": 0, "watchDistance": 0)"), -10);
  PhuThuy& w = phuThuy("W");
  // The blow at 0 s takes 3 (7 to 4), the one at 0.3 s is ignored, and the one at 0.4 s takes 3
  // again (4 to 1). The ignored blow therefore does not restart the wait, or the third would be
  // lost too.
  witchOf("W").send("DashOver");
  runSeconds(0.3);
  witchOf("W").send("DashOver");
  EXPECT_EQ(w.hp, 4);
  runSeconds(0.1);
  witchOf("W").send("DashOver");
  EXPECT_EQ(w.hp, 1);

  // Dazzled from the side she faces (left, toward her first border), then the hero goes far away for
  // longer than the dazzle.
  witchOf("W").send("MatHut", Vec2{-5, 0});
  EXPECT_TRUE(w.matting);
  standHero({-40, 0});
  runSeconds(2);
  EXPECT_FALSE(w.active);
  EXPECT_TRUE(w.matting) << "asleep, the dazzle timer waits";
  // Two frames are enough after his return: the dazzle's time ran out while she slept, and it only
  // took her waking to end it.
  standHero({-10, 0});
  runFrames(2);
  EXPECT_FALSE(w.matting);
  witchOf("W").send("MatHut", Vec2{5, 0});
  EXPECT_FALSE(w.matting) << "a dash from behind her";
}

TEST_F(WitchTests, HerDeathParticlePlaysAtOneAndAHalfSecondsAndOutlivesHerRemovalAtTwo) {
  start(witch("W", 0, R"("speed": 0, "watchDistance": 0)"), -10);
  // Both references are taken while she lives, since her path leads nowhere once she is removed. A
  // Ref to a destroyed object tests false, which is how her removal is seen below.
  const Ref<Emitter> fade = phuThuy("W").diePar;
  const Ref<Object> witchObject = witchOf("W");
  witchOf("W").send("Exp");
  runSeconds(1.44);
  EXPECT_FALSE(fade->isPlaying());
  runSeconds(0.1);
  EXPECT_TRUE(fade->isPlaying());
  // By now the particle hangs under the post's border and no longer under her, so her removal does
  // not take it along.
  EXPECT_EQ(fade->object().parent(), &object("W/OutL"));
  runSeconds(0.5);
  EXPECT_FALSE(witchObject) << "removed 2 s after her death";
  ASSERT_TRUE(fade);
  EXPECT_TRUE(fade->isPlaying());
}

// Her code does nothing with her attack; her template's orb does.
TEST_F(WitchTests, HerOrbKillsAHeroInReachAndOnlySparksOnHisShield) {
  for (bool shielded : {false, true}) {
    start(witch("W", 0, R"("speed": 0, "speedFollow": 0)"), -3);
    // She stands still at speed 0, so she is turned toward the hero at -3 by hand.
    phuThuy("W").target = phuThuy("W").boderInL;
    ZekriMovementScript& h = hero();
    if (shielded) h.tgbv = 1e6f;
    ASSERT_TRUE(runUntil([&] { return phuThuy("W").attacking; }, 3));
    runSeconds(1.2);
    EXPECT_EQ(h.isDieing, !shielded) << (shielded ? "shielded" : "open");
  }
}

TEST_F(WitchTests, HerShieldGuardsASoldierASkeletonAndASamuraiUntilSheDies) {
  start(witch("W", -20, R"("speed": 0, "watchDistance": 0, "BvTarget": ["/S/Soldier", "/K/Skeleton", "/R/Samurai"])") +
            "," + statue("S", 0, R"("hp": 4)") + "," + standing("K", Kind::Swordsman, 10, R"("hp": 2)") + "," +
            samurai("R", 25, R"("speed": 0, "speedFollow": 0, "watchDistance": 0)"),
        -30);
  hub().crit = -1;
  // Waits out the shield of his entrance, so that only the witch's shield can stop the blows
  // below.
  summon("R");
  Object& soldier = soldierOf("S");
  Object& skeleton = skeletonOf("K");
  Object& samurai = samuraiOf("R");
  for (Object* shielded : {&soldier, &skeleton, &samurai}) {
    EXPECT_EQ(shielded->tag(), "EnemyBV") << shielded->path();
    EXPECT_TRUE(shielded->find("BVParticle")) << shielded->path() << " wears her aura";
    shielded->send("Hit", Vec2{});
    shielded->send("DashOver");
  }
  // The skeleton's hp of 1 after a single star further down shows that its 2 were untouched here
  // as well.
  EXPECT_EQ(linh("S").hp, 4);
  EXPECT_FALSE(swordsman("K").EnemyDead);
  EXPECT_EQ(samuraiNamed("R").hp, 14);

  witchOf("W").send("Hit2");
  EXPECT_EQ(soldier.tag(), "Enemy");
  // The skeleton gets back its own tag, not the "Enemy" of the other two.
  EXPECT_EQ(skeleton.tag(), "LinhXuong");
  EXPECT_EQ(samurai.tag(), "Enemy");
  runSeconds(0.5);
  for (Object* open : {&soldier, &skeleton, &samurai}) open->send("Hit", Vec2{});
  EXPECT_EQ(linh("S").hp, 3);
  EXPECT_EQ(swordsman("K").hp, 1);
  EXPECT_EQ(samuraiNamed("R").hp, 13);
  runSeconds(2);
  EXPECT_FALSE(soldier.find("BVParticle")) << "the aura goes";
}

// Her shield on a samurai is its own flag: his own shield's end leaves it, her death ends it, whatever
// his shield's latch holds.
TEST_F(WitchTests, HerShieldOnASamuraiOutlastsHisOwnShieldAndEndsWithHerWhateverHisLatch) {
  start(witch("W", -20, R"("speed": 0, "watchDistance": 0, "BvTarget": ["/R/Samurai"])") + "," +
            samurai("R", 5, R"("speed": 0, "speedFollow": 0, "watchDistance": 0, "BvTime": 1)"),
        -30);
  Samurai& s = samuraiNamed("R");
  summon("R");
  EXPECT_TRUE(s.tg1lan) << "the entrance's shield has ended";
  EXPECT_FALSE(s.BVed);
  EXPECT_EQ(samuraiOf("R").tag(), "EnemyBV");

  s.LenKhienLuonVaNgay();  // His own shield, and its end.
  runSeconds(3);
  EXPECT_FALSE(s.BVed);
  EXPECT_EQ(samuraiOf("R").tag(), "EnemyBV");
  samuraiOf("R").send("Hit", Vec2{});
  EXPECT_EQ(s.hp, 14);

  s.LenKhienLuonVaNgay();
  runSeconds(1.5);
  // Makes sure her death falls in the moment when his latch is set and his own shield is still up.
  // If the timing drifted, the checks after it would pass without testing that case.
  ASSERT_TRUE(s.tg1lan && s.BVed) << "his shield is ending";
  witchOf("W").send("Exp");
  runSeconds(2);
  EXPECT_EQ(samuraiOf("R").tag(), "Enemy");
  samuraiOf("R").send("Hit", Vec2{});
  EXPECT_EQ(s.hp, 13);
}

TEST_F(WitchTests, AShieldPieceTurnsItsOwnerToTheHero) {
  start(statue("S", 0) + R"(, {"name": "Piece", "position": [-1, 1], "components": {"KhienPhuThuy": {"LinhScript": "/S/Soldier"}}})",
        -10);
  LinhCam2Kiem& s = linh("S");
  // Turned away from the hero at -10, so that the turn to the left border shows. The piece passes
  // on the turn but no damage: the soldier keeps his 4 hp.
  s.target = s.boderInR;
  object("Piece").send("Hit", Vec2{});
  object("Piece").send("DashOver");
  EXPECT_EQ(s.target, s.boderInL);
  EXPECT_EQ(s.hp, 4);
}

TEST_F(WitchTests, ATargetSwitchedOffWhenSheStartsIsNamedInAnError) {
  start(R"({"name": "Off", "active": false, "components": {"ShieldSpy": {}}},)" +
            witch("W", 0, R"("BvTarget": ["/Off"])"),
        -10);
  // The message must give the field with the index of the entry, the target's name and the
  // component, which together are enough to find the bad entry in a level.
  EXPECT_THAT(takeErrors(), testing::AllOf(testing::HasSubstr("\"BvTarget\" 0"), testing::HasSubstr("Off"),
                                           testing::HasSubstr("PhuThuy")));
}

}  // namespace
}  // namespace game
