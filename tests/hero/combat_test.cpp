// The attack button: what it chooses, the slash with its combo and lunge, the shield bounce, and the
// critical throw.
#include <set>

#include "core/audio_player.h"
#include "tests/hero/combat_fixture.h"

namespace game {
namespace {

// Puts the hero at x 0 in front of dummies that count the messages they receive, starts an attack
// by key or by direct call, and reads the outcome from his flags and from those counts. press
// already runs one frame, and a slash goes on over many more, so tests step or wait before they
// look at what it did. arena reopens the level and turns critical throws off, so anything special
// to a test is set after it.
class HeroCombatTest : public CombatTest {
 protected:
  // An enemy whose near side is 1.2 ahead of the hero: within slash reach.
  static std::string enemyInReach(const std::string& tag = "Enemy") { return dummy("Near", 1.7f, tag); }
  // Stands between the hero at 0 and the dummy at 1.7. It is 0.3 wide around x 1, so its near face
  // is at 0.85, and it reaches from the floor up to 2.4.
  static std::string ironShield() {
    return R"({"name": "Shield", "tag": "KhienSat", "layer": 9, "position": [1, 1.2],
               "components": {"BoxShape": {"size": [0.3, 2.4]}}})";
  }
  bool thrown() { return !hero().canFi; }
};

