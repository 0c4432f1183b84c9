// The fixture of the game's tests: the templates every level places, on a small piece of ground.
#pragma once

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "tests/support/engine_test.h"

namespace game {

class LevelTest : public EngineTest {
 protected:
  static constexpr float kStandingY = 1.1f;  // The hero's position above the ground he stands on.

  // A solid box that covers `area`, as JSON for `objects`.
  static std::string block(const std::string& name, Rect area, const std::string& tag = "");

  // Opens a level with a floor whose top is at y 0, from x -50 to 50, and the hero at x -40.
  void openLevel(const std::string& objects = "", const std::string& hubFields = "");
  // The same, once the hero has walked in.
  void playLevel(const std::string& objects = "");
  // Drops the hero there, at rest and touching nothing.
  void placeHero(Vec2 position);
  // Puts him on the ground at that point.
  void standHero(Vec2 ground);
  // Taps the jump key and runs the frame that sees it.
  void jump();
  // Clicks the middle of that UI object with the mouse, and runs the frames that see it.
  void clickOn(const std::string& path);
  // Picks the perk of the roulette's first slot and turns down the free spin.
  void pickFirstPerk();

  ZekriMovementScript& hero() { return *ZekriMovementScript::Instance(); }
  MainEventsLog& hub() { return *MainEventsLog::Instance(); }
  Vec2 heroAt() { return hero().object().position().xy(); }
  Body& heroBody() { return *hero().object().get<Body>(); }
};

}  // namespace game
