// A timed damage zone: its shapes switch on after a delay and off after a while, it may slide along a
// curve, shake the camera and end itself, and it kills the hero who stays inside, once per interval.
#pragma once

#include <vector>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/curve.h"
#include "platform/physics.h"

namespace game {

// Every activation replays the whole timeline; deactivation resets it. A time of 0 or less never fires.
class EnemyColliderDamage : public Component {
 public:
  float delay = 0;  // Shapes off this long after each activation; 0: they stay on.
  std::vector<Ref<Shape>> colliders;
  float attackTime = 0;  // Least time between two hits on the hero.
  float delayTimer = 0, attackTimer = 0;
  float disableTime = 0;  // Shapes off this long after each activation.
  float disableTimer = 0;
  float activeFalseTime = 0;  // The zone switches itself off this long after each activation.
  float activeDisableTimer = 0;
  Ref<Object> impactParticle;  // Copied at the hero when he is hit.
  bool isMove = false;
  Ref<Object> target;  // The slide's end (its local position).
  SmoothCurve animationCurve;
  float duration = 0;
  float elapsedTime = 0;
  Vec3 startPosition, originPosition;
  bool isBienMatAfterDamage = false;
  bool isRungManh = false;
  float rungDatTime = 0;
  float rungDatTimer = 0;
  Ref<AnimationMachine> animator;  // Gets the trigger "Die".
  float dieTime = 0;
  float dieTimer = 0;

  void onStart() override;
  void onFrame() override;
  void onTriggerStay(Shape& other) override;
  void onDisable() override;

  void SetActive() { object().setActive(true); }
  void SetDisable() { object().setActive(false); }

  std::string problem() const;

 private:
  void switchColliders(bool on);
  bool started = false;
};

}  // namespace game
