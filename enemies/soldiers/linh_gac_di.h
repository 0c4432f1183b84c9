// The old-design pacing guard, who kills by touch while he paces across the hero.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// He walks his window without pauses. Once he sees the hero, the window is recentred on him every step
// and the guard paces to and fro across it, through him; a short ray ahead kills the hero whenever it
// meets him, unless he is shielded or dashing. No voice, no HP bar, no drop; a falling jar kills him.
class LinhGacDi : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);

  void Hit(Vec2 point);
  void Hit2(Vec2 point);
  void DashOver();
  void Exp();
  void BaoVeAnh();
  void ThoiBaoVe();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  float watchDistance = 0;
  float attackDistance = 0;  // The contact ray, exactly this long.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, canSeePlayer = false;
  Ref<Object> startPoint;  // Where his rays start.
  Ref<AnimationMachine> anim;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir;
  Layers layer;
  bool active = true;    // Awake.
  float khoangCach = 0;  // The width of the patrol window.
  bool ChetNo = false;   // Killed by a blast.
  Ref<Object> head, neck, Body;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  bool BVed = false;
  Ref<Object> BvParticle;

 private:
  friend struct LinhGacDiDescription;

  void face(const Ref<Object>& point);
  void stopChasing();
  void iDied();

  Ref<platform::Body> rigidBody;
  Ref<BoxShape> box;
  Ref<CircleShape> circle;
};

}  // namespace game
