// The hero's zones and special states: the trigger chain, the transformation, wind, water, springs,
// shrines and their talk, kicks and exit gates.
#include "core/effect_controller.h"
#include "core/theme_controller.h"
#include "hero/states_showcase.h"
#include "platform/animation.h"
#include "platform/camera_rig.h"
#include "platform/particles.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Puts the hero into zones and special states and checks his flags, speed and controls on the way
// in and on the way out. The zones are built as JSON by zone(), and moveHero sets him inside or
// outside without a walk; the frames run afterwards let the triggers notice. Much of it is about
// states meeting: water, a shrine or a kick ends the transformation, and wind treats a transformed
// hero differently. Because leaving a zone must undo what entering did, many tests check the same
// values twice.
class StatesTest : public LevelTest {
 protected:
  // A trigger tagged `tag` over `area`, as JSON for `objects`; `components` are added to its own.
  static std::string zone(const std::string& name, const std::string& tag, Rect area,
                          const std::string& components = "") {
    // `area` gives the lower left corner and the size, while the object's position is its centre:
    // {-2, 0, 4, 4} becomes position (0, 2) and size (4, 4). `components` is spliced in after the
    // BoxShape, so it must be the inside of a JSON object, without a leading comma.
    return joinText(R"({"name": ")", name, R"(", "tag": ")", tag, R"(", "layer": 2, "position": [)",
                    area.x + area.width / 2, ',', area.y + area.height / 2,
                    R"(], "components": {"BoxShape": {"size": [)", area.width, ',', area.height,
                    R"(], "trigger": true})", components.empty() ? "" : ", ", components, "}}");
  }

  // Moves him there at once, at rest; the triggers hear it in the next step.
  void moveHero(Vec2 position) {
    hero().object().setPose(position, {});
    heroBody().setVelocity({});
  }

  void press(Key key) {
    tapKey(key);
    runFrames(1);
  }

  bool controlsShown() { return hub().PlayCanvas->active(); }
  static int timesPlayed(const Ref<Emitter>& emitter) { return *emitter->fieldNamed<int>("timesPlayed"); }
};

