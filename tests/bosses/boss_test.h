// A level with a boss arena on the flat floor of LevelTest, and what the boss tests read.
#pragma once

#include "bosses/boss1.h"
#include "bosses/boss2.h"
#include "core/effect_controller.h"
#include "tests/support/level_test.h"

namespace game {

class BossTest : public LevelTest {
 protected:
  // The arena template `kind` ("boss1" or "boss2") at x, its boss's fields changed as given (JSON
  // without braces); the arena spans 12 either side, the patrol window 4.
  static std::string arena(const std::string& kind, float x, const std::string& fields = "") {
    const std::string boss = kind == "boss1" ? "Boss1" : "Boss2";
    return joinText(R"({"name": "A", "template": "bosses/)", kind, R"(", "position": [)", x,
                    R"(, 0], "overrides": {"OutL": {"position": [-12, 0]}, "OutR": {"position": [12, 0]}, ")", boss,
                    R"(": {"components": {")", boss, R"(": {)", fields, "}}}}}");
  }
  // Opens the level with the arena and puts the hero on the floor at x.
  void start(const std::string& objects, float heroX) {
    playLevel(objects);
    standHero({heroX, 0});
  }
  Boss1& boss1() { return component<Boss1>("A/Boss1"); }
  Boss2& boss2() { return component<Boss2>("A/Boss2"); }
  EffectController& board() { return *EffectController::Instance(); }
  bool sparksPlaying() { return board().TiaLua->isPlaying(); }
};

}  // namespace game
