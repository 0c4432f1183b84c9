// The hero's death and return: the timeline, the checkpoint, the corpse and ragdolls by cause, the ring.
#include "core/effect_controller.h"
#include "hero/ragdolls.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Kills the hero in various ways, steps the frames and checks what the level shows at given
// moments after the death. SetUp opens a level with him standing at the origin, and a test calls
// ready() again when its next case needs a fresh one. The timeline tests note the clock before the
// death and use runTo to look shortly before and shortly after the moment a change is due. The
// other tests follow the body he leaves, the checkpoint and the shield's ring.
class RespawnTest : public LevelTest {
 protected:
  void SetUp() override { ready(); }
  void ready() {
    playLevel();
    standHero({0, 0});
  }
  // Runs frames until the clock reaches `time`.
  void runTo(double time) {
    while (now() < time - 0.001) runFrames(1);
  }
  XacChetChay& corpse() { return *hero().caiXac; }
  // Where the hero holds the camera's target while he is dying; it drifts with him between steps.
  Vec3 viewTarget() { return hero().diePos; }
  std::vector<Ref<Ragdoll3>> lyingRagdolls() { return findAllByType<Ragdoll3>(); }
  std::vector<Ref<Ragdoll1>> blastRagdolls() { return findAllByType<Ragdoll1>(); }
};

TEST_F(RespawnTest, DeathAndRebirthKeepTheirTimes) {
  const Vec3 checkpoint{-5, 3, 0};
  hero().EnterCheckPoint(checkpoint);
  const Vec3 fell = hero().object().position();
  const double t = now();
  hero().ZekriBiXien();
  EXPECT_FALSE(hero().proCam->followsX);

  // The view moves 2 s after the death, so the looks at 1.98 and 2.02 enclose the change. The
  // later pairs work alike: rebirth at 2.75, controls at 3.75, end of the shield at 4.75.
  runTo(t + 1.98);
  EXPECT_THAT(viewTarget(), IsNear(fell, 0.001)) << "the view rests where he died";
  runTo(t + 2.02);
  EXPECT_THAT(viewTarget(), IsNear(checkpoint + Vec3{0, 5, 0}, 0.001)) << "then goes to the checkpoint";
  EXPECT_TRUE(hero().proCam->followsX && hero().proCam->followsY);
  // While dead he is parked far above the level, his x already that of the checkpoint, and diePos
  // takes his place as the camera's target.
  EXPECT_GT(heroAt().y, 80000) << "he is still away";
  EXPECT_EQ(heroAt().x, checkpoint.x);

  runTo(t + 2.73);
  EXPECT_TRUE(hero().isDieing);
  runTo(t + 2.77);
  EXPECT_FALSE(hero().isDieing);
  EXPECT_THAT(hero().object().position(), IsNear(checkpoint, 0.05));
  // The 5 units the view had above the checkpoint are gone once he stands there: diePos goes from
  // (-5, 8, 0) to (-5, 3, 0).
  EXPECT_EQ(hero().diePos, checkpoint);

  runTo(t + 3.73);
  EXPECT_FALSE(hub().PlayCanvas->switchedOn());
  runTo(t + 3.77);
  EXPECT_TRUE(hub().PlayCanvas->switchedOn()) << "control returns a second after the rebirth";

  runTo(t + 4.73);
  EXPECT_TRUE(hero().BVed) << "shielded from the rebirth for 2 s";
  runTo(t + 4.8);
  EXPECT_FALSE(hero().BVed);
  EXPECT_FALSE(hero().isDieing);
}

TEST_F(RespawnTest, WithTheLastLifeLostTheReviveBoardBringsHimBack) {
  // One life left, so that this death takes the count to 0 and the way back leads over the revive
  // board.
  hub().Life = 1;
  const Vec3 fell = hero().object().position();
  const double t = now();
  hero().ZekriDies();
  EXPECT_EQ(hub().Life, 0);
  runTo(t + 1.68);  // The hub waits 0.7 s after being told, 1 s after the death.
  EXPECT_FALSE(hub().HoiSinhCanvas->switchedOn());
  runTo(t + 1.74);
  EXPECT_TRUE(hub().HoiSinhCanvas->switchedOn());
  // Well past the 2.75 s at which a death with lives left brings him back.
  runTo(t + 6);
  EXPECT_TRUE(hero().isDieing);
  EXPECT_GT(heroAt().y, 80000);
  EXPECT_THAT(viewTarget(), IsNear(fell, 0.001)) << "no return to the checkpoint";

  const Vec3 checkpoint = hero().ActiveCheckpoint;
  const double r = now();
  // From here the times count from the revival: rebirth after 1.2 s, controls 1 s later, end of
  // the shield 2 s after the rebirth. Those last two gaps are the same as after an ordinary death.
  hub().liveFree();
  EXPECT_FALSE(hub().HoiSinhCanvas->switchedOn());
  EXPECT_THAT(hero().diePos, IsNear(checkpoint + Vec3{0, 5, 0}, 0.001)) << "the view goes at once";
  runTo(r + 1.18);
  EXPECT_TRUE(hero().isDieing);
  runTo(r + 1.22);
  EXPECT_FALSE(hero().isDieing);
  EXPECT_THAT(hero().object().position(), IsNear(checkpoint, 0.05));
  runTo(r + 2.18);
  EXPECT_FALSE(hub().PlayCanvas->switchedOn());
  runTo(r + 2.22);
  EXPECT_TRUE(hub().PlayCanvas->switchedOn());
  runTo(r + 3.18);
  EXPECT_TRUE(hero().BVed);
  runTo(r + 3.25);
  EXPECT_FALSE(hero().BVed);
}

