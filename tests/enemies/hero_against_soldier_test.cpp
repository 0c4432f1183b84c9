// The hero's own blows against a soldier, without stand-ins on either side.
#include "tests/enemies/soldier_test.h"

namespace game {
namespace {

using HeroAgainstSoldierTest = SoldierTest;

TEST_F(HeroAgainstSoldierTest, ASlashAndAStarReachTheSoldier) {
  struct Case {
    const char* name;
    float heroX;
  };
  for (const Case& c : {Case{"slash", -1.2f}, Case{"star", -6.f}}) {
    SCOPED_TRACE(c.name);
    start(statue("Guard", 0, R"("hp": 5)"), c.heroX);
    hero().TurnRight();
    const int before = linh("Guard").hp;
    tapKey(Key::S);
    runSeconds(1);
    EXPECT_LT(linh("Guard").hp, before);
  }
}

}  // namespace
}  // namespace game
