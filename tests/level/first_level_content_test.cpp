// What the first level holds besides its route: hints, jars and crates with gold, the hidden artifact.
#include "level/cai_lo.h"
#include "level/guide_trigger.h"
#include "level/thung_go.h"
#include "platform/store.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

using FirstLevelContentTest = LevelTest;

TEST_F(FirstLevelContentTest, TheJumpHintStopsTheWayOnceAndIsRememberedAcrossRuns) {
  open("b1");
  runSeconds(1.2);
  pickFirstPerk();
  placeHero({48, 1.5f});
  runFrames(1);
  EXPECT_EQ(timeScale(), 0);
  runSeconds(1.1);
  clickOn("JumpHint/Hint/Panel/Close");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(engine.store().readInt("hint_jump"), 1);

  // The same steps on the same store, where hint_jump is now 1. Nothing else differs, so time
  // running on at x 48 shows that the stored value holds the hint back.
  open("b1");
  runSeconds(1.2);
  pickFirstPerk();
  placeHero({48, 1.5f});
  runFrames(1);
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(FirstLevelContentTest, SomeJarsAndCratesGetGoldAndTheArtifactWaitsWhereItIsRolled) {
  // Both entries are written before the level is opened, so that it finds them while loading.
  engine.store().writeText("A1", "1");
  engine.store().writeInt("A1C", 0);
  open("b1");
  runSeconds(1.2);
  pickFirstPerk();
  runSeconds(1.2);
  // Both counts add booleans as 0 or 1. withGold runs on over the jars and then the crates, so one
  // piece with gold of either kind is enough.
  int withGold = 0, ordinary = 0;
  for (const Ref<CaiLo>& jar : findAllByType<CaiLo>()) {
    ordinary += jar->loai == LoaiChum::BinhThuong;
    withGold += jar->CoTien;
  }
  EXPECT_GE(ordinary, 2);
  for (const Ref<ThungGo>& crate : findAllByType<ThungGo>()) withGold += crate->CoTien;
  EXPECT_GE(withGold, 1);
  EXPECT_TRUE(findByName("Artifact"));
  // Compares the counter with A3 instead of expecting a fixed value, so it holds whether A3 is
  // true or false.
  EXPECT_TRUE(object("Hub/Hud/Counters/Artifact").active() == hub().A3);
}

}  // namespace
}  // namespace game
