// The samurai: hidden until called, the shielded entrance, the order of his styles, the kick, his damage,
// the shield raise, his death and reward; and the two summoners.
#include "core/health_bar.h"
#include "tests/enemies/witch_test.h"

namespace game {
namespace {

// Most tests here take a samurai who stays where he is and drive him by messages or by setting his
// fields. Those about his entrance, kick or shield raise start their own scene.
class SamuraiTest : public WitchTest {
 protected:
  // A samurai at 0 that neither walks nor chases, called at once, with his entrance behind him.
  Samurai& called(const std::string& fields = "", float heroX = -12) {
    // The extra fields are joined with a comma only when there are some, which keeps the overrides
    // valid JSON.
    start(samurai("R", 0, R"("speed": 0, "speedFollow": 0, "watchDistance": 0)" + (fields.empty() ? "" : ", " + fields)),
          heroX);
    hub().crit = 98;  // He has no critical roll: this must change nothing.
    // The tests send blows as soon as this returns and expect them to count, so his entrance
    // shield must be over by then. Calls that pass false get him at the start of the entrance,
    // still shielded.
    summon("R");
    return samuraiNamed("R");
  }
  // How many copies of the reward lie in the level.
  int stars() {
    // The rewards are found through their bodies, by object name. The tests compare this with a
    // count taken before the death.
    int count = 0;
    for (const Ref<Body>& body : findAllByType<Body>())
      if (body->object().name() == "SamuraiStar") ++count;
    return count;
  }
};

TEST_F(SamuraiTest, HeWaitsHiddenAndEntersShieldedStandingEachTimeHeIsSwitchedOn) {
  start(samurai("R", 0), -8);
  Samurai& s = samuraiNamed("R");
  EXPECT_FALSE(samuraiOf("R").active()) << "his start hides him";
  EXPECT_TRUE(s.matCheo && !s.matCheo->switchedOn()) << "and goes on to make the confusion icon";
  samuraiOf("R").send("Hit", Vec2{});
  EXPECT_EQ(s.hp, 14) << "a hidden samurai hears nothing";

  summon("R", false);
  const float x = samuraiOf("R").position().x;
  EXPECT_TRUE(s.showing && s.BVed);
  EXPECT_EQ(samuraiOf("R").tag(), "EnemyBV");
  // The first two waits add up to 2.65 s, just short of the 1.3 + 1.5 = 2.8 s of shield. The last
  // 0.2 s brings it to 2.85 s, when the tag must have changed back.
  runSeconds(1.25);
  EXPECT_EQ(samuraiOf("R").position().x, x) << "he stands through the entrance";
  EXPECT_FALSE(s.attacking);
  runSeconds(1.4);
  EXPECT_EQ(samuraiOf("R").tag(), "EnemyBV") << "1.3 s and 1.5 s more";
  runSeconds(0.2);
  EXPECT_EQ(samuraiOf("R").tag(), "Enemy");

  // Hidden and called again: a new entrance and a new shield that ends on time.
  samuraiOf("R").setActive(false);
  summon("R", false);
  EXPECT_EQ(samuraiOf("R").tag(), "EnemyBV");
  // 3 s is past the 2.8 s of a full entrance shield, counted from the second call.
  runSeconds(3);
  EXPECT_EQ(samuraiOf("R").tag(), "Enemy");
}

TEST_F(SamuraiTest, AHeroInSlashReachRightAfterTheEntranceMeetsAKickFirstThenASlash) {
  start(samurai("R", 0, R"("speed": 0)"), -1.6f);
  Samurai& s = samuraiNamed("R");
  hero().tgbv = 1e6f;  // Shielded, so that the blows do not end the test.
  summon("R", false);
  std::vector<int> styles;
  bool wasAttacking = false;
  runUntil([&] {
    // A style is noted only in the step where attacking turns true, so an attack counts once
    // however many steps it lasts.
    if (s.attacking && !wasAttacking) styles.push_back(s.anim->getInt("AttackStyle"));
    wasAttacking = s.attacking;
    return styles.size() == 2;
  });
  // This also catches a wait that ended without two attacks, before the elements are read.
  ASSERT_EQ(styles.size(), 2u);
  EXPECT_EQ(styles[0], 1) << "the first attack is a kick";
  EXPECT_EQ(styles[1], 0) << "a slash follows";
}

TEST_F(SamuraiTest, TheKickStopsHalfAUnitShortOfTheLimitItFacesAndKnocksDownOncePerSecond) {
  // The right outer limit is at 5, so a kick to the right has to end at exactly 4.5.
  start(samurai("R", 0, R"("speed": 0, "speedFollow": 0, "kickFameOrigin": 150, "KickSpeed": 6, "summoner": "../OutR")",
                Territory{-10, -3, 2, 5}),
        4);
  Samurai& s = samuraiNamed("R");
  summon("R", false);
  ASSERT_TRUE(runUntil([&] { return s.kicking; }, 4));
  EXPECT_EQ(s.dir, (Vec2{1, 0}));
  ASSERT_TRUE(runUntil([&] { return !s.attacking; }, 4));
  EXPECT_EQ(samuraiOf("R").position().x, 4.5f);

  // Many steps of kicking past the knock-down: the hero is knocked down at most once a second.
  s.attacking = s.kicking = true;
  s.kickFame = 0;
  standHero({4.2f, 0});
  s.timeToKickPlayer = 0;
  int knocks = 0;
  for (int i = 0; i < 75; ++i) {
    const float before = s.timeToKickPlayer;
    runFrames(1);
    if (s.timeToKickPlayer != before) ++knocks;
    // The flags are raised again and the hero is put back at 4.2 after each step, so that neither
    // the end of the kick nor the knock-down breaks the contact. A change in timeToKickPlayer is
    // what marks a knock-down.
    s.attacking = s.kicking = true;
    hero().object().setPosition({4.2f, hero().object().position().y, 0});
  }
  // 75 steps of 0.02 s make 1.5 s, which has room for a knock-down at the start and one about a
  // second later, but not for a third.
  EXPECT_EQ(knocks, 2) << "1.5 s of contact";
}

// The style after each attack, from the style that ended, his hit points and the shield he has raised.
TEST_F(SamuraiTest, EachAttacksEndPicksTheNextStyle) {
  struct Case {
    int style, hp;
    bool raised, kickTurnDue;
    int next;
  };
  // Style 0 is the slash, 1 the kick and 2 the shield raise. At 10 hit points with no shield
  // raised yet, the raise follows both a kick and a slash, even when a kick is due. Otherwise a
  // slash leads to a kick if one is due and to another slash if not, and a kick or a raise leads
  // to a slash.
  const Case cases[] = {
      {1, 14, false, false, 0}, {1, 10, false, false, 2}, {1, 10, true, false, 0}, {2, 10, true, false, 0},
      {0, 14, false, true, 1},  {0, 14, false, false, 0}, {0, 10, false, true, 2}, {0, 10, false, false, 2},
      {0, 9, true, true, 1},
  };
  Samurai& s = called();
  for (const Case& c : cases) {
    // All cases share one samurai, so each sets every field that its outcome depends on.
    s.hp = c.hp;
    s.daLenKhien = c.raised;
    // A time far in the past makes the kick due, while the present time means it has only just
    // been used.
    s.kickCoolDownTime = c.kickTurnDue ? -100 : now();
    s.attacking = true;
    s.run(s.AttackCoolDown(0.1f, c.style));
    runSeconds(0.4);
    EXPECT_EQ(s.attackStyle, c.next) << "after style " << c.style << " at hp " << c.hp;
    EXPECT_FALSE(s.attacking);
    // The cool-down ends 0.1 s into the 0.4 s run, so 0.3 s of a 3 s window are gone: 3 - 0.3 =
    // 2.7. The tolerance is a little more than one step of 0.02 s.
    EXPECT_NEAR(s.timeToS2, now() + 2.7f, 0.03f) << "a new slash window when the style's time is over";
    s.attackStyle = 0;
  }
}

TEST_F(SamuraiTest, HisShieldRaiseKnocksDownAHeroWithinEightUnitsAndComesOncePerLife) {
  // He starts with 10 hit points, few enough for the shield raise, and the hero is 6 away, inside
  // the 8 it reaches.
  start(samurai("R", 0, R"("hp": 10)", Territory{-30, -3, 3, 30}), -6);
  Samurai& s = samuraiNamed("R");
  hero().tgbv = 1e6f;  // Shielded, so that the blows do not end the test.
  summon("R", false);
  ASSERT_TRUE(runUntil([&] { return s.daLenKhien; }, 12));
  EXPECT_TRUE(s.BVed);
  EXPECT_EQ(samuraiOf("R").tag(), "EnemyBV");
  EXPECT_FALSE(s.tg1lan);
  // The knock-down is looked for one step after daLenKhien is seen to be set.
  runFrames(1);
  EXPECT_TRUE(hero().ngaNgua) << "the hero stood within 8";
  int shieldStyles = 0;
  // This starts as true so that the shield raise still under way is not counted as a new attack of
  // style 2.
  bool wasAttacking = true;
  for (int i = 0; i < 12 * 50; ++i) {
    runFrames(1);
    if (s.attacking && !wasAttacking && s.anim->getInt("AttackStyle") == 2) ++shieldStyles;
    wasAttacking = s.attacking;
  }
  EXPECT_EQ(shieldStyles, 0) << "after the shield, only the slash and the kick";
  EXPECT_FALSE(s.BVed) << "his shield has ended";
}

TEST_F(SamuraiTest, StarsTakeOneWithoutCriticalsAndEachTurnsHim) {
  Samurai& s = called(R"("hp": 2)");
  // He is turned away from the hero first. Otherwise he might already face left and the check of
  // the turn would prove nothing.
  s.target = s.boderInR;
  samuraiOf("R").send("Hit", Vec2{});
  EXPECT_EQ(s.hp, 1);
  EXPECT_EQ(s.target, s.boderInL) << "he turns to the hero, who is on his left";
  samuraiOf("R").send("Hit", Vec2{});
  // The third star hits a corpse: 2 hit points go to 1 and then 0, and must stay there rather than
  // fall to -1.
  samuraiOf("R").send("Hit", Vec2{});
  EXPECT_TRUE(s.EnemyDead);
  EXPECT_EQ(s.hp, 0);
  EXPECT_EQ(samuraiOf("R").tag(), "Thit");
}

TEST_F(SamuraiTest, DashBlowsAndTheirSparksOnHisShieldAreOncePer035Seconds) {
  Samurai& s = called(R"("hp": 20)");
  // Each dash blow that counts takes 5. The first leaves 15, the one at 0.34 s is ignored, and the
  // one at 0.38 s leaves 10.
  samuraiOf("R").send("DashOver");
  runSeconds(0.34);
  samuraiOf("R").send("DashOver");
  EXPECT_EQ(s.hp, 15);
  runSeconds(0.04);
  samuraiOf("R").send("DashOver");
  EXPECT_EQ(s.hp, 10);

  // The pause lets the 0.35 s since the last blow run out, so that the first blow on the shield
  // can spark.
  runSeconds(0.4);
  s.BVed = true;
  int sparks = 0;
  for (int i = 0; i < 25; ++i) {
    const float before = s.timeBiChem;
    samuraiOf("R").send("DashOver");
    // A blow that counts writes a new timeBiChem, so a change in it stands for one spark. In 25
    // steps of 0.02 s that happens at the start and once more after 0.35 s, while a third would
    // need over 0.7 s.
    if (s.timeBiChem != before) ++sparks;
    runFrames(1);
  }
  EXPECT_EQ(sparks, 2) << "0.5 s of blows on the shield";
  EXPECT_EQ(s.hp, 10);
  samuraiOf("R").send("HitFiDao", Ref<Entity>(samuraiOf("R")));
  samuraiOf("R").send("Exp", Vec3{});
  EXPECT_EQ(s.hp, 10) << "the golden star and blasts do nothing to the shield";
  EXPECT_FALSE(s.EnemyDead);
}

TEST_F(SamuraiTest, ANormalDeathDropsTheRewardASecondLaterAndABlastDeathDropsNothing) {
  for (const char* killer : {"HitFiDao", "Exp"}) {
    Samurai& s = called(R"("hp": 5)");
    // The Ref turns false once the object is gone, which is how his removal is seen. The plain
    // reference s cannot show that, so it is read only while he is still there.
    const Ref<Object> self = samuraiOf("R");
    const int before = stars();
    // The two messages carry different values: a blast takes a point, the golden star an entity,
    // here the samurai himself.
    self->send(killer, std::string_view(killer) == "Exp" ? Value(Vec3{}) : Value(Ref<Entity>(self)));
    ASSERT_TRUE(s.EnemyDead);
    // The drop at 1 s is bracketed: nothing lies there at 0.96 s, and the reward does at 1.04 s.
    runSeconds(0.96);
    EXPECT_EQ(stars(), before) << killer;
    runSeconds(0.08);
    if (std::string_view(killer) == "Exp") {
      EXPECT_FALSE(self) << "a blast removes him at once";
      EXPECT_EQ(stars(), before) << "and he drops nothing";
    } else {
      ASSERT_TRUE(self) << "the corpse lies there for 5 s";
      EXPECT_EQ(stars(), before + 1);
      EXPECT_FALSE(s.star->switchedOn());
      self->send("Exp", Vec3{});
      runFrames(1);
      EXPECT_FALSE(self) << "a blast on the corpse";
    }
  }
}

TEST_F(SamuraiTest, ACorpseThatExplodesTakesItsOwnBlastBeforeTheDrop) {
  // With noBom set his corpse explodes. It is gone within 0.2 s, well ahead of the drop at 1 s.
  Samurai& s = called(R"("hp": 1, "noBom": true)");
  const Ref<Object> self = samuraiOf("R");
  const int before = stars();
  self->send("Hit", Vec2{});
  ASSERT_TRUE(s.EnemyDead);
  runSeconds(0.2);
  EXPECT_FALSE(self);
  // This takes the clock to 1.2 s, past the moment the reward would have dropped.
  runSeconds(1);
  EXPECT_EQ(stars(), before);
}

TEST_F(SamuraiTest, AMissingHealthBarIsALoadErrorNamingTheObjectAndField) {
  // The health bar reference is overridden with null, and opening the scene must fail rather than
  // leave a samurai without one.
  EXPECT_FALSE(tryOpenObjects(
      R"({"name": "R", "template": "enemies/samurai", "overrides": {"Samurai": {"components": {"Samurai": {"hbar": null}}}}})"));
  EXPECT_THAT(takeErrors(), testing::AllOf(testing::HasSubstr("Samurai"), testing::HasSubstr("\"hbar\"")));
}

// ---- The summoners --------------------------------------------------------------------------------

class SummonTest : public WitchTest {
 protected:
  // A platform at 0 whose samurai waits at 10; the hero at -6 with `gold`.
  void place(int gold, const std::string& price = "k3") {
    // The price goes into the overrides by its name, such as k3, and Linh is the path from the
    // root to the samurai that the platform calls.
    start(R"({"name": "Altar", "template": "enemies/summon_platform", "overrides": {"Platform": {"components":
             {"SummonSamurai": {"Price": ")" +
              price + R"(", "Linh": "/R/Samurai"}}}}},)" + samurai("R", 10),
          -6);
    hub().coin = gold;
  }
  SummonSamurai& platform() { return component<SummonSamurai>("Altar/Platform"); }
  float platformY() { return object("Altar/Platform").position().y; }
  void stepOn() { standHero({0, 1.5f}); }
  void stepOff() { standHero({-6, 0}); }
};

