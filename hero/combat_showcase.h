// The components of the "combat" scene, where every rule of the hero's fighting can be tried out.
#pragma once

#include <map>

#include "core/game.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace game {

// Stands in for whatever the hero's blows and stars are meant for: it counts every message it gets and
// shows the latest over its head. With `hp` it goes down after that many blows (the sword's during a
// dash reported as a dash kill), lies as a body tagged "Thit" and gets up again.
class CombatDummy : public Component {
 public:
  void onStart() override;

  void Hit(Vec2 p);
  void Hit2();
  void HitFiDao(Ref<Object> point);
  void DashOver();
  void MatHut(Vec2 from);
  void BatRa();
  void DashDown();
  void Chem1Hit();
  void ActiveNow();
  void DuaDauRaDay();
  void GetUp();

  int hp = 0;            // 0: it never goes down.
  float blowGap = 0.3f;  // Blows closer together than this count once.
  // Answers a critical throw like an enemy, handing the hero these points; `big`: like a boss.
  bool answersCritical = false, big = false, facesRight = false;
  Ref<Object> head, body;
  Ref<WorldText> label;

  std::map<std::string, int> received;  // Every message by name, with how often it came.
  std::vector<std::string> latest;      // The last few, newest last.
  int blows = 0;
  float nextBlow = 0;
  std::string standingTag;

 private:
  void note(const std::string& message);
  void blow(bool bySword);
};

// Switches for what the saved upgrades and the perks would change, so that each can be tried here.
class CombatShowcase : public Component {
 public:
  void onStart() override;

  void TogglePierce();
  void ToggleSoftBounce();
  void ToggleDashShield();
  void ToggleControlStyle();

  float dashCoolDown = 1;  // Instead of the level's, so that the dash can be tried again and again.
  Ref<UiLabel> caption;

 private:
  void show();
};

}  // namespace game
