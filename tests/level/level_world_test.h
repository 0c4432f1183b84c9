// A level with traps on the flat floor of LevelTest, and a spy for what the traps send the hero.
#pragma once

#include <string>
#include <vector>

#include "core/effect_controller.h"
#include "tests/support/level_test.h"

namespace game {

// Put on the hero: records the damage messages he is sent, in order, with their argument if any.
class HeroMessages : public Component {
 public:
  std::vector<std::string> heard;

  void ZekriBiDinhDoc() { heard.emplace_back("ZekriBiDinhDoc"); }
  void ZekriBiSetGiat() { heard.emplace_back("ZekriBiSetGiat"); }
  void ZekriDies() { heard.emplace_back("ZekriDies"); }
  void TrapHurt() { heard.emplace_back("TrapHurt"); }
  void TrapHold(float seconds) { heard.push_back("TrapHold " + std::to_string(static_cast<int>(seconds))); }
  void ZekriTrungDanSpam(int dan) { heard.push_back("ZekriTrungDanSpam " + std::to_string(dan)); }
  void ZekriBiTrapDam() { heard.emplace_back("ZekriBiTrapDam"); }
  int count(const std::string& message) const;
};

// Counts the blasts that reach its object.
class BlastSpy : public Component {
 public:
  int exp = 0;
  void Exp() { ++exp; }
};

class LevelWorldTest : public LevelTest {
 protected:
  // Opens the level with these objects, lets the hero walk in and puts him on the floor at x, with the spy.
  void start(const std::string& objects, float heroX = 0);
  HeroMessages& spy() { return *hero().object().get<HeroMessages>(); }
  void shield() { hero().tgbv = now() + 1000; }
  EffectController& board() { return *EffectController::Instance(); }
  // A template of assets/templates/level/, named and placed, with its fields changed (JSON without braces).
  static std::string placed(const std::string& name, const std::string& type, Vec2 at,
                            const std::string& fields = "");
};

}  // namespace game
