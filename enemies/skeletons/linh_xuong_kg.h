// The shielded skeleton, a swordsman thrown back hard by a blocked blow, and his animation relay.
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

// The skeleton swordsman with a heavier answer to a blow on his shield: thrown back and held for 0.8 s,
// never past 0.5 inside his outer limits, and a patrol window kept 1 unit inside them.
// linh_xuong_kg_patrol.cpp holds the start, the step, the patrol, the chase and the blow;
// linh_xuong_kg_hits.cpp his answers to hits and his death.
class LinhXuongKG : public Component {
 public:
  enum class Linh { KhongKhien, CoKhien };  // Without, with a shield.

  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);
  Routine AttackCoolDown();
  void Chem();

  // What hits him. linh_xuong_kg_hits.cpp.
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
  float vangingTime = 0;  // When the bounce ends.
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

// On the shielded skeleton's sprite: the attack animation's "Chem" event strikes the blow.
class LinhXuongKGAnimation : public Component {
 public:
  Ref<LinhXuongKG> mainScript;

  void Chem();
};

}  // namespace game