TEST_F(RespawnTest, TheViewWaitsAboveACheckpointHeFellBelow) {
  // The checkpoint lies at y 4. A death at or below that height puts the view 5 above it, at y 9;
  // a death higher up, as at 4.2, puts it on the checkpoint itself, at y 4.
  const struct {
    float deathHeight;
    float viewAbove;
  } cases[] = {{-3, 5}, {4, 5}, {4.2f, 0}, {30, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deathHeight);
    ready();
    hero().EnterCheckPoint({10, 4, 0});
    placeHero({0, c.deathHeight});
    hero().ZekriDies();
    hero().BackToCP();
    EXPECT_THAT(hero().diePos, IsNear(Vec3{10, 4 + c.viewAbove, 0}, 0.001));
  }
}

TEST_F(RespawnTest, ACheckpointIsRememberedAndChimes) {
  hero().EnterCheckPoint({30, 2, 0});
  EXPECT_EQ(hero().ActiveCheckpoint, (Vec3{30, 2, 0}));
  EXPECT_EQ(hero().effController->AudioSCP->timesPlayed, 1);
}

TEST_F(RespawnTest, TheCauseChoosesTheBody) {
  // The hero's state can overrule the cause: swimming turns a Doc death into Boi, and sitting
  // turns a Xien death into a lying ragdoll. No overrules both and gives a blast ragdoll. In the
  // rows with a corpse, spriteX is 1 for a hero facing right and -1 for left, but Chay has it the
  // other way round.
  const struct {
    const char* cause;
    bool swimming, seated, facingRight;
    const char* corpseState;  // Empty for a ragdoll.
    float spriteX;
    int lying, lyingMirrored, blasts;
  } cases[] = {
      {"Doc", false, false, true, "Doc", 1, 0, 0, 0},
      {"Xien", false, false, false, "Die", -1, 0, 0, 0},
      {"Ban", false, false, true, "Die", 1, 0, 0, 0},
      {"Chay", false, false, true, "Chay", -1, 0, 0, 0},
      {"Chay", false, false, false, "Chay", 1, 0, 0, 0},
      {"Giat", false, false, true, "Giat", 1, 0, 0, 0},
      {"Bang", false, false, true, "Bang", 1, 0, 0, 0},
      {"Doc", true, false, true, "Boi", 1, 0, 0, 0},
      {"No", true, false, true, "", 0, 0, 0, 1},
      {"No", false, true, true, "", 0, 0, 0, 1},
      {"Xien", false, true, true, "", 0, 1, 0, 0},
      {"Xien", false, true, false, "", 0, 1, 1, 0},
      {"No", false, false, true, "", 0, 0, 0, 1},
      {"Trap", false, false, true, "", 0, 1, 0, 0},
      {"KillZone", false, false, false, "", 0, 1, 1, 0},
      {"", false, false, true, "", 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.cause << '"' << (c.swimming ? " swimming" : "")
                                    << (c.seated ? " seated" : "") << (c.facingRight ? " right" : " left"));
    // A fresh level per row, so that the bodies of one death are not counted in the next.
    ready();
    c.facingRight ? hero().TurnRight() : hero().TurnLeft();
    hero().Swimming = c.swimming;
    hero().Sitting = c.seated;
    const Vec3 fell = hero().object().position();
    hero().iDie(c.cause);
    runFrames(1);

    const bool laid = *c.corpseState != 0;
    EXPECT_EQ(corpse().object().active(), laid);
    if (laid) {
      EXPECT_THAT(corpse().anim->stateName(), testing::StartsWith(c.corpseState));
      EXPECT_EQ(corpse().MySpriteOBJ->localScale().x, c.spriteX);
      EXPECT_THAT(corpse().object().position(), IsNear(fell, 0.1));
    }
    int mirrored = 0;
    for (const Ref<Ragdoll3>& ragdoll : lyingRagdolls()) mirrored += ragdoll->ivent;
    EXPECT_EQ(std::ssize(lyingRagdolls()), c.lying);
    EXPECT_EQ(mirrored, c.lyingMirrored);
    EXPECT_EQ(std::ssize(blastRagdolls()), c.blasts);
  }
}

