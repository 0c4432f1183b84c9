// The hero's damage entry points, their guards, the block perk, hurt, hold and knock-down.
#include "core/audio_player.h"
#include "core/effect_controller.h"
#include "hero/ragdolls.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

using Hit = std::function<void(ZekriMovementScript&)>;

// Tests start from ready(), which opens a new level with the hero standing at the origin, and call
// it again whenever they need a clean hero. They then call a damage method directly or place him
// inside a trigger. died() asks for the flag and the faraway position together, so a test that
// sets isDieing by hand does not pass for a real death. Objects, emitters and hub values must be
// looked up after the last ready(), as they belong to the level it opened.
class DamageTest : public LevelTest {
 protected:
  void SetUp() override { ready(); }
  void ready(const std::string& objects = "") {
    playLevel(objects);
    standHero({0, 0});
  }
  // Dead heroes are put away far above the level.
  bool died() { return hero().isDieing && heroAt().y > 80000; }
  // The shield is raised by the pickup and checked a frame later. A failed ASSERT leaves this
  // helper but not the test that called it.
  void shield() {
    hero().AnBV();
    runFrames(1);
    ASSERT_TRUE(hero().BVed);
  }
  int deathCries() { return hero().audioPlayer->AudioSource_Death->timesPlayed; }
};

TEST_F(DamageTest, EachEntryPointKillsOrIsIgnoredByState) {
  enum class State { Plain, Shielded, Dashing, Transformed, Dying };
  // The three flags say which state saves him from that entry point. A shield stops the first ten
  // and none of the last three; a dash helps against two, his other form against one.
  const struct {
    const char* name;
    Hit hit;
    bool shieldHelps, dashHelps, formHelps;
  } entries[] = {
      {"ZekriBiXien", [](auto& h) { h.ZekriBiXien(); }, true, true, false},
      {"ZekriBiBan", [](auto& h) { h.ZekriBiBan(); }, true, true, false},
      {"ZekriTrungDanSpam", [](auto& h) { h.ZekriTrungDanSpam(2); }, true, false, false},
      {"ZekriBiXienChacChet", [](auto& h) { h.ZekriBiXienChacChet(); }, true, false, true},
      {"ZekriBiDinhDoc", [](auto& h) { h.ZekriBiDinhDoc(); }, true, false, false},
      {"ZekriBiMuoiDot", [](auto& h) { h.ZekriBiMuoiDot(); }, true, false, false},
      {"ZekriBiChay", [](auto& h) { h.ZekriBiChay(); }, true, false, false},
      {"ZekriBiSetGiat", [](auto& h) { h.ZekriBiSetGiat(); }, true, false, false},
      {"ZekriBiDongBang", [](auto& h) { h.ZekriBiDongBang(); }, true, false, false},
      {"Exp", [](auto& h) { h.Exp({0, -1, 0}); }, true, false, false},
      {"ZekriBiTrapDam", [](auto& h) { h.ZekriBiTrapDam(); }, false, false, false},
      {"ZekriDiesKillZone", [](auto& h) { h.ZekriDiesKillZone(); }, false, false, false},
      {"ZekriDies", [](auto& h) { h.ZekriDies(); }, false, false, false},
  };
  for (const auto& entry : entries) {
    for (const State state : {State::Plain, State::Shielded, State::Dashing, State::Transformed, State::Dying}) {
      SCOPED_TRACE(testing::Message() << entry.name << " in state " << static_cast<int>(state));
      // A new level for each pair of entry and state, since a death or a shield would spoil the
      // next one.
      ready();
      if (state == State::Shielded) shield();
      hero().dashing = state == State::Dashing;
      hero().isTransing = state == State::Transformed;
      // The form is given time to last, so that it does not end before the hit.
      hero().tgtrans = now() + 10;
      hero().isDieing = state == State::Dying;

      entry.hit(hero());
      // Example: ZekriBiXien() in a dash is spared because dashHelps is set, while Exp() in a dash
      // kills. A hero already dying is spared by all of them, so he cannot die twice.
      const bool spared = (state == State::Shielded && entry.shieldHelps) ||
                          (state == State::Dashing && entry.dashHelps) ||
                          (state == State::Transformed && entry.formHelps) || state == State::Dying;
      EXPECT_EQ(died(), !spared);
      // The cry counts the deaths: one for a kill, none when he is spared, also when he was dying
      // before the hit.
      EXPECT_EQ(deathCries(), spared ? 0 : 1);
    }
  }
}

