// The sniper, a rifleman who watches one fixed line, with his animation relay and his second collider.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class ZekriMovementScript;

// He never moves, turns or sleeps. A hero on his line starts the firing animation; its shot fires along
// the same line and hits the hero if he is still the first thing on it, and a cool-down follows. Any
// blow kills him, and his body stays with a blood fountain.
class Sniper : public Component {
 public:
  Ref<Object> startPoint;  // The line's origin.
  Ref<Object> endPoint;    // Gives its direction at the start.
  Ref<Object> GunHead;     // The muzzle.
  float maxDistance = 0;   // The ray's length, whatever the points' distance.
  float cooldown = 0;      // After a shot.
  Ref<Speaker> audioS;
  Sound fireA, readyA, dieA;
  Vec2 dir;  // From the start to the end point, as it is: only its direction counts.
  bool waiting = false;
  bool alive = false;
  Ref<AnimationMachine> anim;  // Triggers "ban" and "die".
  Layers layer;
  Ref<Object> maufun;  // The blood fountain.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<Object> body;  // For the hero's finisher.

  void onStart() override;
  void onFrame() override;
  void ReadyToFire();
  void FireOneShot();
  Routine CoolDown();
  void die(Vec2 point);

  void Hit(Vec2 point) { die(point); }
  void Hit2(Vec2 point) { die(point); }
  void DashOver();
  void Exp(Vec2 point) { die(point); }
  void HitFiDao(Ref<Object> star);
  void DuaDauRaDay();
  void DuaDauRaDay2() { DuaDauRaDay(); }
};

// On his sprite: the firing animation's two events.
class SniperAnimation : public Component {
 public:
  Ref<Sniper> main;

  void ReadyToFire();
  void FireOneShot();
};

// On a further collider of his: a dash through it reaches him.
class SniperMid : public Component {
 public:
  Ref<Sniper> main;

  void DashOver();
};

}  // namespace game
