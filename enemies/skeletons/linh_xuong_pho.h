// The dormant axe skeleton, his trigger volume, his animation relay and the marker on his axe.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// He lies dormant, kinematic and with his own shapes off, until his trigger wakes him; after the
// rise he fights as the skeleton swordsman at any distance, drawing an attack style after each attack,
// each with its own reach and recovery, and strikes with an axe thrust ("Xien") or slam ("Bo").
// linh_xuong_pho.cpp holds the start, the rise, the step, the walks and the blows;
// linh_xuong_pho_hits.cpp his answers to hits and his death.
class LinhXuongPho : public Component {
 public:
  enum class Linh { KhongKhien, CoKhien };  // Without, with a shield.

  void onStart() override;
  void onStep() override;
  std::string problem() const;

  void Len();  // Wakes him; his trigger calls it.
  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);
  Routine AttackCoolDown();
  void Chem();  // The thrust.
  void Bo();    // The slam.

  // What hits him. linh_xuong_pho_hits.cpp.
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
  Routine Explor();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  Linh loaiLinh = Linh::KhongKhien;
  bool lostTarget = false;  // Not read: he is never dazzled.
  float watchDistance = 0;
  std::vector<float> attackDistance;  // Per style: the attack ray is 0.5 shorter, the blows 1 longer.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, stunning = false, vanging = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;
  Ref<Shape> KhienColl;
  Ref<AnimationMachine> anim;
  float maxTimeIlde = 0, minTimeIdle = 0, maxTimeWork = 0, minTimeWork = 0;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir;
  Layers layer;
  std::vector<float> attackingTime;  // Per style: how long `attacking` stays set.
  bool active = true;  // Not read: he has no sleep band.
  float timeIdle = 0, timeWork = 0, timeMaster = 0;
  bool working = false;
  float stunningTime = 0;
  bool matting = false;
  float mattingTime = 0;
  float BatForce = 0;
  bool BVed = false;
  Ref<Object> BvParticle;
  bool matThan = false;
  bool noBom = false;  // Blows up after death.
  int attStyle = 0;
  bool awake = false;  // Risen.
  float KcachLen = 0;  // Not read.
  std::vector<Ref<Shape>> col2;  // His own shapes, off while dormant.
  bool daNgoiLen = false;        // The rise has begun.
  float timeToNgoi = 0;          // The rise, from its start to being active.
  float khoangCach = 0;
  Ref<Object> dauBua;  // The axe head, where the slam raises dust.
  float bienDo = 3;
  bool ChetChem = false;
  std::vector<Ref<Object>> NeedHide;
  Ref<Object> Body;
  float ExplorRadius = 3;
  Ref<Object> BieuCam, head;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  std::string tagTruocBV;

  // His own parts, reached by the skeleton steps (enemies/common/bone_steps.h) too.
  bool facingRight() const;
  void face(const Ref<Object>& point);
  void faceHero();
  void stopChasing();
  void loseSight();
  void turnToHero();
  void runTimers();
  void iDied();
  Routine NgoiLen();

  Ref<platform::Body> rigidBody;
};

// The volume that wakes its skeleton the first time the hero enters it.
class LinhXuongPhoTrigger : public Component {
 public:
  void onTriggerEnter(Shape& other) override;

  Ref<LinhXuongPho> linh;
  bool active = false;  // Fired.
};

// On the axe skeleton's sprite: "Xien" thrusts, "Bo" slams.
class LinhXuongPhoAninmation : public Component {
 public:
  Ref<LinhXuongPho> mainScript;

  void Xien();
  void Bo();
};

// Marks the axe part of the skeleton; nothing looks it up.
class LinhXuongPhoCaiRiu : public Component {};

}  // namespace game