TEST_F(HeroCombatTest, TheAttackButtonActsOnTheTargetOrSlashesOrThrows) {
  const struct {
    const char* what;
    std::function<void(ZekriMovementScript&, MainEventsLog&)> setUp;
    bool inReach, slashes, throws;
  } cases[] = {
      {"nothing in reach", {}, false, false, true},
      {"an enemy in reach", {}, true, true, false},
      {"the slash cooling down", [](auto& zekri, auto&) { zekri.timeToChem = now() + 1; }, true, false, true},
      {"clinging to a wall", [](auto& zekri, auto&) { zekri.WallTouch = true; }, true, false, true},
      {"flying in wind", [](auto& zekri, auto&) { zekri.Flying = true; }, true, false, true},
      {"swimming", [](auto& zekri, auto&) { zekri.Swimming = true; }, true, false, false},
      {"hurt",
       [](auto& zekri, auto&) {
         zekri.isHurt = true;
         // The end of the hurt state lies 5 s ahead, so it cannot run out before the button is
         // pressed.
         zekri.hurtTime = now() + 5;
       },
       true, false, false},
      {"the throw cooling down", [](auto& zekri, auto&) { zekri.canFi = false; }, false, false, false},
      {"an action target",
       [this](auto&, auto& hub) {
         hub.acting = true;
         // Looked up when the case runs, because arena builds a new Near each time.
         hub.targetActive = &object("Near");
       },
       true, false, false},
      {"an action target while dashing",
       [this](auto& zekri, auto& hub) {
         hub.acting = zekri.dashing = true;
         hub.targetActive = &object("Near");
       },
       true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a target in reach, the same dummy stands in the same place under a tag the slash
    // does not look for, so only the tag differs.
    arena(enemyInReach(c.inReach ? "Enemy" : "Su"));
    if (c.setUp) c.setUp(hero(), hub());
    // One case starts with the throw already cooling down; without this, its false canFi would be
    // taken for a throw.
    const bool couldThrow = hero().canFi;
    hero().Button_Attack_Press();
    EXPECT_EQ(hero().chemming, c.slashes);
    EXPECT_EQ(couldThrow && !hero().canFi, c.throws);
    EXPECT_EQ(star("Right0").switchedOn(), c.throws);
  }
}

TEST_F(HeroCombatTest, SlashesWithinASecondMakeACombo) {
  arena(enemyInReach());
  hero().chemForce = 0;  // He stays in reach.
  std::vector<int> combo;
  for (int slash = 0; slash < 4; ++slash) {
    press(Key::S);
    ASSERT_TRUE(hero().chemming);
    runFrames(1);
    EXPECT_EQ(hero().AnimatorController->stateName(), joinText("Slash", hero().att));
    combo.push_back(hero().att);
    // Keeps the slashes well under a second apart, so each continues the combo.
    runSeconds(0.4);
  }
  // The first slash may be any of the three, so only neighbors are compared: 2, 0, 1, 2 passes,
  // for example.
  for (int slash = 1; slash < 4; ++slash) EXPECT_EQ(combo[slash], (combo[slash - 1] + 1) % 3) << slash;

  // After a pause the combo starts anywhere.
  std::set<int> starts;
  // Each pause of 1.1 s breaks the combo, and twelve new starts between them must show all three
  // slashes.
  for (int slash = 0; slash < 12; ++slash) {
    runSeconds(1.1);
    press(Key::S);
    ASSERT_TRUE(hero().chemming);
    starts.insert(hero().att);
  }
  EXPECT_EQ(starts.size(), 3u);
}

TEST_F(HeroCombatTest, HeLungesAtEnemiesButNotAtBouldersAndHooksNorWhileSeated) {
  const struct {
    const char* tag;
    bool seated, lunges;
  } cases[] = {
      {"Enemy", false, true}, {"LinhXuong", false, true},   {"MocDay", false, true},
      {"Enemy", true, false}, {"DaCanDuong", false, false}, {"MocBay", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << (c.seated ? ", seated" : ""));
    arena(enemyInReach(c.tag));
    // Set after arena, which has just stood him up on a fresh level.
    hero().Sitting = c.seated;
    press(Key::S);
    ASSERT_TRUE(hero().chemming);
    runFrames(1);
    EXPECT_EQ(hero().chemVangRa, c.lunges);
    if (c.lunges)
      EXPECT_GT(heroBody().velocity().x, 2);
    else
      EXPECT_NEAR(heroBody().velocity().x, 0, 0.01);
    EXPECT_EQ(hero().isHaveMocBay, c.tag == std::string("MocBay"));

    // A flying hook is struck once, a tenth of a second into the slash.
    EXPECT_EQ(got("Near", "Chem1Hit"), 0);
    runSeconds(0.1);
    EXPECT_EQ(got("Near", "Chem1Hit"), c.tag == std::string("MocBay") ? 1 : 0);
    runSeconds(0.4);
    EXPECT_EQ(got("Near", "Chem1Hit"), c.tag == std::string("MocBay") ? 1 : 0);
  }
}

TEST_F(HeroCombatTest, TheSwordHitsWhatItSeesInEveryStepOfTheSlash) {
  for (const bool shielded : {false, true}) {
    SCOPED_TRACE(shielded ? "behind an iron shield" : "in the open");
    arena(enemyInReach() + (shielded ? "," + ironShield() : ""));
    press(Key::S);
    ASSERT_TRUE(runUntil([&] { return !hero().chemming; }, 1));
    // A step lasts 0.02 s, so 0.3 s gives 15 hits. Behind the shield the sword never sees the
    // dummy, which gets the single bounce message instead.
    EXPECT_EQ(got("Near", "DashOver"), shielded ? 0 : 15);  // 0.3 s of steps.
    EXPECT_EQ(got("Near", "BatRa"), shielded ? 1 : 0);
  }
}

TEST_F(HeroCombatTest, AnIronShieldBouncesHimOnceASlash) {
  arena(enemyInReach() + "," + ironShield());
  // Counted before the slash, so the check below does not rely on the emitter starting from zero.
  const int sparks = timesPlayed(board().TiaLua);
  press(Key::S);
  ASSERT_TRUE(runUntil([&] { return hero().batRaed; }, 0.3));
  EXPECT_TRUE(hero().Checking);
  EXPECT_TRUE(hero().Btn_Right_bool);
  EXPECT_EQ(timesPlayed(board().TiaLua), sparks + 1);
  // The sparks appear on the shield's near face: 1 minus half of 0.3.
  EXPECT_NEAR(board().TiaLua->object().position().x, 0.85, 0.01);
  runFrames(1);
  EXPECT_LT(heroBody().velocity().x, -4);
  EXPECT_EQ(hero().AnimatorController->stateName(), "Block");

  // A second check within the same slash must not bounce him again, so the dummy's count stays at
  // 1.
  hero().CheckShield();
  EXPECT_EQ(got("Near", "BatRa"), 1);
  // tgbthuong is how long the bounce locks him; the small extra lets the lock end before it is
  // checked.
  runSeconds(hero().tgbthuong + 0.04);
  EXPECT_FALSE(hero().Checking);
  EXPECT_FALSE(hero().Btn_Right_bool) << "the arrows really held take over";

  // The next slash bounces again.
  standHero({0, 0});
  press(Key::S);
  ASSERT_TRUE(runUntil([&] { return hero().batRaed; }, 0.3));
  EXPECT_EQ(got("Near", "BatRa"), 2);
}

TEST_F(HeroCombatTest, AtTheTopAttackLevelTheBounceIsSofterAndDoesNotLockHim) {
  // Indexed by softened: 0 holds the ordinary push and 1 the softer one.
  float push[2] = {};
  for (const bool softened : {false, true}) {
    arena(enemyInReach() + "," + ironShield());
    hub().a10MienBatRa = softened;
    press(Key::S);
    ASSERT_TRUE(runUntil([&] { return hero().batRaed; }, 0.3));
    EXPECT_EQ(hero().Checking, !softened);
    EXPECT_EQ(hero().Btn_Right_bool, !softened);
    // The block may still be waiting as a fired trigger or may already be the current state, so
    // either counts.
    EXPECT_EQ(
        hero().AnimatorController->isFired("Block") || hero().AnimatorController->stateName() == "Block",
        !softened);
    EXPECT_EQ(got("Near", "BatRa"), 1);
    runFrames(1);
    push[softened] = heroBody().velocity().x;
  }
  EXPECT_LT(push[1], 0);
  // The softer push is negative, so a positive ratio means both go backwards: -5 against -2 would
  // pass.
  EXPECT_NEAR(push[0] / push[1], 2.5, 0.01);
}

// The slash outlasts its own 0.05 s: it is still on after the first wait and ends around the
// tenth-of-a-second mark, within the second.
TEST_F(HeroCombatTest, ASlashShorterThanATenthOfASecondEndsAtOnce) {
  arena(enemyInReach());
  hero().chemTime = 0.05f;
  press(Key::S);
  runSeconds(0.06);
  EXPECT_TRUE(hero().chemming);
  runSeconds(0.06);
  EXPECT_FALSE(hero().chemming);
}

TEST_F(HeroCombatTest, ACriticalThrowAimsTheGoldenStarBeforeItFlies) {
  // The target stands to his right and faces right, so its back is turned to him.
  arena(dummy("Target", 6, "Enemy", R"("answersCritical": true, "facesRight": true)"));
  // Replaces the 0 set by arena, so the throw is sure to be critical.
  hero().fidaoRate = 100;
  press(Key::S);
  EXPECT_EQ(got("Target", "DuaDauRaDay"), 1);
  EXPECT_TRUE(hero().fidaoOK);
  EXPECT_TRUE(hero().FiGR->object().switchedOn());
  EXPECT_EQ(hero().FiGR->target.get(), &object("Target/Head")) << "from behind, at the head";
  EXPECT_EQ(hero().AudioSource_FiDao->timesPlayed, 1);
  EXPECT_NEAR(hero().fiDaoTime - now(), hero().fiDaoCoolDown, 0.03);
  // The hit is counted once the golden star has finished its flight, not at the press.
  ASSERT_TRUE(runUntil([&] { return !hero().FiGR->object().active(); }, 1));
  EXPECT_EQ(got("Target", "DashOver"), 1);

  // Until the critical cooldown ends, throws are ordinary.
  ASSERT_TRUE(runUntil([&] { return hero().canFi; }, 1));
  press(Key::S);
  EXPECT_FALSE(hero().fidaoOK);
  EXPECT_EQ(got("Target", "DuaDauRaDay"), 1);
  EXPECT_TRUE(star("Right0").switchedOn());
}

TEST_F(HeroCombatTest, FaceToFaceTheGoldenStarNeverStrikesTheSameWayTwice) {
  arena(dummy("Target", 6));
  Ref<Object> enemy = object("Target"), head = object("Target/Head"), body = object("Target/Body");
  FiTieuGolden& golden = *hero().FiGR;
  std::set<int> styles;
  for (int round = 0; round < 30; ++round) {
    const int before = hero().preKstile;
    // True in rounds 3, 10, 17 and 24, which mixes throws from behind into the face-to-face ones.
    const bool fromBehind = round % 7 == 3;
    hero().DauBonEmDay(enemy, head, body, fromBehind);
    styles.insert(hero().kstyle);
    if (fromBehind)
      EXPECT_EQ(hero().kstyle, 1);
    else
      EXPECT_NE(hero().kstyle, before) << round;
    // Throws from behind enter the history too, so the face-to-face round after one cannot pick
    // style 1.
    EXPECT_EQ(hero().preKstile, hero().kstyle);
    EXPECT_EQ(golden.killStyle, hero().kstyle);
    // Style 2 aims at the body and the other two at the head.
    EXPECT_EQ(golden.target, hero().kstyle == 2 ? body : head);
    EXPECT_EQ(golden.targetEnemyObj, enemy);
  }
  EXPECT_EQ(styles.size(), 3u);

  // Big enemies always take it in the body, and the history stays as it was.
  const int before = hero().preKstile;
  // Facing left, he uses the other golden star, FiGL.
  hero().TurnLeft();
  hero().DauBonEmDay2(enemy, head, body, false);
  EXPECT_EQ(hero().FiGL->killStyle, 2);
  EXPECT_EQ(hero().FiGL->target, body);
  EXPECT_EQ(hero().preKstile, before);
}

TEST_F(HeroCombatTest, ADummyCountsWhatReachesItAndShowsTheLatest) {
  arena(dummy("Target", 6));
  Object& target = object("Target");
  for (const char* message : {"Hit", "HitFiDao", "Hit", "Hit", "BatRa", "DashOver"}) target.send(message);
  const CombatDummy& counts = component<CombatDummy>("Target");
  EXPECT_EQ(counts.received,
            (std::map<std::string, int>{{"Hit", 3}, {"HitFiDao", 1}, {"BatRa", 1}, {"DashOver", 1}}));
  // The label keeps the three messages that arrived most recently. HitFiDao came before the last
  // Hit, so it drops off although it is still counted.
  EXPECT_EQ(counts.label->text, "Enemy\nHit x3\nBatRa x1\nDashOver x1");
}

TEST_F(HeroCombatTest, TheCombatSceneShowsTheShieldAndThePierce) {
  open("combat");
  ASSERT_TRUE(runUntil([&] { return hub().played; }, 3)) << "the level never faded in";
  runSeconds(0.1);
  // This scene is opened without arena, so critical throws have to be turned off here.
  hero().fidaoRate = 0;

  standHero({40.2f, 0});
  press(Key::S);
  ASSERT_TRUE(runUntil([&] { return hero().batRaed; }, 0.3));
  runSeconds(0.3);
  EXPECT_EQ(got("BehindTheShield", "BatRa"), 1);
  EXPECT_EQ(got("BehindTheShield", "DashOver"), 0);

  component<CombatShowcase>("Showcase").TogglePierce();
  EXPECT_THAT(component<UiLabel>("Showcase/Caption").text, testing::HasSubstr("pierce: on"));
  standHero({104, 0});
  press(Key::S);
  runSeconds(0.5);
  // With piercing on, one press reaches both dummies in line, and Runner1 stays untouched.
  EXPECT_EQ(got("First", "Hit"), 1);
  EXPECT_EQ(got("Second", "Hit"), 1);
  EXPECT_EQ(got("Runner1", "Hit"), 0);
}

}  // namespace
}  // namespace game
