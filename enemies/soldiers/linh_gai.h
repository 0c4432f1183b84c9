// The old-design guard with a spiked shield, and the small component on his shield.
#pragma once

#include <vector>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// He lowers his shield for a moment when he starts to chase, stabs by contact while he paces his own
// window, and raises the shield again 1 s after the shield reports that it killed the hero. During a
// shield movement his speeds are 0. A dead one stays as a frozen body; `bodyDestroy` goes after 3 s.
class LinhGai : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void HaKhien();
  void NangKhien();
  void NangSauTime();
  void DiTiep();
  void StopAni();

  void Hit(Vec2 point);
  void Hit2(Vec2 point);
  void DashOver();
  void Exp();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  float watchDistance = 0;
  float attackDistance = 0;  // The contact ray, exactly this long.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, canSeePlayer = false;
  Ref<Object> startPoint;  // Where his rays start.
  float speedtg = 0, speedFollowtg = 0;  // The authored speeds, given back after a shield movement.
  Ref<AnimationMachine> anim;
  Ref<Object> MySpriteOBJ;
  std::vector<Ref<Object>> bodyDestroy;  // Removed 3 s after his death.
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir;
  Layers layer;
  bool speak = true;  // The stab sound is still to be played.
  bool active = true;  // Awake.
  bool up = true;      // The shield is raised.

  // His own parts, reached by the old guards' steps (enemies/common/old_guard_steps.h) too.
  friend struct LinhGaiDescription;

  void face(const Ref<Object>& point);
  void stopChasing();
  void iDied();

  Ref<platform::Body> rigidBody;
};

// On the shield: the scene calls `KilledPlayer` when the shield has killed the hero.
class LinhGaiShield : public Component {
 public:
  Ref<Object> mainEnemyScript;  // The guard.

  void KilledPlayer();
};

}  // namespace game
