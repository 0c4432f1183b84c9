// The trap fixture and its spies.
#include "tests/level/level_world_test.h"

#include <algorithm>

#include "platform/describe.h"

namespace game {

// Lists the state and operations of the two spies and gives the trap tests their helpers for
// placing a template and opening a level. start() has to run before spy() is used, because it is
// what puts HeroMessages on the hero.
COMPONENT(HeroMessages) {
  STATE(heard);
  OPERATIONS(ZekriBiDinhDoc, ZekriBiSetGiat, ZekriBiTrapDam, ZekriDies, TrapHurt, TrapHold,
             ZekriTrungDanSpam);
}

COMPONENT(BlastSpy) {
  STATE(exp);
  OPERATIONS(Exp);
}

// Matches whole entries, argument included: "TrapHold 2" is not counted under "TrapHold".
int HeroMessages::count(const std::string& message) const {
  return static_cast<int>(std::count(heard.begin(), heard.end(), message));
}

std::string LevelWorldTest::placed(const std::string& name, const std::string& type, Vec2 at,
                                   const std::string& fields) {
  // The comma before fields is added here, so fields must not begin with one.
  return joinText(R"({"name": ")", name, R"(", "template": "level/)", type, R"(", "position": [)", at.x, ',',
                  at.y, "]", fields.empty() ? "" : ", " + fields, "}");
}

void LevelWorldTest::start(const std::string& objects, float heroX) {
  playLevel(objects);
  // Added before the hero is stood in place, so that messages sent to him meanwhile are heard too.
  hero().object().add<HeroMessages>();
  standHero({heroX, 0});
}

}  // namespace game
