// The soldier's answers to every hit message, his death, his bomb and the golden star's pierce.
#include "enemies/common/enemy_kit.h"
#include "tests/enemies/soldier_test.h"

namespace game {
namespace {

// Drives one soldier at a time through the game's hit messages and checks what becomes of him. A
// test opens a fresh level, sends messages by name to the soldier object, then reads hit points,
// tag, flags and effects from the component. Components are held through Ref where the soldier may
// be removed, because the Ref turning false is how a removal is seen. The hub's crit is set to -1
// for predictable damage, and tests that need another value change it after the level is set up.
enum class State { Alive, Shielded, Dead };

class SoldierHitsTest : public SoldierTest {
 protected:
  // A shield bearer who stands still with 4 hit points, facing the hero on his left; no critical hits.
  LinhCam2Kiem& prepare(State state, int hp = 4) {
    start(statue("A", 0, joinText(R"("loaiLinh": "CoKhien", "watchDistance": 0, "hp": )", hp)), -5);
    hub().crit = -1;
    LinhCam2Kiem& a = linh("A");
    if (state == State::Shielded) soldierOf("A").send("BaoVeAnh");
    if (state == State::Dead) {
      // One hit point left makes a single plain hit fatal, given the crit of -1 set above. No
      // frame runs afterwards, so callers get him at the moment of death.
      a.hp = 1;
      soldierOf("A").send("Hit");
    }
    return a;
  }

