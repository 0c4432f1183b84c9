// The enemies' shared steps that hold without a scene: the bands, the territory, the window and the rolls.
#include "enemies/common/enemy_kit.h"

#include "tests/support/engine_test.h"

namespace game {
namespace {

TEST(EnemyKit, TheSleepBandCountsExactly35AsNear) {
  struct Case {
    float x, heroX;
    bool far;
  };
  // From 10 to -25 is exactly 35 and still near; 0.01 more is far. The same pair is tried on the
  // other side, since the distance has no sign.
  for (const Case& c : {Case{10, -25, false}, Case{10, -25.01f, true}, Case{10, 45, false}, Case{10, 45.01f, true},
                        Case{-3, -3, false}})
    EXPECT_EQ(kit::farFromHero(c.x, c.heroX), c.far) << c.x << " against " << c.heroX;
}

// The side limits themselves are outside: -8 fails and -7.99 passes. With the enemy at 1, a hero
// at 31 is exactly 30 above and outside, while 30.99 is inside. There is no such limit downwards:
// -50 still counts.
TEST(EnemyKit, TheTerritoryIsStrictlyInsideAndBelowThirtyAbove) {
  struct Case {
    Vec2 hero;
    bool inside;
  };
  // Limits at -8 and 8; the enemy stands at y 1.
  for (const Case& c : {Case{{0, 1}, true}, Case{{-8, 1}, false}, Case{{8, 1}, false}, Case{{-7.99f, 1}, true},
                        Case{{0, 31}, false}, Case{{0, 30.99f}, true}, Case{{0, -50}, true}})
    EXPECT_EQ(kit::heroInTerritory(c.hero, -8, 8, 1), c.inside) << c.hero.x << ", " << c.hero.y;
}

TEST(EnemyKit, RecentringKeepsTheWidthOrPinsANarrowTerritory) {
  struct Case {
    const char* what;
    // The window is first laid around the centre. At centre 2 with width 6 it would run from -1 to
    // 5 and cross the left limit at 0, so it is moved to start 1.5 inside and ends at 7.5. Centre
    // 3.51 gives 0.51 and stays, while 3.5 gives 0.5, which already counts as touching. A narrow
    // territory is pinned at both ends instead, and the width is not kept: limits 0 and 8 give 0.5
    // to 7.5.
    float outL, outR, centre, width;
    kit::WindowMargins margins;
    float left, right;
  };
  const Case cases[] = {
      {"wide, in the middle", 0, 20, 10, 6, kit::kWideMargins, 7, 13},
      {"wide, against the left limit", 0, 20, 2, 6, kit::kWideMargins, 1.5f, 7.5f},
      {"wide, against the right limit", 0, 20, 18, 6, kit::kWideMargins, 12.5f, 18.5f},
      {"wide, just clear of the left detection", 0, 20, 3.51f, 6, kit::kWideMargins, 0.51f, 6.51f},
      {"wide, at the left detection", 0, 20, 3.5f, 6, kit::kWideMargins, 1.5f, 7.5f},
      {"narrow (width + 2), left", 0, 8, 1, 6, kit::kWideMargins, 0.5f, 7.5f},
      {"narrow (width + 2), right", 0, 8, 7, 6, kit::kWideMargins, 0.5f, 7.5f},
      {"narrow, centred but touching both", 0, 6.5f, 3.25f, 6, kit::kWideMargins, 0.5f, 6},
      {"the 1.0 margins, left", 0, 20, 2, 6, kit::kNarrowMargins, 1, 7},
      {"the 1.0 margins, right", 0, 20, 18, 6, kit::kNarrowMargins, 13, 19},
      {"the squeezed margins, narrow", 0, 7, 1, 6, kit::kSqueezedMargins, 1, 6},
  };
  for (const Case& c : cases) {
    const auto [left, right] = kit::recentredWindow(c.outL, c.outR, c.centre, c.width, c.margins);
    EXPECT_FLOAT_EQ(left, c.left) << c.what;
    EXPECT_FLOAT_EQ(right, c.right) << c.what;
  }
}

TEST(EnemyKit, TheNextInnerPointSwitchesAtEachEndAndOtherwiseGoesByPosition) {
  // The engine is declared first because the objects need it, and so that it outlives the Refs
  // below.
  Engine engine{{.assetFolders = {ZEKRI_ASSETS}}};
  Object& left = createObject("L");
  Object& right = createObject("R");
  Object& hero = createObject("Hero");
  left.setPosition({-3, 0, 0});
  right.setPosition({3, 0, 0});
  const Ref<Object> l = left, r = right, h = hero, none;
  struct Case {
    Ref<Object> target;
    float x;
    bool facingRight;
    kit::InnerPointRule rule;
    Ref<Object> next;
  };
  using enum kit::InnerPointRule;
  // A current inner target is kept until he is level with it: at -2.9 he still heads for the left
  // point at -3, at -3 he turns to the right one. With the hero or nothing as target, ByPosition
  // returns one of the two points, while TwoBranch leaves the hero as the target.
  for (const Case& c : {Case{l, -3, false, ByPosition, r}, Case{l, -2.9f, false, ByPosition, l},
                        Case{r, 3, true, ByPosition, l}, Case{r, 2.9f, true, ByPosition, r},
                        Case{h, -4, true, ByPosition, r}, Case{h, 4, false, ByPosition, l},
                        Case{h, 0, true, ByPosition, r}, Case{none, 0, false, ByPosition, l},
                        Case{h, 0, true, TwoBranch, h}})
    EXPECT_EQ(kit::nextInnerPoint(c.target, l, r, c.x, c.facingRight, c.rule), c.next) << c.x;
}

TEST(EnemyKit, CriticalRollsDrawFrom0To98) {
  Engine engine{{.assetFolders = {ZEKRI_ASSETS}}};
  auto criticalsOf = [](int threshold) {
    int count = 0;
    // 9900 draws are 100 for each of the 99 possible rolls, and a roll is critical when it does
    // not exceed the threshold. So 0 expects 100 and 20 expects 21 times 100. The tolerances are
    // about four standard deviations, while -1 and 98 leave nothing to chance.
    for (int n = 0; n < 9900; ++n) count += kit::criticalRoll(threshold);
    return count;
  };
  EXPECT_EQ(criticalsOf(-1), 0);
  EXPECT_EQ(criticalsOf(98), 9900);
  EXPECT_NEAR(criticalsOf(0), 100, 40);    // 1 in 99.
  EXPECT_NEAR(criticalsOf(20), 2100, 150);  // 21 in 99.
}

}  // namespace
}  // namespace game
