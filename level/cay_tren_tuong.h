// The wall plant: it opens when the hero is in its window and lobs bombs at him along an aimed arc.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/trajectory.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

class CayTrenTuong : public Component {
 public:
  static constexpr float kMostForce = 22;  // The aim's launch speed stops here.
  static constexpr float kForceStep = 0.5f;
  static constexpr float kAboveReach = 10;  // The hero must be lower than this above the plant.
  static constexpr float kGoneAfterDeath = 15;

  int hp = 0;
  Ref<Object> startPoint;      // Where the bombs leave, turned to the launch angle.
  Ref<Object> outL;            // Only its x: the far end of the reach.
  Ref<AnimationMachine> anim;  // Triggers "Mo", "Dong", "Nem"; on the sprite child.
  bool nhinTrai = true;        // Faces left.
  float nemDelay = 0;          // Between throws.
  Ref<Object> quaBom;          // The bomb, copied; it has a body.
  float gocban = 0;            // Launch angle, degrees.
  float firstDelay = 0;        // From opening to the first throw.

  float force = 0;  // The launch speed of the last aim.
  float nemTime = 0;
  Ref<TrajectoryPredictor> tp;
  float xMax = 0;
  bool active = true, EnemyDead = false, closing = false;
  Ref<Object> player;
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;

  void onStart() override;
  void onFrame() override;
  void Nem();
  void NhaHat() { Nem(); }
  void Hit(Vec2 p);
  void Hit2(Vec2 p);
  void DashOver();
  void Exp();

 private:
  bool heroInWindow(Vec2 hero) const;
  void aim();
  void iDied();
};

// On the sprite child: the throw animation's event reaches the plant through it.
class CayTrenTuongAnim : public Component {
 public:
  Ref<CayTrenTuong> cayScript;

  void BanHat();
};

}  // namespace game
