// The traps scene runs clean, set-up faults are named, and the poison stream spills when blocked.
#include "level/cot_phun_doc.h"
#include "tests/level/level_world_test.h"

namespace game {
namespace {

class TrapsSceneTest : public LevelWorldTest {};

TEST_F(TrapsSceneTest, TheShowcaseRunsWithoutAnError) {
  open("traps");
  runSeconds(12);
  EXPECT_EQ(takeErrors(), "");
}

// Each case breaks one setting, a cycle of 0 or a part set to null, and the load has to fail. The
// log must then name both the setting and the object that carries it.
TEST_F(TrapsSceneTest, ABadSpawnerOrAMissingPartIsNamedWhenTheLevelLoads) {
  struct Case {
    const char* objects;
    const char* named;
  };
  for (
      const Case c :
      {Case{
           R"({"name": "Spawner", "template": "level/arrow_spawner", "components": {"SpamDan": {"timeCycle": 0}}})",
           "timeCycle"},
       Case{
           R"({"name": "Jet", "template": "level/poison_jet", "components": {"CotPhunDocDelayFix2": {"DocSat": null}}})",
           "DocSat"}}) {
    SCOPED_TRACE(c.named);
    EXPECT_FALSE(tryOpenObjects(c.objects));
    const std::string errors = takeErrors();
    EXPECT_THAT(errors, testing::HasSubstr(c.named));
    EXPECT_THAT(errors, testing::AnyOf(testing::HasSubstr("Spawner"), testing::HasSubstr("Jet")));
  }
}

TEST_F(TrapsSceneTest, AStreamSpillsWhileSomethingStandsUnderItAndFallsAgainWhenItGoes) {
  start(placed("Stream", "poison_stream", {10, 5.2f}), -20);
  CotPhunDoc& stream = component<CotPhunDoc>("Stream");
  runFrames(1);
  EXPECT_FALSE(stream.bichan);
  EXPECT_TRUE(stream.DocRoi->switchedOn());
  EXPECT_FALSE(stream.DocTran->switchedOn());
  // The crate appears at the stream's own x of 10 and 4.2 below it, so it is in the way at once
  // and need not fall there first.
  Object& crate = copyObject(*loadTemplate("level/crate"), Vec3{10, 1, 0});
  runFrames(2);
  EXPECT_TRUE(stream.bichan) << "the crate blocks it";
  EXPECT_FALSE(stream.DocRoi->switchedOn());
  EXPECT_TRUE(stream.DocTran->switchedOn());
  // The flag has to follow the crate both ways: if it were set but not cleared again, the stream
  // would go on spilling after this.
  crate.destroy();
  runFrames(2);
  EXPECT_FALSE(stream.bichan);
  EXPECT_TRUE(stream.DocRoi->switchedOn());
  EXPECT_FALSE(stream.DocTran->switchedOn());
}

}  // namespace
}  // namespace game
