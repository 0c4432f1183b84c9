// The witch who shields other enemies, her animation relay, her orb and the shield piece she lends.
#pragma once

#include <vector>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class HealthBar;
class MainEventsLog;
class ZekriMovementScript;

// She tells every enemy on `BvTarget` "BaoVeAnh" when she starts and "ThoiBaoVe" when she dies. Between
// her inner borders she walks without pausing, follows a hero she has seen and plays her attack when he
// is within reach; what the attack does is her orb's business (her template). phu_thuy.cpp holds the
// start, the step, the patrol and the chase; phu_thuy_hits.cpp her answers to hits and her death.
class PhuThuy : public Component {
 public:
  void onStart() override;
  void onStep() override;

  // What hits her. phu_thuy_hits.cpp.
  void Hit(Vec2 point);
  void Hit2();
  void DashOver();
  void Exp();
  void MatHut(Vec2 p);
  // For her own animation events.
  void Nap();
  void Ban() {}
  void Dissaphia();
  Routine AttackCoolDown();

  std::vector<Ref<Object>> BvTarget;  // The enemies she shields; empty entries are skipped.
  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  bool lostTarget = false;  // A dazzle also loses a grounded dashing hero.
  float watchDistance = 0, attackDistance = 0;
  Ref<Speaker> audios;
  Sound napdan;
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;  // Where her rays start.
  Ref<Object> diePos;      // Where the death particle plays.
  Ref<Emitter> diePar;
  Ref<AnimationMachine> anim;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir{1, 0};
  Layers layer;
  float attackingTime = 2;
  bool active = true;  // Awake.
  bool die = false;    // The death routine has run.
  Ref<HealthBar> hbar;
  bool matting = false;
  float mattingTime = 0;
  Ref<Object> BieuCam, head, neck;
  float timeBiChem = 0;
  int dashDamage = 3;

 private:
  bool facingRight() const;
  void face(const Ref<Object>& point);
  void forget();
  void loseSight();
  void patrol();
  void chase();
  void dying();

  Ref<platform::Body> rigidBody;
};

// On her sprite: the attack animation's "Chem" event, which changes nothing.
class PhuThuyAnimation : public Component {
 public:
  Ref<PhuThuy> mainScript;

  void Chem() {}
};

// On her orb. It has no behaviour of its own.
class PhuThuyQuaCau : public Component {};

// A shield collider placed on a protected enemy: a star that strikes it turns that enemy to the hero.
class KhienPhuThuy : public Component {
 public:
  Ref<Object> LinhScript;

  void Hit(Vec2 point);
  void DashOver() {}
};

}  // namespace game
