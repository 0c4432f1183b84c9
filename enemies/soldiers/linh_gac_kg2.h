// The shielded guard, a swordsman whose shield never leaves him, and his animation relay.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class HealthBar;
class MainEventsLog;
class ZekriMovementScript;

// The reference soldier with the shield made permanent: every shield bounce flings him back, he cries
// the strong attack cry, and his pierce steps the shield aside too. linh_gac_kg2_patrol.cpp holds the
// start, the step, the patrol, the chase and the blow; linh_gac_kg2_hits.cpp his answers to hits.
class LinhGacKG2 : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);
  Routine AttackCoolDown();
  void Chem();
  void KeuAtt();
  void GetAudioSource();

  // What hits him. linh_gac_kg2_hits.cpp.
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

  // The territory: the inner points move with recentring, the outer limits never.
  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  bool lostTarget = false;  // A dazzle also forgets a grounded dashing hero.
  float watchDistance = 0;
  float attackDistance = 0;  // The attack ray is 0.5 shorter, the blow 1 longer.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, stunning = false, vanging = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;  // Where his rays start.
  Ref<Shape> KhienColl;  // Required: the shield.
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
  float vangingTime = 0;
  Ref<Object> BvParticle;
  bool matThan = false;  // Sees through the hero's disguise.
  bool noBom = false;    // Carries a bomb.
  Ref<Object> matCheo;
  bool matcheohien = false;
  Ref<HealthBar> hbar;
  float khoangCach = 0;  // The width of the patrol window.
  float bienDo = 3;      // A shield bounce does not push him this near the limit behind him.
  bool ChetNo = false;   // Killed by a blast.
  float ExplorRadius = 3;
  Ref<Object> BieuCam, head, neck;
  bool chetdash = false;
  float timeBiChem = 0;
  int dashDamage = 3;
  Ref<Object> Body;  // The body point, for gore and the golden star.
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  bool getAu = false;
  Ref<Speaker> audioS;
  float keuTime = 0;
  bool thankinh = false;  // A crazed voice.

  // His own parts, reached by the soldier steps (enemies/common/soldier_steps.h) too.
  friend struct LinhGacKG2Description;

  bool facingRight() const;
  void face(const Ref<Object>& point);
  void loseSight();
  void stopChasing();
  void showDisguiseIcon(bool shown);
  void runTimers();

  void iDied();
  Routine Explor();
  Routine VangRa();
  void XuyenTamTien();
  void Keu1Tieng();
  void KeuGiayChet();
  void KeuNoBom();

  Ref<platform::Body> rigidBody;
  Ref<BoxShape> box;
  Ref<CircleShape> circle;
};

// On the soldier's sprite: the attack animation's "Chem" event strikes the blow.
class LinhGacKG2Animation : public Component {
 public:
  Ref<LinhGacKG2> mainScript;

  void Chem();
};

}  // namespace game