TEST_F(StatesTest, EachZonePutsHimInItsStateAndLeavingItTakesHimOut) {
  // The flag is a pointer to member, so one loop can check a different state per row. The Other
  // row shows that a tag without a meaning leaves Flying alone.
  const struct {
    const char* tag;
    bool ZekriMovementScript::*flag;
    bool inside, afterLeaving;
  } cases[] = {
      {"Wind", &ZekriMovementScript::Flying, true, false},
      {"Mieu", &ZekriMovementScript::Praying, true, false},
      {"FixC", &ZekriMovementScript::camfixed, true, false},
      // A water trigger only splashes as he leaves: the water zone itself lets him go.
      {"Water", &ZekriMovementScript::Swimming, true, true},
      // Leaving a jump zone takes the leave to jump away only from a swimmer.
      {"JumpAble", &ZekriMovementScript::allowToJump, true, true},
      {"Other", &ZekriMovementScript::Flying, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    playLevel(zone("Zone", c.tag, {-2, 0, 4, 4}));
    placeHero({0, kStandingY});
    runFrames(3);
    EXPECT_EQ(hero().*c.flag, c.inside);
    moveHero({20, kStandingY});
    runFrames(3);
    EXPECT_EQ(hero().*c.flag, c.afterLeaving);
  }
}

TEST_F(StatesTest, AHurtZoneDoesNothingToAHeroWhoIsDying) {
  for (const bool dying : {true, false}) {
    SCOPED_TRACE(dying ? "dying" : "alive");
    playLevel(zone("Zone", "Hurt", {-2, 0, 4, 4}));
    // Starts outside the zone, which spans x -2 to 2, so that isDieing is set before the trigger
    // first meets him.
    standHero({-10, 0});
    hero().isDieing = dying;
    moveHero({0, kStandingY});
    runFrames(3);
    EXPECT_EQ(hero().isHurt, !dying);
  }
}

TEST_F(StatesTest, AShieldedHeroStrikesSparksOffAGuardedTrap) {
  for (const bool shielded : {true, false}) {
    SCOPED_TRACE(shielded ? "shielded" : "transformed");
    playLevel(zone("Zone", "TrapTranhBv", {-2, 0, 4, 4}));
    standHero({-10, 0});
    // tgbv is the time the shield ends, and 10 s ahead outlasts the case. The frame run next lets
    // him take up the state before he meets the trap.
    if (shielded)
      hero().tgbv = now() + 10;
    else
      hero().isTransing = true;
    runFrames(1);
    const int sparks = timesPlayed(EffectController::Instance()->TiaLua);
    moveHero({0, kStandingY});
    runFrames(3);
    EXPECT_EQ(timesPlayed(EffectController::Instance()->TiaLua) - sparks, shielded ? 1 : 0);
  }
}

TEST_F(StatesTest, TheFormComesAndGoesWithItsLayerLooksAndSpeed) {
  playLevel();
  standHero({0, 0});
  ZekriMovementScript& zekri = hero();
  press(Key::W);
  ASSERT_TRUE(zekri.isTransing);
  EXPECT_EQ(zekri.object().layer(), 22);
  EXPECT_TRUE(zekri.Transformer->active());
  EXPECT_FALSE(zekri.zekriroot->active());
  EXPECT_FALSE(zekri.trainLine->active());
  EXPECT_EQ(zekri.PlayerSpeed, zekri.PlayerSpeedTrans);
  EXPECT_FALSE(hub().PlaySkillsCanvas->active());

  // It runs out by itself.
  runSeconds(zekri.timeTrans + 0.1);
  EXPECT_FALSE(zekri.isTransing);
  EXPECT_EQ(zekri.object().layer(), 8);
  EXPECT_FALSE(zekri.Transformer->active());
  EXPECT_TRUE(zekri.zekriroot->active());
  EXPECT_TRUE(zekri.trainLine->active());
  EXPECT_EQ(zekri.PlayerSpeed, zekri.PlayerSpeedtg);
  EXPECT_TRUE(hub().PlaySkillsCanvas->active());
}

TEST_F(StatesTest, TheCoolDownCountsFromTheEndOfTheForm) {
  playLevel();
  standHero({0, 0});
  ZekriMovementScript& zekri = hero();
  press(Key::W);
  ASSERT_TRUE(zekri.isTransing);
  runSeconds(1);
  press(Key::W);
  ASSERT_FALSE(zekri.isTransing);
  const float ended = now();
  // Had the wait begun with the form, timeToTrans would be about 1 s earlier, far outside the 0.03
  // allowed.
  EXPECT_NEAR(zekri.timeToTrans, ended + zekri.TransCoolDown, 0.03);

  // Pressed again before it is over: nothing.
  runSeconds(zekri.TransCoolDown - 0.2);
  press(Key::W);
  EXPECT_FALSE(zekri.isTransing);
  ASSERT_TRUE(runUntil([&] { return now() > zekri.timeToTrans; }, 1));
  press(Key::W);
  EXPECT_TRUE(zekri.isTransing);
}

TEST_F(StatesTest, TheFormIsRefusedInTheStatesThatForbidIt) {
  const struct {
    const char* what;
    bool ZekriMovementScript::*flag;
  } cases[] = {
      {"frozen", &ZekriMovementScript::Freezz},    {"checking", &ZekriMovementScript::Checking},
      {"swimming", &ZekriMovementScript::Swimming}, {"praying", &ZekriMovementScript::Praying},
      {"seated", &ZekriMovementScript::Sitting},    {"hurt", &ZekriMovementScript::isHurt},
      {"on a rope", &ZekriMovementScript::duing},
  };
  playLevel();
  standHero({0, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set and cleared by hand around a direct call, with no frame in which the hero could change
    // the flag himself.
    hero().*c.flag = true;
    hero().Button_Trans_press();
    EXPECT_FALSE(hero().isTransing);
    hero().*c.flag = false;
  }
  // In wind he may.
  hero().Flying = true;
  hero().Button_Trans_press();
  EXPECT_TRUE(hero().isTransing);
}

TEST_F(StatesTest, WithTheShieldPerkEveryFormBringsTwoSecondsOfShield) {
  for (const bool perk : {true, false}) {
    SCOPED_TRACE(perk ? "with the perk" : "without it");
    playLevel();
    standHero({0, 0});
    hub().A6 = perk;
    press(Key::W);
    runFrames(1);
    EXPECT_EQ(hero().BVed, perk);
    runSeconds(2.1);
    EXPECT_FALSE(hero().BVed);
  }
}

TEST_F(StatesTest, TransformingWhileClingingPushesHimOffTheWall) {
  playLevel(block("Wall", {0, 0, 2, 60}));
  // Beside the wall's left face at x 0 and high up, so that Right makes him cling well above the
  // ground.
  placeHero({-1, 50});
  keyDown(Key::Right);
  runSeconds(0.3);
  keyUp(Key::Right);
  runFrames(2);
  ASSERT_TRUE(hero().WallTouch);
  press(Key::W);
  runFrames(1);
  EXPECT_LT(heroBody().velocity().x, -10);
  runFrames(2);
  EXPECT_FALSE(hero().WallTouch);
  runSeconds(0.5);
  EXPECT_FALSE(hero().WallTouch) << "he falls clear of the wall";
}

TEST_F(StatesTest, AFormEndingInWindPushesHimUpAndOpensTheUmbrellaUnlessHeIsFrozen) {
  for (const bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "free");
    playLevel(zone("Wind", "Wind", {-5, 0, 10, 40}));
    standHero({-20, 0});
    // He takes the form before he meets the wind, because entering transformed leaves the umbrella
    // flag off; the end of the form is then what may set it.
    press(Key::W);
    ASSERT_TRUE(hero().isTransing);
    moveHero({0, 10});
    runFrames(2);
    ASSERT_TRUE(hero().Flying);
    EXPECT_FALSE(hero().bungO);  // He came in transformed.

    hero().Freezz = frozen;
    heroBody().setVelocity({});
    // Ends the form inside the wind. The zero velocity set just before makes the next frame's
    // speed the result of that frame's forces.
    hero().bienhinhnguoc();
    EXPECT_EQ(hero().bungO, !frozen);
    EXPECT_EQ(hero().PlayerSpeed, hero().flySpeed);
    runFrames(1);
    // forceUp for one step, against gravity and next to the wind's own lift.
    const float push = hero().forceUp * 0.02f / heroBody().mass();
    // push is the speed one step of forceUp gives him: force × 0.02 s / mass. If it were 10, the
    // free hero would have to exceed 8, while the frozen one, with the wind's lift alone, would
    // have to stay under 5.
    if (frozen)
      EXPECT_LT(heroBody().velocity().y, push / 2);
    else
      EXPECT_GT(heroBody().velocity().y, push * 0.8f);
    runFrames(5);
    EXPECT_EQ(hero().umbrella->stateName(), "Open") << "the wind's lift opens it in any case";
  }
}

TEST_F(StatesTest, WindLiftsHimAndLeavingItClosesTheUmbrella) {
  playLevel(zone("Wind", "Wind", {-5, 0, 10, 40}));
  placeHero({0, 5});
  runFrames(2);
  EXPECT_TRUE(hero().Flying);
  EXPECT_TRUE(hero().bungO);
  EXPECT_EQ(hero().PlayerSpeed, hero().flySpeed);
  runSeconds(0.5);
  EXPECT_GT(heroAt().y, 6) << "in the air, the wind outweighs his weight";
  EXPECT_TRUE(hero().isInWind);
  EXPECT_EQ(hero().umbrella->stateName(), "Open");

  moveHero({20, kStandingY});
  runFrames(5);
  EXPECT_FALSE(hero().Flying);
  EXPECT_FALSE(hero().bungO);
  EXPECT_FALSE(hero().isInWind);
  EXPECT_EQ(hero().PlayerSpeed, hero().PlayerSpeedtg);
  EXPECT_EQ(hero().umbrella->stateName(), "Closed");
}

TEST_F(StatesTest, WindReenteredWithinAThirdOfASecondGivesNoLiftUntilThen) {
  playLevel(zone("Wind", "Wind", {-5, 0, 10, 40}));
  placeHero({0, 10});
  runFrames(2);
  ASSERT_TRUE(hero().isInWind);
  moveHero({20, 10});
  runFrames(2);
  ASSERT_FALSE(hero().isInWind);
  const float left = now();
  moveHero({0, 10});
  runFrames(3);
  EXPECT_TRUE(hero().Flying);
  EXPECT_FALSE(hero().isInWind);
  // At rest, so the sign of his speed after one frame tells whether anything lifts him.
  heroBody().setVelocity({});
  runFrames(1);
  EXPECT_LT(heroBody().velocity().y, 0) << "no lift yet, so he falls";
  ASSERT_TRUE(runUntil([&] { return hero().isInWind; }, 1));
  // Measured from leaving the wind, not from coming back: a quick return waits for the rest of the
  // 0.3 s.
  EXPECT_NEAR(now(), left + 0.3, 0.05);
}

TEST_F(StatesTest, AJumpZoneLetsASwimmerJumpOutOnlyAfterHisFirstSecondInWater) {
  // The edge, x -2 to 2, lies inside the water, x -10 to 10, so he enters both at once and the
  // jump zone must not give its leave yet.
  playLevel(zone("Water", "Water", {-10, 0, 20, 4}) + "," + zone("Edge", "JumpAble", {-2, 0, 4, 4}));
  standHero({-20, 0});
  press(Key::W);
  moveHero({0, kStandingY});
  runFrames(2);
  ASSERT_TRUE(hero().Swimming);
  EXPECT_FALSE(hero().isTransing) << "water ends the form";
  EXPECT_FALSE(hero().canFi);
  EXPECT_EQ(hero().PlayerSpeed, hero().swimSpeed);
  EXPECT_FALSE(hero().allowToJump);
  EXPECT_FALSE(hub().PlayAllSkills->active());
  // 0.9 and 1.1 s enclose the first second; by the second look the skills are back too.
  runSeconds(0.9);
  EXPECT_FALSE(hero().allowToJump);
  runSeconds(0.2);
  EXPECT_TRUE(hero().allowToJump);
  EXPECT_TRUE(hub().PlayAllSkills->active());
  jump();
  runFrames(2);
  EXPECT_GT(heroBody().velocity().y, 5);
}

TEST_F(StatesTest, WaterByContactLetsHimGoWhenTheContactEnds) {
  // A solid block with the Water tag: he stands on it and swims by contact. The end of the contact
  // takes him out by itself, unlike with a water trigger, and has to undo the speed, canFi and the
  // animator's flag.
  playLevel(block("Pool", {-3, 0, 6, 1}, "Water"));
  standHero({0, 1});
  ASSERT_TRUE(hero().Swimming);
  EXPECT_FALSE(hero().canFi);
  moveHero({20, kStandingY});
  runFrames(3);
  EXPECT_FALSE(hero().Swimming);
  EXPECT_TRUE(hero().canFi);
  EXPECT_EQ(hero().PlayerSpeed, hero().PlayerSpeedtg);
  EXPECT_FALSE(hero().AnimatorController->getBool("Swim"));
}

// A shrine warms him as a spring does, and leaving either lets the cold back in; only the spring turns
// the music to its own while he is in it, and back as he leaves.
TEST_F(StatesTest, AWarmSpringOrAShrineStopsTheColdWhileHeStandsInIt) {
  const struct {
    const char* tag;
    bool springMusic;
  } cases[] = {{"HoiAm", true}, {"Mieu", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    playLevel(zone("Warm", c.tag, {-2, 0, 4, 4}) + R"(, {"template": "core/music"})");
    // The cold is switched on by hand, with the meter at freezzTimeTo, before he steps in, so that
    // freezzing going false is the zone's doing.
    hub().freezzLevel = hub().freezzing = true;
    hub().freezzControl = hub().freezzTimeTo;
    ThemeController& music = *ThemeController::Instance();
    standHero({0, 0});
    EXPECT_FALSE(hub().freezzing);
    EXPECT_EQ(music.Giaming, c.springMusic);
    moveHero({20, kStandingY});
    runFrames(3);
    EXPECT_TRUE(hub().freezzing) << "out of it the meter must drain again";
    EXPECT_EQ(music.Tanging, c.springMusic);
    const float meter = hub().freezzControl;
    runSeconds(0.5);
    EXPECT_LT(hub().freezzControl, meter);
  }
}

class ShrineTest : public StatesTest {
 protected:
  static constexpr float kTalkTime = 2;

  // The talk spot, x 3 to 4, lies inside the shrine, x -5 to 5. At x 0 he is in the shrine alone
  // and at 3.5 in both, so a test can let him meet the shrine before the talk. He starts outside
  // both, at -10.
  void openShrine(bool withShrine = true) {
    std::string objects = zone("Talk", "NhucBoDoan", {3, 0, 1, 3});
    if (withShrine)
      objects += "," + zone("Shrine", "Mieu", {-5, 0, 10, 4},
                            joinText(R"("ShrineStandIn": {"TalkTime": )", kTalkTime, "}"));
    playLevel(objects);
    standHero({-10, 0});
  }
};

TEST_F(ShrineTest, HePraysInsideAShrine) {
  openShrine();
  hero().talkStyle = 1;
  press(Key::W);
  moveHero({0, kStandingY});
  runFrames(2);
  EXPECT_TRUE(hero().Praying);
  EXPECT_FALSE(hero().isTransing) << "a shrine ends the form";
  EXPECT_FALSE(hero().canFi);
  EXPECT_EQ(hero().MieuCol, Ref<Object>(object("Shrine")));
  EXPECT_EQ(hero().PlayerSpeed, hero().praySpeed);
  EXPECT_EQ(hero().AnimatorController->getInt("TalkStyle"), 1);
  EXPECT_FALSE(hub().PlayAllSkills->active());
  moveHero({20, kStandingY});
  runFrames(3);
  EXPECT_FALSE(hero().Praying);
  EXPECT_TRUE(hero().canFi);
  EXPECT_EQ(hero().PlayerSpeed, hero().PlayerSpeedtg);
  EXPECT_TRUE(hub().PlayAllSkills->active());
}

TEST_F(ShrineTest, TheTalkRunsOnceAndTheShrineLeavesAfterIt) {
  openShrine();
  EXPECT_EQ(hero().talkTime, kTalkTime) << "the guide tells him how long it talks";
  // The shrine comes first, so that he has met the one that is to talk before he reaches the talk
  // spot.
  moveHero({0, kStandingY});
  runFrames(2);
  ASSERT_TRUE(hero().Praying);
  moveHero({3.5f, kStandingY});
  runFrames(2);
  ShrineStandIn& shrine = component<ShrineStandIn>("Shrine");
  EXPECT_FALSE(controlsShown());
  // Counted from reaching the spot, the talk starts at 1 s, which the looks at 0.9 and 1.1 s
  // enclose. The parting has come by 3.1 s, after the 2 s of kTalkTime, and the controls are back
  // by 4.1 s.
  runSeconds(0.9);
  EXPECT_EQ(shrine.talks, 0);
  runSeconds(0.2);
  EXPECT_EQ(shrine.talks, 1);
  runSeconds(kTalkTime);
  EXPECT_EQ(shrine.partings, 1);
  EXPECT_FALSE(controlsShown());
  runSeconds(1);
  EXPECT_TRUE(controlsShown());
  // The shrine leaves by going far up, which takes its zone off him and ends the prayer though he
  // has not moved.
  EXPECT_GT(object("Shrine").position().y, 2999);
  EXPECT_FALSE(hero().Praying);

  // Back at the talk spot: nothing more.
  moveHero({20, kStandingY});
  runFrames(2);
  moveHero({3.5f, kStandingY});
  runSeconds(kTalkTime + 3);
  EXPECT_EQ(shrine.talks, 1);
  EXPECT_TRUE(controlsShown());
}

TEST_F(ShrineTest, ATalkWithNoShrineMetStillGivesTheControlsBack) {
  openShrine(false);
  moveHero({3.5f, kStandingY});
  runFrames(2);
  EXPECT_FALSE(controlsShown());
  // With no shrine to wait for, the controls are back by 2.2 s, where a full talk still withholds
  // them at 3.1 s.
  runSeconds(2.2);
  EXPECT_TRUE(controlsShown());
}

TEST_F(StatesTest, AKickWithinASecondOfTheLastIsIgnored) {
  playLevel(R"({"name": "DoorA", "template": "level/kick_door", "position": [20, 0]},
               {"name": "DoorB", "template": "level/kick_door", "position": [30, 0]})");
  standHero({0, 0});
  const auto broken = [&](const std::string& door) {
    return object(door).get<AnimationMachine>()->stateName() == "Broken";
  };
  press(Key::W);
  // Called with the door itself: at 20 and 30 units away, neither door can start a kick by his
  // coming near.
  hero().DapCua(object("DoorA"));
  EXPECT_FALSE(hero().isTransing) << "a kick ends the form";
  EXPECT_TRUE(hero().Freezz);
  EXPECT_FALSE(hero().canFi);
  runSeconds(0.5);
  // Half a second after the first kick, so it is ignored. At 1.1 s in all the first door is broken
  // and he is still frozen; by 1.3 s he is free.
  hero().DapCua(object("DoorB"));
  runSeconds(0.6);
  EXPECT_TRUE(broken("DoorA")) << "at the kick's frame";
  EXPECT_FALSE(broken("DoorB"));
  EXPECT_TRUE(hero().Freezz);
  runSeconds(0.2);
  EXPECT_FALSE(hero().Freezz);
  EXPECT_TRUE(hero().canFi);

  hero().DapCua(object("DoorB"));
  runSeconds(1.3);
  EXPECT_TRUE(broken("DoorB"));
}

TEST_F(StatesTest, EachGateFinishesTheLevelItsOwnWay) {
  // The kinds differ in two ways: baibth and bai1 keep him walking to the right while portal stops
  // him, and of the three baibth alone makes the camera let go.
  const struct {
    const char* kind;
    int finish;
    bool walksOn, cameraFollows;
  } cases[] = {
      {"baibth", 0, true, false},
      {"bai1", 1, true, true},
      {"portal", 2, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    playLevel(joinText(R"({"template": "level/exit_gate", "position": [4, 0], "components": {"CongChao": {"kieu": ")",
                       c.kind, R"("}}})"));
    standHero({0, 0});
    // Acts as an arrow still held when he reaches the gate, which has to clear it even where it
    // sends him on to the right.
    hero().Btn_Left_bool = true;
    moveHero({4, kStandingY});
    runFrames(2);
    EXPECT_TRUE(hub().levelFinished);
    EXPECT_EQ(hub().kieucong, c.finish);
    EXPECT_FALSE(hero().Btn_Left_bool);
    EXPECT_EQ(hero().Btn_Right_bool, c.walksOn);
    const CameraRig& rig = *hero().proCam;
    EXPECT_EQ(rig.followsX, c.cameraFollows);
    EXPECT_EQ(rig.followsY, c.cameraFollows);
  }
}

}  // namespace
}  // namespace game