TEST_F(SummonTest, TooLittleGoldRidesDownAndUpAnyNumberOfTimesForNothing) {
  // One coin short of the 3000 that k3 costs.
  place(2999);
  const float top = platformY();
  // The second ride shows that the first left nothing behind that would block or change the next.
  for (int ride = 0; ride < 2; ++ride) {
    stepOn();
    runSeconds(2.5);
    EXPECT_NEAR(platformY(), object("Altar/Low").position().y, 1e-3) << "down to its low point";
    EXPECT_FALSE(platform().finish);
    stepOff();
    runSeconds(2.5);
    EXPECT_NEAR(platformY(), top, 1e-3) << "and back up";
  }
  EXPECT_EQ(hub().coin, 2999);
  EXPECT_FALSE(samuraiOf("R").active());
}

TEST_F(SummonTest, ExactlyThePriceIsTakenAndTheSamuraiComesAFifthOfASecondLater) {
  // Each amount serves three times: as the gold in hand, as the expected priz and as the end of
  // the price sign's name, such as Price3000.
  for (const auto& [price, gold] : {std::pair{"k3", 3000}, {"k5", 5000}, {"k10", 10000}}) {
    place(gold, price);
    EXPECT_EQ(platform().priz, gold);
    EXPECT_TRUE(object(std::string("Altar/Platform/Price") + std::to_string(gold)).active());
    // Both are held from before the call, so that their removal can be checked at the end.
    const Ref<Object> plat = object("Altar/Platform"), son = platform().Son;
    EXPECT_EQ(son->parent(), plat.get()) << "moved under its Father";
    stepOn();
    ASSERT_TRUE(runUntil([&] { return platform().finish; }, 3)) << price;
    EXPECT_LT(platformY(), object("Altar/Border").position().y);
    EXPECT_EQ(hub().coin, 0) << "taken in the step of the gold test";
    EXPECT_FALSE(samuraiOf("R").active());
    runSeconds(0.32);
    EXPECT_TRUE(samuraiOf("R").active());
    EXPECT_TRUE(samuraiNamed("R").showing) << "his entrance";
    stepOff();
    ASSERT_TRUE(runUntil([&] { return platform().end; }, 3)) << "leaving does not stop its descent";
    // With the 0.32 s above, at least 5.42 s have passed since the call, so the platform and its
    // Son must be gone by now.
    runSeconds(5.1);
    EXPECT_FALSE(plat) << "gone 5.3 s after the call";
    EXPECT_FALSE(son);
  }
}

