// The paid summoning platforms levels place off their way: each takes its price and calls its samurai.
#include "tests/enemies/witch_test.h"

namespace game {
namespace {

// Opens a real level, stands the hero on a paid platform and checks the summoning on both sides of
// its price. Each table row names the level, the two posts and the price, and the test body works
// from that row alone.
struct PlacedAltar {
  const char* level;
  const char* altar;    // the platform's post
  const char* samurai;  // the samurai's post
  int price;
};

class SummonInLevelTest : public WitchTest, public testing::WithParamInterface<PlacedAltar> {};

TEST_P(SummonInLevelTest, WithTooLittleGoldNothingComesAndWithThePriceItIsTakenAndTheSamuraiEnters) {
  const PlacedAltar& placed = GetParam();
  open(placed.level);
  runSeconds(1.2);
  pickFirstPerk();
  const std::string platform = std::string(placed.altar) + "/Platform";
  const float top = object(platform).position().y;
  const Vec2 onIt{object(platform).position().x, top + 0.25f};

  // One coin short, 2999 for a price of 3000, must buy nothing even after a long stand.
  hub().coin = placed.price - 1;
  standHero(onIt);
  runSeconds(2.5);
  EXPECT_FALSE(component<SummonSamurai>(platform).finish);
  EXPECT_EQ(hub().coin, placed.price - 1);
  EXPECT_FALSE(samuraiOf(placed.samurai).active()) << "still hidden";

  // The hero is still on the platform, so one frame is enough for the purchase: 3040 less 3000
  // leaves 40.
  hub().coin = placed.price + 40;
  runFrames(1);
  EXPECT_TRUE(component<SummonSamurai>(platform).finish);
  EXPECT_EQ(hub().coin, 40) << "the price is taken, the rest stays";
  // The samurai appears a moment after the payment, not in the same frame.
  runSeconds(0.32);
  ASSERT_TRUE(samuraiOf(placed.samurai).active());
  EXPECT_TRUE(samuraiNamed(placed.samurai).showing) << "his entrance";
  EXPECT_LT(std::abs(samuraiOf(placed.samurai).position().x - heroAt().x), 20) << "in the platform's room";
}

INSTANTIATE_TEST_SUITE_P(Levels, SummonInLevelTest, testing::Values(PlacedAltar{"b43", "Altar", "Kensei", 3000}),
                         [](const testing::TestParamInfo<PlacedAltar>& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace game
