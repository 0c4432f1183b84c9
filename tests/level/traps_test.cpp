// Jets, the bear trap and the dropping stone.
#include <algorithm>

#include "level/cot_phun_doc_delay_fix2.h"
#include "level/cot_phun_doc_sole_delay_fix.h"
#include "level/da_tut.h"
#include "level/dinh_bay.h"
#include "level/ragdoll_body.h"
#include "level/trap_bay_gau_moi.h"
#include "platform/describe.h"
#include "tests/level/level_world_test.h"

namespace game {
namespace {

class TrapsTest : public LevelWorldTest {};

// When the spray and the lethal zone switch on and off, over a run.
struct Switches {
  // Times are appended as the run goes on, so each list is in ascending order; the search for the
  // next switch after a given time relies on that.
  std::vector<float> sprayOn, sprayOff, lethalOn, lethalOff;
};

// Runs the jet frame by frame and compares each state with the one before, noting the time after
// the frame in which it changed. A time is therefore exact only to a frame, which the checks allow
// for.
template <class RunFrame>
Switches watchJet(Emitter& spray, Object& lethal, double seconds, RunFrame runFrame) {
  Switches seen;
  // The starting states are read before the first frame, so a spray that is already on is not
  // noted as a start.
  bool spraying = spray.isPlaying(), deadly = lethal.switchedOn();
  for (double t = 0; t < seconds; t += Clock::kStep) {
    runFrame();
    // The old state picks the list: if it was spraying, this change is an end, otherwise a start.
    if (spray.isPlaying() != spraying) (spraying ? seen.sprayOff : seen.sprayOn).push_back(now());
    if (lethal.switchedOn() != deadly) (deadly ? seen.lethalOff : seen.lethalOn).push_back(now());
    spraying = spray.isPlaying();
    deadly = lethal.switchedOn();
  }
  return seen;
}

// The lag may be longer than the spray. With lag 0.5 and spray 0.4, a spray from 0 to 0.4 is
// deadly from 0.5 to 0.9, wholly after it has ended. With lag 0.8, spray 0.6 and rest 0.6, the
// zone is on from 0.8 to 1.4 while the next spray already starts at 1.2.
TEST_F(TrapsTest, AJetIsDeadlyFromOneLagAfterItsSprayStartsToOneLagAfterItEnds) {
  struct Case {
    float lag, spray, rest;
  };
  for (const Case c : {Case{0.25f, 1, 1}, Case{0.5f, 0.4f, 2}, Case{0.1f, 2, 0.3f}, Case{0.8f, 0.6f, 0.6f}}) {
    SCOPED_TRACE(joinText("lag ", c.lag, ", spray ", c.spray, ", rest ", c.rest));
    start(placed("Jet", "poison_jet", {20, 0.4},
                 joinText(R"("components": {"CotPhunDocDelayFix2": {"Delay": 0.2, "DelayColider": )", c.lag,
                          R"(, "phunTime": )", c.spray, R"(, "nghiTime": )", c.rest, "}}")),
          -20);
    const CotPhunDocDelayFix2& jet = component<CotPhunDocDelayFix2>("Jet");
    const Switches seen =
        watchJet(*jet.PhunPart, *jet.DocSat, 3 * (c.spray + c.rest) + 2 * c.lag, [this] { runFrames(1); });
    // The loop below reads the start after each of its two cycles, so it needs three; stopping
    // here keeps it inside the list.
    ASSERT_GE(seen.sprayOn.size(), 3u);
    // Each switch after a spray's start, in order: the zone on, the spray off, the zone off, the next spray.
    const auto after = [](const std::vector<float>& times, float t) {
      const auto next = std::find_if(times.begin(), times.end(), [t](float u) { return u >= t; });
      return next == times.end() ? -1.f : *next;
    };
    for (std::size_t i = 0; i < 2; ++i) {
      const float sprayOn = seen.sprayOn[i], lethalOn = after(seen.lethalOn, sprayOn);
      // The zone's end is looked for from the spray's end, not its start. With lag 0.8, spray 0.6
      // and rest 0.6, the second spray starts at 1.2, and a search from there would find 1.4, the
      // end of the first cycle's zone, instead of 2.6.
      const float sprayOff = after(seen.sprayOff, sprayOn), lethalOff = after(seen.lethalOff, sprayOff);
      EXPECT_NEAR(lethalOn - sprayOn, c.lag, 0.021) << "cycle " << i;
      EXPECT_NEAR(lethalOff - sprayOff, c.lag, 0.021) << "cycle " << i;
      EXPECT_NEAR(lethalOff - lethalOn, c.spray, 0.041) << "cycle " << i;
      EXPECT_NEAR(seen.sprayOn[i + 1] - sprayOff, c.rest, 0.041) << "cycle " << i;
    }
    takeErrors();
  }
}

// Only A's switches are counted; B is held to never being deadly together with A. A frame in which
// neither is deadly passes.
TEST_F(TrapsTest, TwoJetsOfAPairSprayInTurnAndTheFirstAtOnce) {
  start(placed("A", "poison_jet_alternating", {20, 0.4},
               R"("components": {"CotPhunDocSoleDelayFix": {"phunTime": 1}})") +
            "," +
            placed("B", "poison_jet_alternating", {23, 0.4},
                   R"("components": {"CotPhunDocSoleDelayFix": {"phunTime": 1, "PhunSau": true}})"),
        -20);
  Object& a = *component<CotPhunDocSoleDelayFix>("A").DocSat;
  Object& b = *component<CotPhunDocSoleDelayFix>("B").DocSat;
  int turns = 0;
  bool lastA = a.switchedOn();
  for (int frame = 0; frame < 300; ++frame) {
    runFrames(1);
    const bool onA = a.switchedOn(), onB = b.switchedOn();
    EXPECT_FALSE(onA && onB) << "at " << now();
    if (onA != lastA) ++turns;
    lastA = onA;
  }
  EXPECT_GE(turns, 5) << "A switches every second";
}

TEST_F(TrapsTest, AJetWithoutTheSecondTurnSpraysAtOnce) {
  openLevel(placed("A", "poison_jet_alternating", {20, 0.4}));
  runFrames(1);
  EXPECT_TRUE(component<CotPhunDocSoleDelayFix>("A").PhunPart->isPlaying());
}

TEST_F(TrapsTest, TheBearTrapHurtsTheHeroUnlessHisShieldOrTopDashBreaksIt) {
  struct Case {
    bool shielded, dashing, topDash;
    bool hurt;
  };
  for (const Case c :
       {Case{false, false, false, true}, Case{false, true, false, true}, Case{false, true, true, false},
        Case{true, false, false, false}, Case{true, true, true, false}}) {
    SCOPED_TRACE(joinText("shielded ", c.shielded, ", dashing ", c.dashing, ", top dash ", c.topDash));
    start(placed("Trap", "bear_trap", {3, 0}));
    if (c.shielded) shield();
    // The flags are set after this frame and the entries are handed over directly, so no frame
    // runs between them and the checks.
    runFrames(1);
    hero().dashing = c.dashing;
    hero().MaxSkillDash = c.topDash;
    TrapBayGauMoi& trap = component<TrapBayGauMoi>("Trap");
    trap.onTriggerEnter(*hero().object().get<BoxShape>());
    trap.onTriggerEnter(*hero().object().get<CircleShape>());  // His other shape comes in too.
    // One hurt after two entries shows that the second shape does not count again.
    EXPECT_EQ(spy().count("TrapHurt"), c.hurt ? 1 : 0);
    EXPECT_EQ(trap.actived, c.hurt);
    EXPECT_EQ(trap.br, !c.hurt);
    EXPECT_FALSE(object("Trap").get<BoxShape>()->enabled());
    if (c.dashing && c.topDash && !c.shielded) {
      EXPECT_FLOAT_EQ(object("Trap").position().x, heroAt().x);
    }
    hero().dashing = false;
    runSeconds(c.hurt ? 1 : 3.1);
    EXPECT_EQ(static_cast<bool>(findByName("Trap")), c.hurt) << "broken traps go 3 s later";
    takeErrors();
  }
}

TEST_F(TrapsTest, TheBearTrapRidesOnTheLegUntilTheHurtEndsOrTheShieldComes) {
  for (const bool shieldComes : {false, true}) {
    SCOPED_TRACE(shieldComes ? "shield comes" : "hurt ends");
    start(placed("Trap", "bear_trap", {3, 0}), -20);
    TrapBayGauMoi& trap = component<TrapBayGauMoi>("Trap");
    // Here he is set down 0.2 above standing height at the trap's own x, so he comes in through
    // the physics and not by a direct call.
    placeHero({3, kStandingY + 0.2f});
    ASSERT_TRUE(runUntil([&] { return trap.actived; }, 1)) << "he stepped in";
    const float caught = now();
    EXPECT_EQ(spy().count("TrapHurt"), 1);
    hero().object().moveBy({2, 0, 0});
    runFrames(2);
    EXPECT_FLOAT_EQ(object("Trap").position().x, hero().HurtPos->position().x) << "it rides on his leg";
    if (shieldComes) {
      shield();
      runFrames(2);
      EXPECT_TRUE(trap.br) << "freed at once";
    } else {
      // Waits until 0.1 s before the hurt delay is over, counted from the catch, however many
      // frames have passed since. The 0.2 s that follow end 0.1 s after it.
      runSeconds(caught + hero().hurtDelay - 0.1 - now());
      EXPECT_FALSE(trap.br);
      runSeconds(0.2);
      EXPECT_TRUE(trap.br) << "let go after his hurt delay";
    }
    runSeconds(3.1);
    EXPECT_FALSE(findByName("Trap"));
    takeErrors();
  }
}

TEST_F(TrapsTest, TheStoneDropsOnlyWhenLandedOnFromAbove) {
  struct Case {
    float heroAbove;
    bool drops;
  };
  // Heights are measured from the stone's y of 3: 2.1 puts him at 5.1 and drops it, 1.5 puts him
  // at 4.5 and does not. The limit lies somewhere between the two.
  for (const Case c : {Case{2.1f, true}, Case{1.5f, false}, Case{0.2f, false}, Case{-1.5f, false}}) {
    SCOPED_TRACE(joinText("hero ", c.heroAbove, " above"));
    start(placed("Stone", "falling_stone", {10, 3},
                 R"("components": {"DaTut": {"TimeToFall": 0.4, "TimeToUp": 2, "TimeTransform": 0.5}})"));
    DaTut& stone = component<DaTut>("Stone");
    hero().object().setPosition({9, 3 + c.heroAbove, 0});
    stone.onContactBegin(Contact{*hero().object().get<CircleShape>(), {}, {}});
    EXPECT_EQ(stone.tg, c.drops);
    // He is taken away before any frame runs, so that no real contact with the stone can add to
    // the one handed over.
    hero().object().setPosition({-20, 1.1f, 0});
    // The checks come 0.5, 2.1 and 2.7 s after the touch, each just past a set time: the fall at
    // 0.4, the rise at 2, and solid again 0.5 after that.
    runSeconds(0.5);
    EXPECT_EQ(stone.colli->enabled(), !c.drops) << "dropped";
    if (c.drops) {
      runSeconds(1.6);
      EXPECT_FALSE(stone.tg) << "risen";
      EXPECT_FALSE(stone.colli->enabled());
      runSeconds(0.6);
      EXPECT_TRUE(stone.colli->enabled()) << "solid again";
    }
    takeErrors();
  }
}

// Counts the pins that reach its object.
class PinSpy : public Component {
 public:
  int pins = 0;
  void DinhVaoDay(Ref<Object> point) { pins += point ? 1 : 0; }
};

// Registered so that the scene text can add it by name and the spike's message can reach it.
COMPONENT(PinSpy) {
  STATE(pins);
  OPERATIONS(DinhVaoDay);
}

TEST_F(TrapsTest, TheSpikePinsWhatLiesWithin1OfItsTipAMomentAfterTheHeroTouchesIt) {
  const std::string limb = R"({"name": "NAME", "position": [X, 1.2], "layer": 0,
                               "components": {"CircleShape": {"radius": 0.2, "trigger": true}, "PinSpy": {}}})";
  // Fills in a copy of the text. The name goes in first and stands before the position, so it must
  // not hold a capital X, or the number would land in it.
  const auto limbAt = [&](const std::string& name, float x) {
    std::string text = limb;
    text.replace(text.find("NAME"), 4, name);
    text.replace(text.find('X'), 1, joinText(x));
    return text;
  };
  // The limbs lie 0.9 and 1.5 to the side of the spike's x. The far one's radius brings its edge
  // only to 1.3, still out of reach.
  start(placed("Spike", "spike", {10, 0}) + "," + limbAt("Near", 10.9f) + "," + limbAt("Far", 11.5f), -20);
  component<DinhBay>("Spike").onContactBegin(Contact{*hero().object().get<CircleShape>(), {}, {}});
  EXPECT_TRUE(component<DinhBay>("Spike").active);
  EXPECT_EQ(component<PinSpy>("Near").pins, 0) << "not at once";
  runSeconds(0.1);
  EXPECT_EQ(component<PinSpy>("Near").pins, 1);
  EXPECT_EQ(component<PinSpy>("Far").pins, 0);
  EXPECT_FALSE(component<DinhBay>("Spike").active);
}

