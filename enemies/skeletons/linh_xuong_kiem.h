// The skeleton swordsman, the reference skeleton, and his animation relay.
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

// He guards his stretch like a soldier, silently: patrol with pauses, a forward sight ray, a chase and a
// sword blow from his attack animation. A dash kills him at once, and he dies into bones.
// linh_xuong_kiem_patrol.cpp holds the start, the step, the patrol, the chase and the blow;
// linh_xuong_kiem_hits.cpp his answers to hits and his death.
class LinhXuongKiem : public Component {
 public:
  enum class Linh { KhongKhien, CoKhien };  // Without, with a shield.

  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);
  Routine AttackCoolDown();
  void Chem();

  // What hits him. linh_xuong_kiem_hits.cpp.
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
  bool lostTarget = false;  // A dazzle also forgets a grounded dashing hero.
  float watchDistance = 0;
  float attackDistance = 0;  // The attack ray is 0.5 shorter, the blow 1 longer.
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
  Ref<Object> BvParticle;
  bool matThan = false;  // Sees through the hero's disguise.
  bool noBom = false;    // Blows up after death.
  float khoangCach = 0;  // The width of the patrol window.
  float bienDo = 3;      // A shield bounce does not push him this near the limit behind him.
  bool ChetChem = false;  // Killed by a dash or a blast: his bones may burst.
  std::vector<Ref<Object>> NeedHide;
  Ref<Object> Body;  // Where the body's bones go.
  float ExplorRadius = 3;
  Ref<Object> BieuCam, head;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  std::string tagTruocBV;  // The tag he had before a witch's shield.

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

// On the swordsman's sprite: the attack animation's "Chem" event strikes the blow.
class LinhXuongKiemAnimation : public Component {
 public:
  Ref<LinhXuongKiem> mainScript;

  void Chem();
};

}  // namespace game