TEST_F(RespawnTest, BladeAndShotDeathsFallInTheirOwnWays) {
  // 200 draws make a missed value very unlikely: with eight equally likely falls the chance is
  // about 8 × (7/8)^200, or 2 in 100 billion. Comparing whole sets also catches an unexpected
  // number, such as 2 or 5 for a shot.
  std::set<int> blade, shot;
  for (int i = 0; i < 200; ++i) {
    corpse().XienAction({0, 1});
    blade.insert(corpse().anim->getInt("R"));
    corpse().BanAction({0, 1});
    shot.insert(corpse().anim->getInt("R"));
  }
  EXPECT_EQ(blade, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(shot, (std::set<int>{1, 3, 4, 6}));
}

// A lying ragdoll lasts 2.5 s and a blast ragdoll 3 s, while the corpse stays until the rebirth at
// 2.75 s. Each is looked at 0.05 s before and after its time.
TEST_F(RespawnTest, BodiesLastTheirTimeAndTheCorpseTillTheRebirth) {
  hero().ZekriBiTrapDam();
  EXPECT_EQ(lyingRagdolls().size(), 1u);
  runSeconds(2.45);
  EXPECT_EQ(lyingRagdolls().size(), 1u);
  runSeconds(0.1);
  EXPECT_TRUE(lyingRagdolls().empty());

  ready();
  hero().Exp({heroAt().x - 1, 0, 0});
  runSeconds(2.95);
  EXPECT_EQ(blastRagdolls().size(), 1u);
  runSeconds(0.1);
  EXPECT_TRUE(blastRagdolls().empty());

  ready();
  // The corpse is put away and not destroyed, so it must return to where it waited before the
  // death.
  const Vec2 rest = corpse().startPos;
  hero().ZekriBiDinhDoc();
  runSeconds(2.7);
  EXPECT_TRUE(corpse().object().active());
  runSeconds(0.1);
  EXPECT_FALSE(corpse().object().active()) << "put away at the rebirth";
  EXPECT_THAT(corpse().object().position(), IsNear(rest, 0.001));
}

TEST_F(RespawnTest, AFrozenCorpseShattersAfterASecond) {
  Emitter& shards = *hero().effController->ThitDongParticle;
  hero().ZekriBiDongBang();
  const Vec3 fell = corpse().object().position();
  runSeconds(0.95);
  EXPECT_TRUE(corpse().object().active());
  runSeconds(0.1);
  EXPECT_FALSE(corpse().object().active());
  EXPECT_GT(shards.particleCount(), 0);
  EXPECT_THAT(shards.object().position(), IsNear(fell, 0.2));
}

TEST_F(RespawnTest, ABlastThrowsALyingBodyApartFromTheHerosLastBlastPoint) {
  // noPos is the last blast's place, 1 unit to his left. The Exp message below carries a zero
  // vector, and the throw is expected to take its direction from noPos.
  hero().noPos = {heroAt().x - 1, 0, 0};
  hero().ZekriBiChay();
  runSeconds(0.3);
  corpse().object().send("Exp", Vec3{});
  EXPECT_FALSE(corpse().object().active());
  ASSERT_EQ(blastRagdolls().size(), 1u);
  EXPECT_FALSE(corpse().startRun);
  runFrames(3);
  const Ref<Body> torso = blastRagdolls()[0]->object().find("Torso")->get<Body>();
  EXPECT_GT(torso->velocity().x, 1) << "away from the blast point on his left";

  ready();
  hero().ZekriBiTrapDam();
  ASSERT_EQ(lyingRagdolls().size(), 1u);
  // The Ref turns false once its object is destroyed, so it is kept here to show that the ragdoll
  // has gone.
  const Ref<Object> lying = lyingRagdolls()[0]->object();
  lying->find("Torso")->send("Exp", Vec3{});
  runFrames(1);
  EXPECT_FALSE(lying) << "the lying ragdoll is gone";
  EXPECT_EQ(blastRagdolls().size(), 1u);
}

TEST_F(RespawnTest, ACorpsePutAwayEarlyDoesNotShatterLater) {
  Emitter& shards = *hero().effController->ThitDongParticle;
  hero().ZekriBiDongBang();
  runSeconds(0.5);
  // Put away at 0.5 s, while the shattering due at 1 s is still waiting; the next second runs past
  // that moment.
  corpse().object().send("Exp", Vec3{});
  runSeconds(1);
  EXPECT_EQ(shards.particleCount(), 0);
}

TEST_F(RespawnTest, TheBurningCorpseRunsOnAndSlowsDown) {
  hero().TurnLeft();
  const float start = heroAt().x;
  hero().ZekriBiChay();
  runSeconds(0.5);
  const Ref<Body> body = corpse().object().get<Body>();
  const float early = body->velocity().x;
  runSeconds(3);
  EXPECT_LT(early, -1) << "he faced left";
  // Speeds to the left are negative, so greater means slower: after an early -6 it must be above
  // -2.
  EXPECT_GT(body->velocity().x, early / 3);
  EXPECT_LT(corpse().object().position().x, start - 2);
}

TEST_F(RespawnTest, TheRingShowsTheShieldAndIsTakenDownOnce) {
  VongBaoVe& ring = *hero().effController->vongBaoVe;
  Emitter& flash = *hero().effController->LightParticle;
  EXPECT_TRUE(ring.remove) << "taken down at the level's start";

  hero().AnBV();
  EXPECT_FALSE(ring.remove);
  EXPECT_TRUE(ring.particleCyrcle->isPlaying());
  runSeconds(1);
  EXPECT_THAT(ring.object().position(), IsNear(hero().object().position(), 0.3)) << "it follows him";
  hero().AnBV();  // A second pickup starts the time again.
  // The second pickup came 1 s into the first shield, so this look falls 0.9 s after the first one
  // would have run out.
  runSeconds(hero().timeBV - 0.1);
  EXPECT_FALSE(ring.remove);
  EXPECT_TRUE(hero().BVed);
  // Kept because the ring goes to (100, 100, 0) as it is taken down, while the flash must appear
  // where it last stood.
  const Vec3 last = ring.object().position();
  runSeconds(0.2);
  EXPECT_TRUE(ring.remove);
  EXPECT_FALSE(hero().BVed);
  EXPECT_FALSE(ring.particleCyrcle->isPlaying());
  EXPECT_THAT(flash.object().position(), IsNear(last, 0.3));
  EXPECT_EQ(ring.object().position(), (Vec3{100, 100, 0}));

  flash.clear();
  runSeconds(1);
  EXPECT_EQ(flash.particleCount(), 0) << "only once";
}

TEST_F(RespawnTest, ADeathTakesTheRingDownAtTheNextStep) {
  VongBaoVe& ring = *hero().effController->vongBaoVe;
  hero().AnBV();
  runFrames(1);
  hero().ZekriBiTrapDam();
  EXPECT_FALSE(ring.remove);
  runFrames(1);
  EXPECT_TRUE(ring.remove);
}

TEST_F(RespawnTest, CorpsesAndRagdollsWearTheChosenMask) {
  for (const bool masked : {false, true}) {
    SCOPED_TRACE(masked);
    store().writeText("MaskInUse", masked ? "M3" : "M0");
    ready();
    hero().ZekriBiTrapDam();
    hero().NoBanhRagdoll({5, 5, 0});
    runFrames(1);
    const Object* mounts[] = {corpse().MaskOfMorvek.get(), lyingRagdolls()[0]->MaskOfMorvek.get(),
                              blastRagdolls()[0]->MaskOfMorvek.get()};
    const Object* hats[] = {corpse().defauldHat[0].get(), lyingRagdolls()[0]->defauldHat[0].get(),
                            blastRagdolls()[0]->defauldHat[0].get()};
    // Mask and hat exclude each other: a mask is one child of the mount with the hat off, and M0
    // leaves the mount empty and the hat on.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(mounts[i]->children().size(), masked ? 1u : 0u) << i;
      EXPECT_EQ(hats[i]->switchedOn(), !masked) << i;
    }
  }
}

TEST_F(RespawnTest, AHeroWithoutHisBodiesIsRefusedNamingTheField) {
  for (const char* field : {"ragdoll1", "ragdoll2", "ragdollExp", "ragdollTotal"}) {
    SCOPED_TRACE(field);
    // Overrides one field of the hero's template with null. Opening must fail, and the error must
    // name both the object and the field.
    EXPECT_FALSE(tryOpenObjects(joinText(R"({"template": "core/hub"}, {"template": "core/camera_rig"},
        {"template": "core/backdrop"}, {"template": "core/effects"}, {"template": "core/sounds"},
        {"template": "hero/hero", "components": {"ZekriMovementScript": {")",
                                         field, R"(": null}}})")));
    EXPECT_THAT(takeErrors(), testing::AllOf(testing::HasSubstr("object \"Hero\""), testing::HasSubstr(field)));
  }
  EXPECT_FALSE(tryOpenObjects(R"({"name": "Arm", "components": {"Body": {}, "BreakJoint": {}}})"));
  EXPECT_THAT(takeErrors(), testing::HasSubstr("Hinge"));
}

}  // namespace
}  // namespace game
