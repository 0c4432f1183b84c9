// The bomb carrier, who runs at the hero to blow himself up, his animation relay and his dropped bomb.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// A soldier hugging a bomb: he patrols and chases like the reference soldier, and his attack's "TuNo"
// event (or the fan's "AttackNo") blows him up with everything within 4 units. Killed any other way he
// drops the bomb, which goes off by itself. No money, no HP bar, no voice but a running cry.
// linh_om_bom.cpp holds the start, the step, the walks and the blast; linh_om_bom_hits.cpp his answers
// to hits, his death and the dropped bomb.
class LinhOmBom : public Component {
 public:
  enum class Linh { KhongKhien, CoKhien };  // Without, with a shield.

  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);
  Routine AttackCoolDown();
  void AttackNo();  // The blast of the bomb in his arms, once.

  // What hits him. linh_om_bom_hits.cpp.
  void Hit(Vec2 point);
  void HitFiDao(Ref<Object> point);
  void DashOver();
  void MatHut(Vec2 point);
  void BatRa();
  void Exp();
  void HitBack();
  void HitStun(float t);
  void HitIdle();
  void BaoVeAnh();
  void ThoiBaoVe();
  void DuaDauRaDay();
  void DuaDauRaDay2();
  Routine BTh();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  Linh loaiLinh = Linh::KhongKhien;
  bool lostTarget = false;
  float watchDistance = 0;
  float attackDistance = 0;  // The attack ray is 0.5 shorter.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, stunning = false, vanging = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;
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
  Ref<Object> ChamThanTrai, ChamThanPhai;  // Two marks over him, kept hidden.
  Ref<Object> BvParticle;
  bool matThan = false;
  Ref<Object> matCheo;
  bool matcheohien = false;
  float khoangCach = 0;
  float keuTime = 0;
  bool ChetNo = false;
  float ExplorRadius = 4;  // His own blast.
  Ref<Object> head, Body, BieuCam;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  Ref<Object> quaBom;  // The bomb dropped at a death by anything but his own blast.
  float force = 0;     // The push given to it.
  bool noChua = false; // The bomb is spent: blown up or dropped.

  // His own parts, reached by the soldier steps (enemies/common/soldier_steps.h) too.
  bool facingRight() const;
  void face(const Ref<Object>& point);
  void loseSight();
  void stopChasing();
  void showDisguiseIcon(bool shown);
  void hideMarks();
  void runTimers();
  void iDied();
  Routine VangRa();
  void XuyenTamTien();

  Ref<platform::Body> rigidBody;
  Ref<BoxShape> box;
  Ref<CircleShape> circle;
};

// On the carrier's sprite: the attack animation's "TuNo" event blows him up.
class LinhOmBomAnimation : public Component {
 public:
  Ref<LinhOmBom> linh;

  void TuNo();
};

// The bomb a carrier drops: it goes off `timeExplor` seconds after it appears.
class LinhOmBomQuaBom : public Component {
 public:
  void onStart() override;
  void Explor();

  float timeExplor = 0;
  float ExplorRadius = 4;
};

}  // namespace game
