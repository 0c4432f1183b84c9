// The skeletons' answers to every hit message, the bone rule, dash kills, blasts and their chain.
#include <algorithm>

#include "core/hud_text.h"
#include "enemies/common/enemy_kit.h"
#include "tests/enemies/skeleton_test.h"

namespace game {
namespace {

// The condition prepare puts a skeleton in before the tested message. Failure texts print it as a
// number: Alive is 0, Warded 1, Dead 2.
enum class State { Alive, Warded, Dead };  // Warded: under a witch's shield.

class SkeletonHitsTest : public SkeletonTest {
 protected:
  // A skeleton of that kind with 2 hit points, standing at 0 and facing the hero on his left; no critical hits.
  Object& prepare(Kind kind, State state, const std::string& fields = "", int hp = 2) {
    // The comma is added only when there are extra fields, so the JSON stays valid either way:
    // with none the text ends at the hit points, with some it goes on as "hp": 2, "loaiLinh":
    // "CoKhien".
    start(standing("A", kind, 0,
                   joinText(R"("watchDistance": 0, "hp": )", hp, fields.empty() ? "" : ", ", fields)),
          -5);
    // At -1 no roll is critical, so a star costs one hit point. A test that wants another roll has
    // to set it after prepare, because this line overwrites it.
    hub().crit = -1;
    if (state == State::Warded) skeletonOf("A").send("BaoVeAnh");
    // A dash kills without spending hit points, which is why the rows for dead skeletons expect
    // "hp 2, dead".
    if (state == State::Dead) skeletonOf("A").send("DashOver");
    return skeletonOf("A");
  }
};

// The fields the four kinds share, read by name.
struct Seen {
  int hp;
  bool dead, dazzled, flung;
};
// Tries one component after another, since the four kinds are separate types that happen to have
// fields of the same names. The object must carry one of the four.
Seen seenOf(Object& skeleton) {
  if (const Ref<LinhXuongKiem> s = skeleton.get<LinhXuongKiem>()) return {s->hp, s->EnemyDead, s->matting, s->vanging};
  if (const Ref<LinhXuongKG> s = skeleton.get<LinhXuongKG>()) return {s->hp, s->EnemyDead, s->matting, s->vanging};
  if (const Ref<LinhXuongCungTen> s = skeleton.get<LinhXuongCungTen>())
    return {s->hp, s->EnemyDead, s->matting, s->vanging};
  // Reached when the other three are absent, and dereferenced without a test. This kind reports
  // false for dazzled and flung whatever happens to it, so its rows in the table cannot show
  // either.
  const Ref<LinhXuongKK> s = skeleton.get<LinhXuongKK>();
  return {s->hp, s->EnemyDead, false, false};
}

// Turns the state into one line that the table compares whole, so an unexpected side effect fails
// a row as surely as a missing one. The tag shows the witch's shield: a warded, dazzled swordsman
// reads "hp 2, EnemyBV, dazzled".
std::string summary(Object& skeleton) {
  const Seen seen = seenOf(skeleton);
  return joinText("hp ", seen.hp, seen.dead ? ", dead" : "", ", ", skeleton.tag(), seen.dazzled ? ", dazzled" : "",
                  seen.flung ? ", flung" : "");
}

TEST_F(SkeletonHitsTest, EveryMessageOnEachKindAliveShieldedAndDead) {
  struct Case {
    Kind kind;
    State state;
    const char* message;
    Value argument;
    std::string expected;
  };
  using enum State;
  using Kind::Swordsman, Kind::Shielded, Kind::Archer, Kind::Stabber;
  // The skeleton at 0 faces left, so a dazzle from x -5 comes from in front and works, while the
  // row with x 5 comes from behind and leaves him undazzled.
  const Vec2 front{-5, 1};
  // The shield stops Hit, DashOver and Exp but not a dazzle, and Hit2 kills a stabber even through
  // it. A corpse still takes the shield's tag and gives it back. Each row starts from a newly
  // prepared skeleton, so the order of rows does not matter.
  const Case cases[] = {
      {Swordsman, Alive, "Hit", Vec2{}, "hp 1, LinhXuong"},
      {Swordsman, Alive, "DashOver", {}, "hp 2, dead, LinhXuong"},
      {Swordsman, Alive, "Exp", Vec3{}, "hp 2, dead, LinhXuong"},
      {Swordsman, Alive, "MatHut", front, "hp 2, LinhXuong, dazzled"},
      {Swordsman, Alive, "MatHut", Vec2{5, 1}, "hp 2, LinhXuong"},
      {Swordsman, Alive, "BatRa", {}, "hp 2, LinhXuong"},
      {Swordsman, Alive, "Hit2", {}, "hp 2, LinhXuong"},
      {Swordsman, Warded, "Hit", Vec2{}, "hp 2, EnemyBV"},
      {Swordsman, Warded, "DashOver", {}, "hp 2, EnemyBV"},
      {Swordsman, Warded, "Exp", Vec3{}, "hp 2, EnemyBV"},
      {Swordsman, Warded, "MatHut", front, "hp 2, EnemyBV, dazzled"},
      {Swordsman, Warded, "ThoiBaoVe", {}, "hp 2, LinhXuong"},
      {Swordsman, Dead, "Hit", Vec2{}, "hp 2, dead, LinhXuong"},
      {Swordsman, Dead, "MatHut", front, "hp 2, dead, LinhXuong"},
      {Swordsman, Dead, "BaoVeAnh", {}, "hp 2, dead, EnemyBV"},
      {Swordsman, Dead, "ThoiBaoVe", {}, "hp 2, dead, LinhXuong"},
      {Shielded, Alive, "BatRa", {}, "hp 2, LinhXuong, flung"},
      {Shielded, Warded, "BatRa", {}, "hp 2, EnemyBV"},
      {Shielded, Dead, "BatRa", {}, "hp 2, dead, LinhXuong"},
      {Shielded, Alive, "DashOver", {}, "hp 2, dead, LinhXuong"},
      {Archer, Alive, "BatRa", {}, "hp 2, LinhXuong"},
      {Archer, Alive, "Hit", Vec2{}, "hp 1, LinhXuong"},
      {Archer, Alive, "MatHut", front, "hp 2, LinhXuong, dazzled"},
      {Archer, Warded, "DashOver", {}, "hp 2, EnemyBV"},
      {Stabber, Alive, "Hit", Vec2{}, "hp 1, LinhXuong"},
      {Stabber, Alive, "Hit2", {}, "hp 2, dead, LinhXuong"},
      {Stabber, Alive, "MatHut", front, "hp 2, LinhXuong"},
      {Stabber, Alive, "BatRa", {}, "hp 2, LinhXuong"},
      {Stabber, Warded, "Hit", Vec2{}, "hp 2, EnemyBV"},
      {Stabber, Warded, "Hit2", {}, "hp 2, dead, EnemyBV"},
      {Stabber, Warded, "DashOver", {}, "hp 2, EnemyBV"},
      {Stabber, Warded, "Exp", Vec3{}, "hp 2, EnemyBV"},
      {Stabber, Warded, "ThoiBaoVe", {}, "hp 2, LinhXuong"},
  };
  for (const Case& c : cases) {
    const char* kind = c.kind == Swordsman  ? "swordsman"
                       : c.kind == Shielded ? "shielded"
                       : c.kind == Archer   ? "archer"
                                            : "stabber";
    // Only the shielded kind gets loaiLinh "CoKhien"; the plain swordsman goes without it and so
    // ignores BatRa in this table.
    Object& a = prepare(c.kind, c.state, c.kind == Kind::Shielded ? R"("loaiLinh": "CoKhien")" : "");
    a.send(c.message, c.argument);
    runFrames(1);
    EXPECT_EQ(summary(a), c.expected) << kind << ": " << c.message << " on state " << static_cast<int>(c.state);
  }
}

TEST_F(SkeletonHitsTest, TheWitchsShieldEndsOnTheTagTheSkeletonHadBefore) {
  for (const char* tag : {"LinhXuong", "Enemy"}) {
    start(joinText(R"({"template": "enemies/skeleton", "overrides": {"Skeleton": {"tag": ")", tag, R"("}}, )",
                   R"("name": "A", "position": [0, 0]})"),
          -5);
    skeletonOf("A").send("BaoVeAnh");
    // The second message must not store "EnemyBV" as the tag to return to, or ThoiBaoVe would
    // leave the skeleton tagged as shielded for good. Two different starting tags show that the
    // old one is remembered and not a fixed one put back.
    skeletonOf("A").send("BaoVeAnh");
    EXPECT_EQ(skeletonOf("A").tag(), "EnemyBV");
    skeletonOf("A").send("ThoiBaoVe");
    EXPECT_EQ(skeletonOf("A").tag(), tag);
    EXPECT_FALSE(swordsman("A").BVed);
  }
}

TEST_F(SkeletonHitsTest, AStarTakesAHitPointOrKillsOnTheLastOrOnACriticalRoll) {
  struct Case {
    int crit, hp;
    bool dead, critLabel;
  };
  // At -1 a star takes one point, so 2 becomes 1 and 1 becomes death without a label. At 98 the
  // skeleton dies with either count, and the critical label appears.
  for (const Case& c : {Case{-1, 2, false, false}, Case{-1, 1, true, false}, Case{98, 2, true, true},
                        Case{98, 1, true, true}}) {
    for (const Kind kind : {Kind::Swordsman, Kind::Stabber}) {
      Object& a = prepare(kind, State::Alive, "", c.hp);
      hero().object().setPosition({5, kStandingY, 0});  // To his right: a turn is a turn toward him.
      // Set after prepare, which has just put -1 here.
      hub().crit = c.crit;
      // The label's counter is read before the hit, so any change to it afterwards means that a
      // critical label was shown.
      const int labels = hub().HUDCrit->c;
      a.send("Hit", Vec2{});
      const Seen seen = seenOf(a);
      const std::string what = joinText("crit ", c.crit, ", hp ", c.hp, kind == Kind::Stabber ? ", stabber" : "");
      EXPECT_EQ(seen.dead, c.dead) << what;
      EXPECT_EQ(hub().HUDCrit->c != labels, c.critLabel) << what;
      if (c.dead) {
        EXPECT_THAT(bodyBones(), testing::StartsWith("XuongXup")) << what << ": a star's kill collapses";
        continue;
      }
      EXPECT_EQ(seen.hp, c.hp - 1) << what;
      if (kind == Kind::Swordsman) {
        EXPECT_TRUE(swordsman("A").working) << what;
        EXPECT_EQ(swordsman("A").target, swordsman("A").boderInR) << what << ": heads for the hero";
        EXPECT_TRUE(kit::facesRight(*swordsman("A").MySpriteOBJ)) << what;
      } else {
        EXPECT_EQ(stabber("A").target, stabber("A").boderInR) << what;
        // Worked through: a window 6 wide centred on the hero at 5 would span 2 to 8. The limit is
        // 8 and this kind keeps 1 away from it, so the right edge goes to 7 and the left to 1.
        EXPECT_FLOAT_EQ(stabber("A").boderInL->position().x, 1) << what << ": centred on the hero, 1 inside the limit";
        EXPECT_FALSE(stabber("A").canSeePlayer) << what;
      }
    }
  }
}

TEST_F(SkeletonHitsTest, AShieldedSkeletonIsOnlyTurnedByAStar) {
  Object& a = prepare(Kind::Swordsman, State::Warded);
  hero().object().setPosition({5, kStandingY, 0});
  // A roll that would kill an unshielded skeleton, so the unchanged hit points and the missing
  // label show that the shield comes before the critical roll.
  hub().crit = 98;
  const int labels = hub().HUDCrit->c;
  a.send("Hit", Vec2{});
  EXPECT_EQ(summary(a), "hp 2, EnemyBV");
  EXPECT_EQ(swordsman("A").target, swordsman("A").boderInR);
  EXPECT_TRUE(kit::facesRight(*swordsman("A").MySpriteOBJ));
  EXPECT_EQ(hub().HUDCrit->c, labels) << "no critical label";
}

// Killed by a dash or a blast (ChetChem) bones burst by the hero's facing, unless some skeleton burst in
// the last 0.5 s; then, and after a star, they collapse.
TEST_F(SkeletonHitsTest, TheBoneRuleByKillByBurstWindowByTheHerosFacingAndSide) {
  struct Case {
    const char* kill;
    bool recentBurst, heroLooksRight, heroOnTheLeft;
    std::string body, head;
  };
  // A burst (XuongToe) follows the hero's facing, as the second row shows: he stands on the left,
  // looks left, and the bones go left. A star's collapse (XuongXup) follows his side instead: with
  // him on the left the bones fall right, even when he looks left.
  const Case cases[] = {
      {"DashOver", false, true, true, "XuongToePhai", "XuongDauToePhai"},
      {"DashOver", false, false, true, "XuongToeTrai", "XuongDauToeTrai"},
      {"DashOver", false, false, false, "XuongToeTrai", "XuongDauToeTrai"},
      {"DashOver", true, true, true, "XuongXupPhai", "XuongDauXupPhai"},
      {"DashOver", true, false, false, "XuongXupTrai", "XuongDauXupTrai"},
      {"Hit", false, true, true, "XuongXupPhai", "XuongDauXupPhai"},
      {"Hit", false, true, false, "XuongXupTrai", "XuongDauXupTrai"},
      {"Hit", true, false, true, "XuongXupPhai", "XuongDauXupPhai"},
      {"Hit", true, false, false, "XuongXupTrai", "XuongDauXupTrai"},
  };
  for (const Case& c : cases) {
    const std::string what = joinText(c.kill, c.recentBurst ? ", a burst 0.4 s ago" : "",
                                      c.heroLooksRight ? ", hero looks right" : ", hero looks left",
                                      c.heroOnTheLeft ? ", on the left" : ", on the right");
    Object& a = prepare(Kind::Swordsman, State::Alive, "", 1);
    // Kept because the reference a cannot be tested once the object is gone, while this handle
    // turns false and lets the last check see the removal.
    const Ref<Object> self = a;
    hero().object().setPosition({c.heroOnTheLeft ? -5.f : 5.f, kStandingY, 0});
    hero().PlayerLooksRight = c.heroLooksRight;
    // The window is 0.5 s long, so a stamp 0.4 s old still counts as recent and one 0.6 s old does
    // not.
    board().timeToeXuongChem = c.recentBurst ? now() - 0.4f : now() - 0.6f;
    a.send(c.kill, Vec2{});
    Vec2 at;
    EXPECT_EQ(bodyBones(&at), c.body) << what;
    EXPECT_EQ(headBones(), c.head) << what;
    // The bones must appear at the Body part's position, not at the root of the skeleton.
    EXPECT_THAT(at, IsNear(swordsman("A").Body->position().xy(), 0.01f)) << what;
    EXPECT_FALSE(a.get<BoxShape>()->enabled()) << what;
    EXPECT_FALSE(swordsman("A").NeedHide[0]->active()) << what;
    runSeconds(5.1);
    EXPECT_FALSE(self) << what << ": removed after 5 s";
  }
}

TEST_F(SkeletonHitsTest, TwoDashKillsWithinHalfASecondBurstThenCollapseAndALaterOneBurstsAgain) {
  start(standing("A", Kind::Swordsman, 0) + "," + standing("B", Kind::Stabber, 2) + "," +
            standing("C", Kind::Shielded, 4),
        -5);
  hero().PlayerLooksRight = true;
  skeletonOf("A").send("DashOver");
  EXPECT_EQ(bodyBones(), "XuongToePhai");
  // The stamp of the first burst. The collapse 0.3 s later must leave it alone: if it moved the
  // stamp, the third kill would come only 0.3 s after it and collapse instead of bursting at 0.6
  // s.
  const float firstBurst = board().timeToeXuongChem;
  runSeconds(0.3);
  // Set again after the frames that have run, so the facing at the moment of the kill is the one
  // wanted here.
  hero().PlayerLooksRight = true;
  skeletonOf("B").send("DashOver");
  EXPECT_TRUE(board().XuongXupPhaiParticle->isPlaying()) << "the second collapses";
  EXPECT_FLOAT_EQ(board().timeToeXuongChem, firstBurst);
  runSeconds(0.3);
  hero().PlayerLooksRight = true;
  skeletonOf("C").send("DashOver");
  EXPECT_GT(board().timeToeXuongChem, firstBurst) << "0.6 s after the first, the third bursts";
}

TEST_F(SkeletonHitsTest, ABlastFromTheLeftBurstsToTheRightAtItselfThenCollapsesByTheHerosFacing) {
  for (const bool heroLooksRight : {true, false}) {
    Object& a = prepare(Kind::Swordsman, State::Alive);
    hero().PlayerLooksRight = heroLooksRight;
    const Vec2 own = a.position().xy();
    // The blast's point lies at -1, left of the skeleton at 0, so the burst goes right whichever
    // way the hero looks. Only the collapse that follows changes between the two rounds.
    a.send("Exp", Vec3{-1, 1, 0});
    EXPECT_TRUE(swordsman("A").ChetChem);
    // The burst first, then the collapse in the same moment, which the board plays as a copy.
    EXPECT_TRUE(board().XuongToePhaiParticle->isPlaying());
    EXPECT_THAT(board().XuongToePhaiParticle->object().position().xy(), IsNear(own, 0.01f));
    Vec2 at;
    EXPECT_EQ(bodyBones(&at), "several") << "a burst and a collapse";
    EXPECT_EQ(headBones(), "several");
    const Ref<Emitter>& collapse = heroLooksRight ? board().XuongXupPhaiParticle : board().XuongXupTraiParticle;
    const Ref<Emitter>& other = heroLooksRight ? board().XuongXupTraiParticle : board().XuongXupPhaiParticle;
    // Without this flag the loop would also pass when no collapse was playing at all. Emitters are
    // compared by name because a copy shares the name of the board's own emitter but is another
    // object.
    bool collapsed = false;
    for (const Ref<Emitter>& emitter : findAllByType<Emitter>()) {
      if (!emitter->isPlaying()) continue;
      EXPECT_NE(emitter->object().name(), other->object().name());
      if (emitter->object().name() != collapse->object().name()) continue;
      collapsed = true;
      EXPECT_THAT(emitter->object().position().xy(), IsNear(swordsman("A").Body->position().xy(), 0.01f));
    }
    EXPECT_TRUE(collapsed) << (heroLooksRight ? "right" : "left");
  }
}

// A blast, a dash and a dazzle reach each of the skeleton's shapes; the copies after the first do nothing.
TEST_F(SkeletonHitsTest, CopiesOfOneBlastDashOrDazzleFromSeveralShapesActOnce) {
  // Counts the playing body effects, copies included, by adding each true as 1. A kill handled
  // twice would therefore raise the number instead of hiding behind an emitter that is already
  // playing.
  auto bodiesPlaying = [&] {
    const std::vector<std::string> names{
        board().XuongToePhaiParticle->object().name(), board().XuongToeTraiParticle->object().name(),
        board().XuongXupPhaiParticle->object().name(), board().XuongXupTraiParticle->object().name()};
    int count = 0;
    for (const Ref<Emitter>& emitter : findAllByType<Emitter>())
      count += emitter->isPlaying() && std::ranges::find(names, emitter->object().name()) != names.end();
    return count;
  };
  for (const Kind kind : {Kind::Swordsman, Kind::Stabber}) {
    Object& a = prepare(kind, State::Alive);
    // With a single shape the blast would arrive only once and the test would prove nothing about
    // repeated copies.
    ASSERT_GE(a.all<Shape>().size(), 2u);
    kit::blast(a.position().xy() + Vec2{-1, 0}, 2);
    EXPECT_TRUE(seenOf(a).dead);
    EXPECT_EQ(bodiesPlaying(), 2) << "one burst at itself and one collapse at its body";
  }
  Object& a = prepare(Kind::Swordsman, State::Alive);
  a.send("MatHut", Vec2{-5, 1});
  a.send("MatHut", Vec2{-5, 1});
  runFrames(1);
  int questionMarks = 0;
  for (const auto& top : topObjects()) questionMarks += top->name() == "ChamHoi";
  EXPECT_EQ(questionMarks, 1);
  // The moment the dazzle ends. A second dazzle accepted half a second later would move it, so an
  // equal value shows that the message was ignored.
  const float until = swordsman("A").mattingTime;
  runSeconds(0.5);
  a.send("MatHut", Vec2{-5, 1});
  EXPECT_FLOAT_EQ(swordsman("A").mattingTime, until) << "a dazzled skeleton is not dazzled again";
  a.send("DashOver");
  a.send("DashOver");
  // A dash gives one effect where a blast gives two, so the expected count is 1 even though the
  // message was sent twice.
  EXPECT_EQ(bodiesPlaying(), 1);
}

TEST_F(SkeletonHitsTest, ABombersBlastChainsThroughItsNeighboursOneLinkATenthOfASecond) {
  start(standing("A", Kind::Swordsman, 0, R"("noBom": true)") + "," +
            standing("B", Kind::Swordsman, 2.5f, R"("noBom": true)") + "," + standing("C", Kind::Stabber, 5) + "," +
            standing("Far", Kind::Swordsman, 9),
        -10);
  skeletonOf("A").send("DashOver");
  // The checks fall between the links: at 0.05 s B still stands, at 0.15 s he is dead and C is
  // not, at 0.25 s C is dead too. The last 0.3 s leave time for a third blast that must not come.
  runSeconds(0.05);
  EXPECT_FALSE(swordsman("B").EnemyDead);
  runSeconds(0.1);
  EXPECT_TRUE(swordsman("B").EnemyDead) << "caught by the first blast";
  EXPECT_TRUE(swordsman("B").ChetChem);
  EXPECT_FALSE(stabber("C").EnemyDead);
  runSeconds(0.1);
  EXPECT_TRUE(stabber("C").EnemyDead) << "caught by the second";
  runSeconds(0.3);
  EXPECT_FALSE(swordsman("Far").EnemyDead) << "the stabber carries no bomb";
  EXPECT_FALSE(hero().isDieing) << "the hero stood far enough";
}

}  // namespace
}  // namespace game
