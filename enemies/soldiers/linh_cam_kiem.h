// The old-design swordsman, who chases the hero and strikes from his attack animation, and his relay.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// An older copy of the reference soldier: no pauses, no voice, no HP bar, no recentring. Each hit that
// does not kill him turns him back; each "DashOver" takes one hit point, without a throttle.
class LinhCamKiem : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  Routine AttackCoolDown();
  void Chem();

  void Hit(Vec2 point);
  void Hit2(Vec2 point);
  void DashOver();
  void Exp();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  bool lostTarget = false;  // An attack also forgets a grounded dashing hero.
  float watchDistance = 0;
  float attackDistance = 0;  // The attack test is 0.5 shorter; the blow reaches exactly this far.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;  // Where his rays start.
  Ref<AnimationMachine> anim;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir;
  Layers layer;
  float attackingTime = 2;
  bool active = true;  // Awake.

  // His own parts, reached by the old guards' steps (enemies/common/old_guard_steps.h) too.
  friend struct LinhCamKiemDescription;

  void face(const Ref<Object>& point);
  void stopChasing();
  void takeBlow();
  void iDied();

  Ref<platform::Body> rigidBody;
};

// On his sprite: the attack animation's "Chem" event strikes the blow.
class LinhCamKiemAnimation : public Component {
 public:
  Ref<LinhCamKiem> mainScript;

  void Chem();
};

}  // namespace game