TEST_F(DamageTest, TheOneHitBlockAbsorbsOneBladeShotOrBulletALife) {
  // Taken once for all three rounds. The level is not reopened in the loop, so the later charges
  // can come only from the deaths.
  hero().AnBv1Hit();
  ASSERT_TRUE(hero().N1Ui->active());

  const Hit hits[] = {[](auto& h) { h.ZekriBiXien(); }, [](auto& h) { h.ZekriBiBan(); },
                      [](auto& h) { h.ZekriTrungDanSpam(0); }};
  for (const Hit& hit : hits) {
    hit(hero());
    EXPECT_FALSE(hero().isDieing) << "the charge takes the first";
    EXPECT_FALSE(hero().N1temp);
    EXPECT_FALSE(hero().N1Ui->active());
    // The second hit follows at once, which shows that a spent block leaves no moment of immunity
    // behind.
    hit(hero());
    ASSERT_TRUE(died()) << "the second kills";
    EXPECT_TRUE(hero().N1temp) << "each death recharges it";
    EXPECT_TRUE(hero().N1Ui->active());
    // The next round needs him alive again, for a dying hero ignores hits.
    ASSERT_TRUE(runUntil([&] { return !hero().isDieing; }));
    runSeconds(2.1);  // Past the rebirth's shield.
  }
}

TEST_F(DamageTest, AShieldedOrDyingHeroKeepsTheBlocksCharge) {
  hero().AnBv1Hit();
  shield();
  hero().ZekriBiXien();
  // The shield is asked before the block, so the hit costs him nothing.
  EXPECT_TRUE(hero().N1temp);

  ready();
  hero().AnBv1Hit();
  // This entry point passes the block by and kills at once, with the charge still there
  // afterwards.
  hero().ZekriBiTrapDam();
  ASSERT_TRUE(died());
  // A hit on a dying hero must return before it reaches the block, or his next life would start
  // without it.
  hero().ZekriBiBan();
  EXPECT_TRUE(hero().N1temp);
  EXPECT_EQ(deathCries(), 1);
}

TEST_F(DamageTest, TwoDeadlyTouchesInOneStepAreOneDeath) {
  // Both triggers cover the same place, so he enters them in the same step and each of them would
  // kill him alone.
  ready(R"({"name": "Spikes", "tag": "Trap2", "position": [20, 1], "components": {"BoxShape": {"size": [2, 3],
            "trigger": true}}},
           {"name": "Fire", "tag": "TrapLua", "position": [20, 1], "components": {"BoxShape": {"size": [2, 3],
            "trigger": true}}})");
  const int lives = hub().Life;
  placeHero({20, kStandingY});
  runFrames(2);
  EXPECT_TRUE(died());
  EXPECT_EQ(deathCries(), 1);
  EXPECT_EQ(hub().Life, lives - 1);
  // The body may be a ragdoll or the hero's own caiXac object, so the two are added up and must
  // come to one.
  const int ragdolls = static_cast<int>(findAllByType<Ragdoll3>().size());
  EXPECT_EQ(ragdolls + (hero().caiXac->object().active() ? 1 : 0), 1) << "one body";
}

TEST_F(DamageTest, HisOwnTriggersHurtHimByTag) {
  // Trap2 kills through the shield, while TrapTranhBv is turned away by it with sparks. Under a
  // shield, Hurt is ignored without any sparks, and Wind does him no harm in either case.
  const struct {
    const char* tag;
    bool shielded, dies, hurt, sparks;
  } cases[] = {
      {"TrapDoc", false, true, false, false},    {"Ong", false, true, false, false},
      {"TrapLua", false, true, false, false},    {"TrapSet", false, true, false, false},
      {"Trap2", false, true, false, false},      {"Trap2", true, true, false, false},
      {"TrapTranhBv", false, true, false, false}, {"TrapTranhBv", true, false, false, true},
      {"Hurt", false, false, true, false},       {"Hurt", true, false, false, false},
      {"Wind", false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << (c.shielded ? " shielded" : ""));
    ready(joinText(R"({"name": "Zone", "tag": ")", c.tag,
                   R"(", "position": [20, 1], "components": {"BoxShape": {"size": [2, 3], "trigger": true}}})"));
    // The shield must be up before he is put into the zone, as the hit comes on entering.
    if (c.shielded) shield();
    Emitter& sparks = *hero().effController->TiaLua;
    placeHero({20, kStandingY});
    runFrames(2);
    EXPECT_EQ(died(), c.dies);
    EXPECT_EQ(hero().isHurt, c.hurt);
    EXPECT_EQ(sparks.particleCount() > 0, c.sparks);
  }
}