  // What the soldier has become, in a few words.
  std::string summary(const Ref<LinhCam2Kiem>& a) {
    // This has to come first: everything below reads through the Ref, which is empty once the
    // soldier is gone.
    if (!a) return "removed";
    return joinText("hp ", a->hp, a->EnemyDead ? ", dead" : "", ", ", a->object().tag(),
                    a->matting ? ", dazzled" : "", a->vanging ? ", flung" : "");
  }
};

TEST_F(SoldierHitsTest, EveryMessageOnALivingAShieldedAndADeadSoldier) {
  struct Case {
    State state;
    const char* message;
    Value argument;
    std::string expected;
  };
  using enum State;
  // MatHut carries a point. The soldier stands at x 0 facing left, so x -5 is before his eyes and
  // x 5 is at his back, where it does not dazzle him.
  const Vec2 front{-5, 1}, behind{5, 1};
  // Expected texts follow the order used by summary: hit points, death, tag, dazzled, flung. From
  // 4 hit points a star takes one, a sword contact takes three and HitFiDao takes all four. A
  // shield keeps the 4 through each of these, but does not stop the dazzle from the front.
  const Case cases[] = {
      {Alive, "Hit", Vec2{}, "hp 3, Enemy"},
      {Alive, "HitFiDao", {}, "hp 0, dead, Thit"},
      {Alive, "DashOver", {}, "hp 1, Enemy"},
      {Alive, "MatHut", front, "hp 4, Enemy, dazzled"},
      {Alive, "MatHut", behind, "hp 4, Enemy"},
      {Alive, "BatRa", {}, "hp 4, Enemy, flung"},
      {Alive, "Exp", Vec3{}, "removed"},
      {Alive, "Hit2", {}, "hp 4, Enemy"},
      {Alive, "HitBack", {}, "hp 4, Enemy"},
      {Alive, "BaoVeAnh", {}, "hp 4, EnemyBV"},
      {Alive, "ThoiBaoVe", {}, "hp 4, Enemy"},
      {Alive, "DuaDauRaDay", {}, "hp 4, Enemy"},
      {Alive, "DuaDauRaDay2", {}, "hp 4, Enemy"},
      {Shielded, "Hit", Vec2{}, "hp 4, EnemyBV"},
      {Shielded, "HitFiDao", {}, "hp 4, EnemyBV"},
      {Shielded, "DashOver", {}, "hp 4, EnemyBV"},
      {Shielded, "MatHut", front, "hp 4, EnemyBV, dazzled"},
      {Shielded, "BatRa", {}, "hp 4, EnemyBV"},
      {Shielded, "Exp", Vec3{}, "hp 4, EnemyBV"},
      {Shielded, "ThoiBaoVe", {}, "hp 4, Enemy"},
      {Dead, "Hit", Vec2{}, "hp 0, dead, Thit"},
      {Dead, "HitFiDao", {}, "hp 0, dead, Thit"},
      {Dead, "DashOver", {}, "hp 0, dead, Thit"},
      {Dead, "MatHut", front, "hp 0, dead, Thit"},
      {Dead, "BatRa", {}, "hp 0, dead, Thit"},
      {Dead, "HitBack", {}, "hp 0, dead, Thit"},
      {Dead, "Exp", Vec3{}, "removed"},
      {Dead, "BaoVeAnh", {}, "hp 0, dead, EnemyBV"},
      {Dead, "ThoiBaoVe", {}, "hp 0, dead, Thit"},
  };
  for (const Case& c : cases) {
    // The level is set up anew for each row, so no damage, tag or flag carries over from the row
    // before.
    const Ref<LinhCam2Kiem> a = prepare(c.state);
    Value argument = c.argument;
    // HitFiDao is sent with a reference to the soldier himself, who exists only after prepare, so
    // the table has to leave that argument empty.
    if (std::string_view(c.message) == "HitFiDao") argument = Ref<Entity>(soldierOf("A"));
    soldierOf("A").send(c.message, argument);
    // A destroyed soldier's Ref is still set until a frame has run, so without this step the rows
    // that expect "removed" could not see it.
    runFrames(1);
    EXPECT_EQ(summary(a), c.expected) << c.message << " on state " << static_cast<int>(c.state);
  }
}

TEST_F(SoldierHitsTest, AStarKillsAtOnceOnACriticalRollWithTheHubsCritOfTheMoment) {
  struct Case {
    int crit, hp;
    std::string expected;
  };
  // With crit -1 a star costs one point, so 2 becomes 1 and 1 becomes death. With 98 a single star
  // kills a man who has all 4.
  for (const Case& c : {Case{-1, 2, "hp 1, Enemy"}, Case{-1, 1, "hp 0, dead, Thit"}, Case{98, 4, "hp 0, dead, Thit"},
                        Case{0, 4, "hp 3, Enemy"}}) {
    const Ref<LinhCam2Kiem> a = prepare(State::Alive);
    a->hp = c.hp;
    // Changed after prepare, which set -1, so a crit value remembered from the start of the level
    // would fail the 98 case.
    hub().crit = c.crit;
    soldierOf("A").send("Hit", Vec2{});
    EXPECT_EQ(summary(a), c.expected) << "crit " << c.crit << ", hp " << c.hp;
    // Leaves just the survivors: the second case starts at 1 hit point and the third dies from 4.
    if (c.hp > 1 && !a->EnemyDead) {
      EXPECT_TRUE(a->working) << "a hit puts him in his walk phase";
    }
  }
}

TEST_F(SoldierHitsTest, AStarKillRollsForAMoneyBagAndABlastKillDoesNot) {
  for (const bool blast : {false, true}) {
    // One hit point lets the star kill as surely as the blast, and the new level keeps a bag from
    // the first pass out of the second.
    prepare(State::Alive, 1);
    hub().tiLeDropFi = 100;
    const std::string bag = hub().tuiTienBeObj->name();
    if (blast)
      kit::blast(soldierOf("A").position().xy(), 1);
    else
      soldierOf("A").send("Hit", Vec2{});
    runSeconds(0.5);
    EXPECT_EQ(static_cast<bool>(findByName(bag)), !blast) << (blast ? "blast" : "star");
  }
}

TEST_F(SoldierHitsTest, SwordContactsWithin035SecondsCostOneLossAndTheKillResetsTheDashOnce) {
  // Six hit points are two sword losses of three. The contacts come at 0, 0.1, 0.3 and 0.4
  // seconds: the first leaves 3, the next two fall inside the 0.35 seconds and cost nothing, and
  // the fourth kills.
  const Ref<LinhCam2Kiem> a = prepare(State::Alive, 6);
  const int dashesBefore = hero().dashOk;
  soldierOf("A").send("DashOver");
  runSeconds(0.1);
  soldierOf("A").send("DashOver");
  runSeconds(0.2);
  soldierOf("A").send("DashOver");
  EXPECT_EQ(a->hp, 3);
  runSeconds(0.1);
  soldierOf("A").send("DashOver");
  EXPECT_TRUE(a->EnemyDead);
  // A contact with the corpse must not reward the hero again, so the dash count below rises by one
  // in total.
  soldierOf("A").send("DashOver");
  EXPECT_EQ(hero().dashOk, dashesBefore + 1);
  EXPECT_FALSE(a->head->active()) << "beheaded";
  EXPECT_EQ(a->object().tag(), "Thit");
}

TEST_F(SoldierHitsTest, BlastsGibACorpseSpareAShieldedSoldierAndKillOnlyOnce) {
  {
    const Ref<LinhCam2Kiem> a = prepare(State::Dead);
    ASSERT_TRUE(a);
    kit::blast(soldierOf("A").position().xy(), 1);
    EXPECT_TRUE(board().ThitParticle->isPlaying()) << "gore";
    runFrames(1);
    EXPECT_FALSE(a) << "a corpse goes at once";
  }
  {
    const Ref<LinhCam2Kiem> a = prepare(State::Shielded);
    kit::blast(soldierOf("A").position().xy(), 1);
    runFrames(1);
    EXPECT_EQ(summary(a), "hp 4, EnemyBV");
  }
  {
    const Ref<LinhCam2Kiem> a = prepare(State::Alive);
    // The audio source may not exist before his first cry, which counts as zero times played.
    const int shouted = a->audioS ? a->audioS->timesPlayed : 0;
    kit::blast(soldierOf("A").position().xy(), 1);
    // Sent with no frame between, so the second blast meets a soldier who is already dying but not
    // yet removed. It must not make him cry again.
    kit::blast(soldierOf("A").position().xy(), 1);
    EXPECT_TRUE(a->ChetNo);
    ASSERT_TRUE(a->audioS);
    EXPECT_EQ(a->audioS->timesPlayed, shouted + 1) << "one blast cry";
    EXPECT_THAT(a->audioS->clip.name(), testing::HasSubstr("blast_death"));
    runFrames(1);
    EXPECT_FALSE(a);
  }
}

TEST_F(SoldierHitsTest, ABombCarrierKilledByAStarBlowsUpATenthOfASecondLater) {
  start(statue("A", 0, R"("hp": 1, "noBom": true, "watchDistance": 0)") + "," +
            statue("B", 2.5f, R"("watchDistance": 0)", {.outL = -10, .inL = -4, .inR = 2, .outR = 6}),
        -2.5f);
  hub().crit = -1;
  MessageSpy& heroSpy = hero().object().add<MessageSpy>();
  const Ref<LinhCam2Kiem> a = linh("A"), b = linh("B");
  soldierOf("A").send("Hit", Vec2{});
  ASSERT_TRUE(a->EnemyDead);
  // The two waits bracket the fuse: nothing has happened at 0.08 seconds, and by 0.12 the blast
  // has gone off.
  runSeconds(0.08);
  EXPECT_EQ(heroSpy.exp, 0);
  EXPECT_TRUE(b);
  runSeconds(0.04);
  EXPECT_GE(heroSpy.exp, 1) << "the hero is within 3";
  EXPECT_FALSE(a) << "his own blast gibs his corpse";
  EXPECT_FALSE(b) << "his neighbour dies in the blast";
  EXPECT_TRUE(board().BoomNoParticle->isPlaying());
}

TEST_F(SoldierHitsTest, ThePierceHandsTheStarOnAndLeavesTheShapesAsTheyWere) {
  struct Case {
    const char* what;
    State state;
    float rate, spyX;
    int handedOn;
  };
  // The hero stands at x -5, so the spy at 4 is 9 away from him and the one at 16 is 21 away. The
  // corpse case shows that a dead soldier passes the star on as well.
  for (const Case& c : {Case{"alive", State::Alive, 100, 4, 1}, Case{"a corpse", State::Dead, 100, 4, 1},
                        Case{"no luck", State::Alive, 0, 4, 0}, Case{"too far from the hero", State::Alive, 100, 16, 0}}) {
    prepare(c.state);
    Object& spy = createObject("Behind");
    spy.setTag("Enemy");
    spy.setLayer(10);
    spy.setPosition({c.spyX, 1, 0});
    spy.add<BoxShape>();
    MessageSpy& counted = spy.add<MessageSpy>();
    // Layer 10 is the spy's own layer, set above; the pierce has to find the spy through this
    // mask.
    hero().fiDaoLayer = Layers::of({10});
    hero().XuyenRate = c.rate;
    runFrames(1);

    const Ref<BoxShape> box = soldierOf("A").get<BoxShape>();
    const Ref<CircleShape> circle = soldierOf("A").get<CircleShape>();
    // Remembered before the message because the right answer differs: a living soldier's box is on
    // and a corpse's is off. Simply switching the box on afterwards would fail for the corpse.
    const bool boxWasOn = box->enabled();
    soldierOf("A").send("DuaDauRaDay");
    EXPECT_EQ(counted.duaDauRaDay2, c.handedOn) << c.what;
    EXPECT_EQ(box->enabled(), boxWasOn) << c.what;
    EXPECT_EQ(boxWasOn, c.state != State::Dead) << c.what;
    EXPECT_TRUE(circle->enabled()) << c.what;
  }
}

TEST_F(SoldierHitsTest, TheShieldBounceFlingsOnlyAShieldBearerAwayFromTheRearLimitAndKeepsHimInside) {
  struct Case {
    const char* what;
    const char* kind;
    Territory land;
    bool flung, pushed;
  };
  // He faces left, so the fling carries him right, toward outR. With outR 4 he may go as far as
  // 3.5; with outR 2.5 he is marked as flung but stays within 0.5 of his post.
  for (const Case& c : {Case{"shield bearer", "CoKhien", {.inL = -3, .inR = 1, .outR = 4}, true, true},
                        Case{"near the limit behind him", "CoKhien", {.inL = -3, .inR = 1, .outR = 2.5f}, true, false},
                        Case{"no shield", "KhongKhien", {}, false, false}}) {
    start(statue("A", 0, joinText(R"("watchDistance": 0, "BatForce": 600, "loaiLinh": ")", c.kind, '"'), c.land),
          -5);
    LinhCam2Kiem& a = linh("A");
    ASSERT_FALSE(kit::facesRight(*a.MySpriteOBJ));
    soldierOf("A").send("BatRa");
    EXPECT_EQ(a.vanging, c.flung) << c.what;
    float farthest = 0;
    for (int step = 0; step < 30; ++step) {
      runFrames(1);
      // The peak is kept from every step, since the position after the last one could hide an
      // earlier overshoot.
      farthest = std::max(farthest, xOf("A"));
    }
    EXPECT_EQ(farthest > 0.5f, c.pushed) << c.what;
    // Each step puts him back 0.5 inside; the world step after it may carry him one step's travel on.
    const float oneStep = 600 * kStepTime * kStepTime;
    EXPECT_LE(farthest, c.land.outR - 0.5f + oneStep) << c.what;
    if (c.pushed) {
      // For outR 4 this asks for more than 3.49, so a weak push that stops well short of the
      // margin fails too.
      EXPECT_GT(farthest, c.land.outR - 0.5f - 0.01f) << c.what << ": the push reached the margin";
    }
    runSeconds(0.3);
    EXPECT_FALSE(a.vanging) << c.what;
    EXPECT_LE(xOf("A"), c.land.outR - 0.5f + oneStep) << c.what;
  }
}

TEST_F(SoldierHitsTest, TheWitchsAuraComesWithHerShieldAndGoesTwoSecondsAfterIt) {
  const Ref<LinhCam2Kiem> a = prepare(State::Alive);
  soldierOf("A").send("BaoVeAnh");
  ASSERT_TRUE(a->parTG);
  EXPECT_EQ(a->parTG->parent(), &soldierOf("A"));
  EXPECT_TRUE(a->bvPar->isPlaying());
  // A reference of its own to the aura, so that its end is seen whatever becomes of the soldier's
  // field.
  const Ref<Object> aura = a->parTG;
  soldierOf("A").send("ThoiBaoVe");
  EXPECT_FALSE(a->BVed);
  runSeconds(1.9);
  EXPECT_TRUE(aura);
  runSeconds(0.2);
  EXPECT_FALSE(aura);
}

}  // namespace
}  // namespace game
