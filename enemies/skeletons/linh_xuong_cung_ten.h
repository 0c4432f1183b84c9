// The skeleton archer, who stands and shoots instead of chasing, and his animation relay.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// He patrols and sees like the skeleton swordsman, but once he has seen the hero he stands, faces him and
// shoots when he is in line; his attack animation's events shoot ("Ban") and reload ("nap"). A blocked
// blow does not move him. linh_xuong_cung_ten_patrol.cpp holds the start, the step, the patrol, the aim
// and the shot; linh_xuong_cung_ten_hits.cpp his answers to hits and his death.
class LinhXuongCungTen : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);
  Routine AttackCoolDown();
  void Chem();
  void Ban();
  void Nap();

  // What hits him. linh_xuong_cung_ten_hits.cpp.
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
  Routine Explor();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  Ref<Object> GunHeadL, GunHeadR;  // Where arrows leave, facing left and right, turned as they fly.
  Ref<Speaker> audios;
  Sound napdan, bandan;  // The reload sound; the shot's is the effect board's.
  float speed = 0, speedFollow = 0;
  int hp = 0;
  bool lostTarget = false;  // A dazzle also forgets a grounded dashing hero.
  float watchDistance = 0;
  float attackDistance = 0;  // The attack ray is 0.5 shorter.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, stunning = false, vanging = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;  // Where his rays start.
  Ref<Shape> KhienColl;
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
  Ref<Object> ChamThanTrai, ChamThanPhai;  // The dazzle marks, hidden when a dazzle ends.
  Ref<Object> BvParticle;
  bool matThan = false;  // Sees through the hero's disguise.
  bool noBom = false;    // Blows up after death.
  float khoangCach = 0;  // The width of the patrol window.
  bool ChetChem = false;  // Killed by a dash or a blast: his bones may burst.
  std::vector<Ref<Object>> NeedHide;
  Ref<Object> Body;  // Where the body's bones go.
  float ExplorRadius = 3;
  Ref<Object> BieuCam, head;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  std::string tagTruocBV;  // The tag he had before a witch's shield.
  Ref<Object> muiTen;      // The arrow, copied at the gun head; its own components fly it.

  // His own parts, reached by the skeleton steps (enemies/common/bone_steps.h) too.
  bool facingRight() const;
  void face(const Ref<Object>& point);
  void stopChasing();
  void loseSight();
  void turnToHero();
  void hideDazzleMarks();
  void runTimers();
  void iDied();

  Ref<platform::Body> rigidBody;
};

// On the archer's sprite: the attack animation's "Ban" shoots and "nap" reloads.
class LinhXuongCungTenAnimation : public Component {
 public:
  Ref<LinhXuongCungTen> mainScript;

  void Ban();
  void nap();
};

}  // namespace game