TEST_F(TrapsTest, APinnedLimbHangsFromThePinPointOnItsOwnHingeOnce) {
  start(placed("Spike", "spike", {10, 0}) + R"(, {"name": "Limb", "position": [10.5, 1.5], "layer": 12,
      "components": {"Body": {"mass": 0.3}, "BoxShape": {"size": [0.2, 0.6]}, "Hinge": {"enabled": false},
                     "RagdollBody": {"hiJoin": "."}}})",
        -20);
  RagdollBody& limb = component<RagdollBody>("Limb");
  // Puts the limb back and stops it, undoing whatever it fell while the level started, so the
  // hinge takes hold at a known place.
  object("Limb").setPosition({10.5f, 1.5f, 0});
  object("Limb").get<Body>()->setVelocity({});
  object("Limb").send("DinhVaoDay", Ref<Entity>(object("Spike/Tip")));
  EXPECT_TRUE(limb.active);
  EXPECT_TRUE(limb.hiJoin->enabled());
  const Ref<Body> pin = object("Spike/Tip").get<Body>();
  ASSERT_TRUE(pin) << "the pin point got a body";
  EXPECT_EQ(pin->kind(), Body::Kind::Kinematic);
  EXPECT_EQ(limb.hiJoin->other().get(), pin.get());
  runSeconds(1);
  EXPECT_LT((object("Limb").position().xy() - Vec2{10.5f, 1.5f}).length(), 0.3f) << "it hangs there";
  // A second pin, to another object, must leave the hinge on the first.
  object("Limb").send("DinhVaoDay", Ref<Entity>(object("Spike")));
  EXPECT_EQ(limb.hiJoin->other().get(), pin.get()) << "once only";
}

}  // namespace
}  // namespace game
