// What the hero's combat tests share: dummy targets on the test level, and the hero ready to fight.
#pragma once

#include "core/effect_controller.h"
#include "hero/combat_showcase.h"
#include "hero/throwing_star.h"
#include "tests/support/level_test.h"

namespace game {

class CombatTest : public LevelTest {
 protected:
  static constexpr float kDummyY = 0.9f;  // A dummy's middle, when it stands on the floor.

  // A dummy of the "combat" scene, as JSON for `objects`; `fields` go to its CombatDummy.
  static std::string dummy(const std::string& name, float x, const std::string& tag = "Enemy",
                           const std::string& fields = "") {
    return joinText(R"({"name": ")", name, R"(", "template": "hero/combat_dummy", "tag": ")", tag,
                    R"(", "position": [)", x, ',', kDummyY, R"(], "components": {"CombatDummy": {)", fields,
                    "}}}");
  }

  // Opens the test level with these objects and stands the hero at x 0, facing right. No throw turns
  // critical unless a test asks for it.
  void arena(const std::string& objects = "") {
    playLevel(objects);
    standHero({0, 0});
    hero().fidaoRate = 0;
  }

  // Presses the key and runs the frame that sees it.
  void press(Key key) {
    tapKey(key);
    runFrames(1);
  }

  int got(const std::string& dummyName, const std::string& message) {
    const auto& received = component<CombatDummy>(dummyName).received;
    const auto found = received.find(message);
    return found == received.end() ? 0 : found->second;
  }

  EffectController& board() { return *EffectController::Instance(); }
  static int timesPlayed(const Ref<Emitter>& emitter) { return *emitter->fieldNamed<int>("timesPlayed"); }
  FiTieuPool& pool() { return *hero().fiPool; }
  Object& star(const std::string& name) { return object("InTheWorld/Stars/" + name); }
};

}  // namespace game