TEST_F(SummonTest, GoldArrivingWhileBelowTheBorderCallsInThatStep) {
  place(0);
  stepOn();
  runSeconds(2.5);
  EXPECT_FALSE(platform().finish);
  // The hero has stood below the border for a while without enough gold, so the gold must be
  // tested in every step there, not only on the way past the border.
  hub().coin = 3000;
  runFrames(1);
  EXPECT_TRUE(platform().finish);
  EXPECT_EQ(hub().coin, 0);
}

TEST_F(SummonTest, TheFreeTriggerCallsItsSamuraiOnTheFirstEntryOnly) {
  start(R"({"name": "Call", "template": "enemies/summon_trigger", "position": [0, 0], "overrides": {"Trigger":
          {"components": {"SummonSamurai2": {"Linh": "/R/Samurai"}}}}},)" +
            samurai("R", 10),
        -6);
  // The trigger is held before the hero enters, because it removes itself on that entry, and with
  // it gone there can be no second call.
  const Ref<Object> trigger = object("Call/Trigger");
  standHero({0, 0});
  EXPECT_TRUE(samuraiOf("R").active());
  EXPECT_TRUE(samuraiNamed("R").getAu) << "his appearance cry";
  EXPECT_FALSE(trigger);
  // The effect belongs to the trigger's parent, so it plays on after the trigger has gone.
  EXPECT_TRUE(object("Call/Summon").get<Emitter>()->isPlaying());
}

}  // namespace
}  // namespace game
