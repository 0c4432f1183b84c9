// The leapers: the leap's angle, velocity and layer, the arming at the end of its frame, the armed
// contact, the fall out of the level, the sleep band in mid-air, and what sets the three kinds apart.
#include <cmath>

#include "core/audio_enemy.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/leap_kit.h"
#include "enemies/skeletons/linh_xuong_nhay.h"
#include "enemies/skeletons/older_leapers.h"
#include "tests/enemies/soldier_test.h"

namespace game {
namespace {

template <class T>
constexpr const char* kTemplate = "enemies/leaping_skeleton";
template <>
constexpr const char* kTemplate<XuongNhay> = "enemies/old_leaping_skeleton";
template <>
constexpr const char* kTemplate<QuaiNhay> = "enemies/leaping_monster";

template <class T>
constexpr const char* kClass = "LinhXuongNhay";
template <>
constexpr const char* kClass<XuongNhay> = "XuongNhay";
template <>
constexpr const char* kClass<QuaiNhay> = "QuaiNhay";

class LeaperTest : public SoldierTest {
 protected:
  // A leaper of that class on the floor at x; it neither walks nor chases unless its fields give speeds.
  template <class T>
  static std::string leaper(const std::string& name, float x, const std::string& fields = "",
                            const Territory& land = Territory()) {
    const bool walks = fields.find(R"("speed")") != std::string::npos;
    auto at = [](float offset) { return joinText(R"({"position": [)", offset, ", 0]}"); };
    return joinText(R"({"name": ")", name, R"(", "template": ")", kTemplate<T>, R"(", "position": [)", x,
                    R"(, 0], "overrides": {"OutL": )", at(land.outL), R"(, "InL": )", at(land.inL), R"(, "InR": )",
                    at(land.inR), R"(, "OutR": )", at(land.outR), R"(, "Leaper": {"components": {")", kClass<T>,
                    R"(": {)", walks ? "" : R"("speed": 0, "speedFollow": 0)", walks || fields.empty() ? "" : ", ",
                    fields, "}}}}}");
  }
  Object& leaperOf(const std::string& name) { return object(name + "/Leaper"); }
  template <class T>
  T& the(const std::string& name) {
    return component<T>(name + "/Leaper");
  }

  // Leaps from where it stands, as its chase does.
  template <class T>
  void leapNow(T& l) {
    l.attacking = true;
    l.NhayAtt();
  }

