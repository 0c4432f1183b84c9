// The bomb-carrying skeleton, who blows himself up beside the hero, and his animation relay.
#pragma once

#include <string>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// He guards his stretch like the skeleton swordsman, but his attack's "TuNo" event (or the fan's
// "AttackNo") blows him up with everything within 4 units. Killed any other way before that, he throws
// his bomb out of his arms. His death is instant: the bones collapse and he is gone.
// linh_xuong_om_bom.cpp holds the start, the step, the walks and the blast; linh_xuong_om_bom_hits.cpp
// his answers to hits and his death.
class LinhXuongOmBom : public Component {
 public:
  enum class Linh { KhongKhien, CoKhien };  // Without, with a shield.

  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);
  Routine AttackCoolDown();
  void Chem();      // The template's blow; nothing of his calls it.
  void AttackNo();  // The blast of the bomb in his arms, once.

  // What hits him. linh_xuong_om_bom_hits.cpp.
  void Hit(Vec2 point);
  void DashOver();
  void Exp(Vec3 point);
  void MatHut(Vec2 bdPos);
  void BatRa();
  void BaoVeAnh();
  void ThoiBaoVe();
  void HitBack();
  void HitStun(float t);
  void HitIdle();
  Routine VangRa();
  Routine BTh();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  Linh loaiLinh = Linh::KhongKhien;
  bool lostTarget = false;  // Not read: he is never dazzled.
  float watchDistance = 0;
  float attackDistance = 0;  // The attack ray is 0.5 shorter.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, stunning = false, vanging = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;
  Ref<Shape> KhienColl;  // Not read.
  Ref<Object> quaBomPos;  // Not read.
  Ref<AnimationMachine> anim;
  float maxTimeIlde = 0, minTimeIdle = 0, maxTimeWork = 0, minTimeWork = 0;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir;
  Layers layer;
  float attackingTime = 2;
  bool active = true;  // Awake.
  float timeIdle = 0, timeWork = 0, timeMaster = 0;
  bool working = false;
  float stunningTime = 0;
  bool matting = false;
  float mattingTime = 0;
  float BatForce = 0;
  bool BVed = false;
  Ref<Object> ChamThanTrai, ChamThanPhai;  // Two marks, hidden at the start and never shown.
  Ref<Object> BvParticle;
  bool matThan = false;
  bool noBom = false;  // Not read: his bomb is his attack.
  float khoangCach = 0;
  bool ChetChem = false;
  float ExplorRadius = 4;  // His own blast.
  Ref<Object> quaBom;      // The bomb he throws at any other death.
  float force = 0;
  bool noChua = false;     // The bomb is spent.
  Ref<Object> BieuCam, head;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  std::string tagTruocBV;

  // His own parts, reached by the skeleton steps (enemies/common/bone_steps.h) too.
  bool facingRight() const;
  void face(const Ref<Object>& point);
  void stopChasing();
  void loseSight();
  void turnToHero();
  void runTimers();
  void iDied();

  Ref<platform::Body> rigidBody;
};

// On the carrier's sprite: the attack animation's "TuNo" event blows him up.
class LinhXuongOmBomAnimation : public Component {
 public:
  Ref<LinhXuongOmBom> linh;

  void TuNo();
};

}  // namespace game
