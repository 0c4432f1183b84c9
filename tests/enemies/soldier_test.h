// A level with soldiers on the flat floor of LevelTest, and what the soldier tests read.
#pragma once

#include "core/effect_controller.h"
#include "enemies/soldiers/linh_cam_2_kiem.h"
#include "tests/support/level_test.h"

namespace game {

// Counts the messages of one name that its object receives.
class MessageSpy : public Component {
 public:
  int exp = 0, duaDauRaDay2 = 0;
  void Exp() { ++exp; }
  void DuaDauRaDay2() { ++duaDauRaDay2; }
};

// The x of a soldier's territory markers, from his post.
struct Territory {
  float outL = -8, inL = -3, inR = 3, outR = 8;
};

class SoldierTest : public LevelTest {
 protected:

  // A soldier standing on the floor at x, his fields changed as given (JSON without braces).
  static std::string soldier(const std::string& name, float x, const std::string& fields = "",
                             const Territory& land = Territory(), const std::string& type = "enemies/soldier",
                             const std::string& component = "LinhCam2Kiem");
  // One that neither walks nor chases, so that distances stay as placed.
  static std::string statue(const std::string& name, float x, const std::string& fields = "",
                            const Territory& land = Territory());

  // Opens the level, lets the hero walk in, and puts him on the floor at x.
  void start(const std::string& objects, float heroX);

  LinhCam2Kiem& linh(const std::string& name) { return component<LinhCam2Kiem>(name + "/Soldier"); }
  Object& soldierOf(const std::string& name) { return object(name + "/Soldier"); }
  float xOf(const std::string& name) { return soldierOf(name).position().x; }
  EffectController& board() { return *EffectController::Instance(); }
  // Where the last blood burst and the last sparks were, if they are playing.
  std::optional<Vec2> bloodAt();
  std::optional<Vec2> sparksAt();
};

}  // namespace game