  // Contacts the leaper as if `other` had touched it.
  template <class T>
  void touch(T& l, Shape& other) {
    l.onContactBegin(Contact{other, {}, {}});
  }
};

// 60 degrees facing right is 60, facing left 120; the velocity is `force` along it, and only the
// leaper's own object goes to the leaping layer.
TEST_F(LeaperTest, EachKindLeapsAtItsMirroredAngleWithItsForceOnTheLeapingLayer) {
  struct Case {
    int kind;  // 0 LinhXuongNhay, 1 XuongNhay, 2 QuaiNhay
    bool right;
    float gocBan, angle;
  };
  for (const Case c : {Case{0, true, 60, 60}, Case{0, false, 60, 120}, Case{1, false, 60, 120},
                       Case{2, true, 30, 30}, Case{2, false, 45, 135}}) {
    const std::string fields = R"("gocBan": )" + std::to_string(c.gocBan) + R"(, "force": 10, "watchDistance": 0)";
    start(c.kind == 0   ? leaper<LinhXuongNhay>("A", 0, fields)
          : c.kind == 1 ? leaper<XuongNhay>("A", 0, fields)
                        : leaper<QuaiNhay>("A", 0, fields),
          -20);
    const std::string what = joinText("kind ", c.kind, c.right ? " right " : " left ", c.gocBan);
    auto check = [&](auto& l) {
      const int spriteLayer = l.MySpriteOBJ->layer();
      kit::turn(*l.MySpriteOBJ, l.MySpriteOriginalScale, l.dir, c.right);
      leapNow(l);
      const float a = c.angle * 3.14159265f / 180;
      EXPECT_THAT(l.jumpDir->right().xy(), IsNear(Vec2{std::cos(a), std::sin(a)}, 1e-4)) << what;
      EXPECT_THAT(l.object().template get<Body>()->velocity(), IsNear(Vec2{std::cos(a), std::sin(a)} * 10, 1e-3))
          << what;
      EXPECT_EQ(l.object().layer(), kit::kLeapingLayer) << what;
      EXPECT_EQ(l.MySpriteOBJ->layer(), spriteLayer) << what;
      EXPECT_FALSE(l.tutu) << what << ": armed before the end of the frame";
      runFrames(1);
      EXPECT_TRUE(l.tutu) << what;
    };
    if (c.kind == 0) check(the<LinhXuongNhay>("A"));
    if (c.kind == 1) check(the<XuongNhay>("A"));
    if (c.kind == 2) check(the<QuaiNhay>("A"));
  }
}

// A contact in the leap's own frame passes; the first one after it ends the leaper, without touching
// a hero who was not the one touched.
TEST_F(LeaperTest, AContactInTheLeapsFrameIsIgnoredAndTheFirstAfterItShattersTheLeaper) {
  start(leaper<XuongNhay>("A", 0, R"("watchDistance": 0)"), -20);
  XuongNhay& a = the<XuongNhay>("A");
  Ref<Object> self = a.object();
  Shape& floor = *object("Floor").get<Shape>();
  leapNow(a);
  touch(a, floor);
  EXPECT_FALSE(a.EnemyDead);
  runFrames(1);
  touch(a, floor);
  EXPECT_TRUE(a.EnemyDead);
  runFrames(1);
  EXPECT_FALSE(self) << "destroyed at the end of the frame";
  EXPECT_FALSE(hero().isHurt);
}

// A real leap at a hero in reach: an exposed hero is knocked down and hurt, a shielded one is not, one
// who stepped away is missed and the leaper shatters on the floor; it dies every time.
TEST_F(LeaperTest, ALeapKnocksAnExposedHeroAndEndsTheLeaperWhateverItTouches) {
  struct Case {
    const char* what;
    bool shielded, transformed, away, knocked;
  };
  for (const Case c : {Case{"exposed", false, false, false, true}, Case{"shielded", true, false, false, false},
                       Case{"transformed in its flight", false, true, false, false},
                       Case{"stepped away", false, false, true, false}}) {
    start(leaper<LinhXuongNhay>("A", 0, R"("gocBan": 45, "force": 13, "attackDistance": 6)"), -5);  // It faces left.
    LinhXuongNhay& a = the<LinhXuongNhay>("A");
    Ref<Object> self = a.object();
    if (c.shielded) hero().tgbv = now() + 100;
    ASSERT_TRUE(runUntil([&] { return a.attacking; }, 1)) << c.what;
    EXPECT_EQ(a.object().layer(), kit::kLeapingLayer);
    if (c.away) placeHero({20, kStandingY});
    if (c.transformed) {
      hero().isTransing = true;
      hero().tgtrans = now() + 100;
      runFrames(1);
      EXPECT_TRUE(a.matcheohien) << "the confusion icon shows in mid-leap";
    }
    ASSERT_TRUE(runUntil([&] { return !self; }, 3)) << c.what << ": never shattered";
    EXPECT_EQ(hero().isHurt, c.knocked) << c.what;
    EXPECT_FALSE(hero().isDieing) << c.what;
  }
}

// A leap that meets nothing ends below the level's lowest ground, or in a pit, with no kill reported.
TEST_F(LeaperTest, ALeaperThatFallsOutOfTheLevelOrIntoAPitIsRemoved) {
  for (const bool pit : {false, true}) {
    start(leaper<QuaiNhay>("A", 0, R"("watchDistance": 0, "gocBan": 90, "force": 1)") +
              (pit ? R"(, {"name": "Pit", "template": "level/kill_zone", "position": [70, -3], "scale": [6, 1]})" : ""),
          40);
    QuaiNhay& a = the<QuaiNhay>("A");
    Ref<Object> self = a.object();
    a.object().setPosition({70, 5, 0});
    leapNow(a);
    EXPECT_FLOAT_EQ(a.fallLimit, -11) << "the floor's bottom is at -1";
    float lowest = 5;
    ASSERT_TRUE(runUntil(
        [&] {
          if (self) lowest = self->position().y;
          return !self;
        },
        3))
        << pit;
    if (pit)
      EXPECT_GT(lowest, -4) << "gone at the pit";
    else
      EXPECT_LT(lowest, -9) << "it fell to the level's floor";
  }
}

// A leaper in flight is on the leaping layer, where the hero's stars still find it.
TEST_F(LeaperTest, AStarStillKillsALeaperInFlight) {
  start(leaper<XuongNhay>("A", 6, R"("watchDistance": 0, "hp": 1, "gocBan": 90, "force": 0)"), 0);
  XuongNhay& a = the<XuongNhay>("A");
  Ref<Object> self = a.object();
  hub().crit = -1;
  a.object().get<Body>()->setGravityScale(0);
  a.object().setPosition({6, 1.4f, 0});
  leapNow(a);
  runFrames(2);
  ASSERT_TRUE(self);
  ASSERT_EQ(a.object().layer(), kit::kLeapingLayer);
  tapKey(Key::S);
  EXPECT_TRUE(runUntil([&] { return !self; }, 1)) << "the star flew through it";
}

// The sleep band stops a leaper in mid-air, as every kinematic switch does; back awake it falls again.
TEST_F(LeaperTest, ALeaperPutToSleepInMidAirStopsThereAndFallsWhenItWakes) {
  start(leaper<XuongNhay>("A", 0, R"("watchDistance": 0, "gocBan": 90, "force": 12)"), -20);
  XuongNhay& a = the<XuongNhay>("A");
  leapNow(a);
  runSeconds(0.15);
  placeHero({45, 6});
  runFrames(3);
  ASSERT_FALSE(a.active);
  Body& body = *a.object().get<Body>();
  EXPECT_EQ(body.kind(), Body::Kind::Kinematic);
  EXPECT_EQ(body.velocity(), Vec2{});
  const float y = a.object().position().y;
  runSeconds(0.5);
  EXPECT_FLOAT_EQ(a.object().position().y, y);
  placeHero({10, kStandingY});
  runFrames(3);
  EXPECT_EQ(body.kind(), Body::Kind::Dynamic);
  runSeconds(0.2);
  EXPECT_LT(a.object().position().y, y);
}

// The leaping skeleton chatters at most once in 3 s while walking, is quiet for 10 s after his cry;
// the older leapers have no voice.
TEST_F(LeaperTest, TheLeapingSkeletonChattersEvery3SecondsWhileWalkingAndFallsSilentAfterHisCry) {
  start(leaper<LinhXuongNhay>("A", 0, R"("watchDistance": 0, "speed": 1, "speedFollow": 0, "minTimeWork": 20, "maxTimeWork": 20)"), -20);
  LinhXuongNhay& a = the<LinhXuongNhay>("A");
  Speaker& voice = *a.audioS;
  ASSERT_GT(voice.timesPlayed, 0) << "the first walking step chatters";
  a.nhaitime = now() + 3;
  const int first = voice.timesPlayed;
  runSeconds(2.9);
  EXPECT_EQ(voice.timesPlayed, first);
  runSeconds(0.2);
  EXPECT_EQ(voice.timesPlayed, first + 1);
  a.KeuAtt();
  EXPECT_EQ(voice.timesPlayed, first + 2);
  runSeconds(9.8);
  EXPECT_EQ(voice.timesPlayed, first + 2);
  runSeconds(0.3);
  EXPECT_EQ(voice.timesPlayed, first + 3);
}

// Deaths by kind: the dash credit, the bomb's blast at once, and the rattle, only for the leaping skeleton.
TEST_F(LeaperTest, OnlyTheLeapingSkeletonGivesDashCreditRattlesAndBlowsUpWithABomb) {
  struct Case {
    int kind;
    bool credit, blast;
  };
  for (const Case c : {Case{0, true, true}, Case{1, false, false}, Case{2, false, false}}) {
    const std::string bomb = c.kind == 0 ? R"("noBom": true, "watchDistance": 0)" : R"("watchDistance": 0)";
    start((c.kind == 0   ? leaper<LinhXuongNhay>("A", 0, bomb)
           : c.kind == 1 ? leaper<XuongNhay>("A", 0, bomb)
                         : leaper<QuaiNhay>("A", 0, bomb)) +
              R"(, {"name": "Spy", "position": [2, 1], "components": {"BoxShape": {"trigger": true}, "MessageSpy": {}}})",
          -20);
    const int dashes = hero().dashOk;
    ASSERT_TRUE(AudioEnemy::Instance()->XuongAudioSource);
    Speaker& rattle = *AudioEnemy::Instance()->XuongAudioSource;
    const int rattled = rattle.timesPlayed;
    leaperOf("A").send("DashOver");
    EXPECT_EQ(hero().dashOk, dashes + (c.credit ? 1 : 0)) << c.kind;
    EXPECT_EQ(component<MessageSpy>("Spy").exp, c.blast ? 1 : 0) << c.kind << ": the blast comes at once";
    EXPECT_EQ(rattle.timesPlayed, rattled + (c.kind == 0 ? 1 : 0)) << c.kind;
    EXPECT_TRUE(board().XuongParticle->isPlaying()) << c.kind;
  }
}

// Stars: a shielded leaper only turns; hp 1 dies on a star; a living one swaps its target. The witch's
// aura plays while her shield is on and stops where it is when it ends.
TEST_F(LeaperTest, AStarKillsOnTheLastPointAndOnlyTurnsAShieldedOrSturdyLeaper) {
  struct Case {
    const char* what;
    int hp;
    bool shielded, dies;
  };
  for (const Case c : {Case{"last point", 1, false, true}, Case{"sturdy", 3, false, false},
                       Case{"shielded", 1, true, false}}) {
    start(leaper<XuongNhay>("A", 0, R"("watchDistance": 0, "hp": )" + std::to_string(c.hp)), -5);
    XuongNhay& a = the<XuongNhay>("A");
    hub().crit = -1;  // No critical stars.
    if (c.shielded) leaperOf("A").send("BaoVeAnh");
    EXPECT_EQ(leaperOf("A").tag(), c.shielded ? "EnemyBV" : "Enemy");
    const Ref<Object> before = a.target;
    leaperOf("A").send("Hit", Vec2{});
    EXPECT_EQ(a.EnemyDead, c.dies) << c.what;
    if (c.dies) continue;
    EXPECT_EQ(a.hp, c.shielded ? c.hp : c.hp - 1) << c.what;
    EXPECT_NE(a.target, before) << c.what << ": the inner points swap";
    EXPECT_EQ(a.BvParticle->isPlaying(), c.shielded) << c.what;
    if (!c.shielded) continue;
    leaperOf("A").send("ThoiBaoVe");
    EXPECT_EQ(leaperOf("A").tag(), "Enemy");
    EXPECT_FALSE(a.BvParticle->isPlaying());
    EXPECT_TRUE(a.BvParticle->object().active()) << "the aura's object stays on";
  }
}

}  // namespace
}  // namespace game