TEST_F(DamageTest, HurtSlowsHimForFourSecondsUnlessShielded) {
  hero().ZekriHurt();
  EXPECT_TRUE(hero().isHurt);
  // While hurt he moves at hurtSpeed; PlayerSpeedtg holds the normal speed that is given back when
  // the hurt ends.
  EXPECT_EQ(hero().PlayerSpeed, hero().hurtSpeed);
  EXPECT_TRUE(hero().AnimatorController->getBool("Hurt"));
  runSeconds(3.9);
  EXPECT_TRUE(hero().isHurt);
  // 3.9 and 0.2 make 4.1 seconds, so the two checks close in on the four seconds from both sides.
  runSeconds(0.2);
  EXPECT_FALSE(hero().isHurt);
  EXPECT_EQ(hero().PlayerSpeed, hero().PlayerSpeedtg);

  hero().ZekriHurt();
  hero().AnBV();  // The shield pickup ends the hurt at the next step.
  runFrames(1);
  EXPECT_FALSE(hero().isHurt);
  // The shield from the pickup above is still up, so this hurt does not take.
  hero().ZekriHurt();
  EXPECT_FALSE(hero().isHurt);

  ready();
  hero().isDieing = true;
  hero().TrapHurt();
  EXPECT_FALSE(hero().isHurt);
}

TEST_F(DamageTest, ATrapHoldsHimForItsTimeButNotInWind) {
  heroBody().setVelocity({5, 0});
  hero().TrapHold(1.5f);
  EXPECT_TRUE(hero().Freezz);
  // The hold takes away his speed at once, without waiting for a step.
  EXPECT_EQ(heroBody().velocity(), Vec2{});
  EXPECT_TRUE(hero().AnimatorController->getBool("Stun"));
  runSeconds(1.45);
  EXPECT_TRUE(hero().Freezz);
  // 1.45 seconds is just short of the 1.5 asked for, and 1.55 just past it.
  runSeconds(0.1);
  EXPECT_FALSE(hero().Freezz);
  EXPECT_FALSE(hero().AnimatorController->getBool("Stun"));

  hero().isInWind = true;
  hero().TrapHold(1);
  EXPECT_FALSE(hero().Freezz);
}

TEST_F(DamageTest, AKnockDownThrowsHimAwayFromTheBlastAndHeGetsUp) {
  // The push goes away from the blast whichever way he faces. The fall depends on both: a blast in
  // front of him, as at +3 when he faces right or -3 when he faces left, fires "NgaRaSau", and one
  // behind him "NgaRaTruoc".
  const struct {
    bool facingRight;
    float blastX;
    float pushSign;
    const char* fall;
  } cases[] = {
      {true, 3, -1, "NgaRaSau"}, {true, -3, 1, "NgaRaTruoc"}, {false, 3, -1, "NgaRaTruoc"}, {false, -3, 1, "NgaRaSau"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.facingRight << ' ' << c.blastX);
    ready();
    c.facingRight ? hero().TurnRight() : hero().TurnLeft();
    hero().NgaNgua({heroAt().x + c.blastX, 0, 0});
    EXPECT_TRUE(hero().ngaNgua);
    EXPECT_TRUE(hero().Checking);
    EXPECT_TRUE(hero().AnimatorController->isFired(c.fall));
    // The flags and the animation are set in the call itself, but the push shows in his speed only
    // once the physics has stepped.
    runFrames(2);
    EXPECT_GT(heroBody().velocity().x * c.pushSign, 1);
    // The fall lasts tgbthuongNgaNgua seconds; after that both the fall and the lock on his
    // controls must be gone.
    runSeconds(hero().tgbthuongNgaNgua);
    EXPECT_FALSE(hero().ngaNgua);
    EXPECT_FALSE(hero().Checking);
  }
}

TEST_F(DamageTest, AStrongKnockDownPushesTwiceAsHard) {
  hero().NgaNgua({10, 0, 0});
  runFrames(1);
  const float weak = heroBody().velocity().x;
  // The second push starts from the same place and from rest, so the two speeds can be compared.
  ready();
  hero().NgaNguaManh({10, 0, 0});
  runFrames(1);
  EXPECT_NEAR(heroBody().velocity().x, 2 * weak, 0.3f);
}

TEST_F(DamageTest, AKnockDownIsRefusedInTheseStates) {
  const struct {
    const char* state;
    std::function<void(ZekriMovementScript&)> set;
  } states[] = {
      {"in the air", [](auto& h) { h.IsGrounded = false; }},
      {"hurt", [](auto& h) { h.ZekriHurt(); }},
      {"down already", [](auto& h) { h.ngaNgua = true; }},
      {"locked", [](auto& h) { h.Checking = true; }},
      {"pushing", [](auto& h) { h.Pushing = true; }},
      {"swimming", [](auto& h) { h.Swimming = true; }},
      {"praying", [](auto& h) { h.Praying = true; }},
      {"flying", [](auto& h) { h.Flying = true; }},
      {"dashing", [](auto& h) { h.dashing = true; }},
      {"slashing", [](auto& h) { h.chemming = true; }},
      {"on a rope", [](auto& h) { h.duing = true; }},
      {"seated", [](auto& h) { h.Sitting = true; }},
      {"frozen", [](auto& h) { h.Freezz = true; }},
  };
  for (const auto& s : states) {
    SCOPED_TRACE(s.state);
    ready();
    s.set(hero());
    // One of the states is being down already, so the flag is compared with what it was and not
    // with false.
    const bool wasDown = hero().ngaNgua;
    hero().NgaNgua({heroAt().x + 2, 0, 0});
    EXPECT_EQ(hero().ngaNgua, wasDown);
    // The blast is on his right, and this is the fall that a hero facing right would take from it.
    EXPECT_FALSE(hero().AnimatorController->isFired("NgaRaSau"));
  }
}

TEST_F(DamageTest, ALeaperLandingInTheAirStillLeavesHimHurt) {
  placeHero({0, 20});
  // In the air the knock-down is refused, but the hurt that comes with it is not.
  hero().ZekriBiVo({2, 20, 0});
  EXPECT_FALSE(hero().ngaNgua);
  EXPECT_TRUE(hero().isHurt);
  // hurtTime is the moment at which the hurt ends, not a duration.
  EXPECT_NEAR(hero().hurtTime, now() + 4, 0.001);

  ready();
  hero().isTransing = true;
  hero().tgtrans = now() + 10;
  hero().ZekriBiVo({2, 0, 0});
  EXPECT_FALSE(hero().isHurt);
}

TEST_F(DamageTest, AKnockedDownHeroThrownUpTakesControlButStaysDown) {
  hero().BtnRightTG = true;
  hero().NgaNgua({heroAt().x + 2, 0, 0});
  // Lifted off the ground in the middle of the fall, he gets his controls back at the next frame,
  // and the arrow held since before the fall takes effect.
  placeHero({heroAt().x, 10});
  runFrames(1);
  EXPECT_FALSE(hero().Checking);
  EXPECT_TRUE(hero().Btn_Right_bool);
  EXPECT_TRUE(hero().ngaNgua);
}

TEST_F(DamageTest, PickupsShowAtTheirPlaceOrAtHimAndCountOnTheHub) {
  // Well away from the hero, so an effect shown at the pickup cannot be mistaken for one shown at
  // him.
  const Vec3 far{heroAt().x + 6, 4, 0};
  const EffectController& board = *hero().effController;
  const struct {
    const char* pickup;
    Hit take;
    Ref<Emitter> effect;
    bool atPickup;
    // A function and not a number, because the counter has to be read both before and after the
    // pickup.
    std::function<int()> counter;
  } cases[] = {
      {"gold", [&](auto& h) { h.AnTien(far); }, board.TienVang, true, [&] { return hub().coin; }},
      {"money bag", [&](auto& h) { h.AnTienTo(far); }, board.TienVang, true, [&] { return hub().coin; }},
      {"life", [&](auto& h) { h.AnMau(far); }, board.AnMauParticle, false, [&] { return hub().Life; }},
      {"diamond", [&](auto& h) { h.AnDM(far); }, board.DMparticle, false, [&] { return hub().dM; }},
      {"scroll", [&](auto& h) { h.AnScroll(far); }, board.LightParticle, false, [&] { return hub().newScroll; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pickup);
    // The cases share one level, and gold and the money bag add to the same coins, so each is
    // measured against its own start.
    const int before = c.counter();
    c.take(hero());
    EXPECT_GT(c.counter(), before);
    EXPECT_THAT(c.effect->object().position(), IsNear(c.atPickup ? far : hero().object().position(), 0.001));
  }
}

}  // namespace
}  // namespace game
