// The spinner, the continuous-patrol guard with a spinning attack, and his animation relay.
#pragma once

#include "core/game.h"
#include "core/sound_picks.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class HealthBar;
class MainEventsLog;
class ZekriMovementScript;

// He sweeps through the hero like the continuous-patrol guard, but spins while he chases: `attDelay`
// after the spin starts, a ring that stops projectiles comes on and a circle around his arms kills the
// hero outright. He cannot be dazzled. linh_quay_tay.cpp holds the start, the step and the spin;
// linh_quay_tay_hits.cpp his answers to hits and his death.
class LinhQuayTay : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);
  void KeuAtt();
  void GetAudioSource();
  void att();  // The spin is armed.

  // What hits him. linh_quay_tay_hits.cpp.
  void Hit(Vec2 point);
  void Hit2(Vec2 point);
  void HitFiDao(Ref<Object> point);
  void DashOver();
  void Exp();
  void BaoVeAnh();
  void ThoiBaoVe();
  void DuaDauRaDay();
  void DuaDauRaDay2();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  bool lostTarget = false;
  float watchDistance = 0;
  float attackDistance = 0;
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
  Layers layerCheck;       // What blocks his line to the hero during a chase.
  float timeToRest = -10;  // He starts with no sight grace.
  float timeChayTiep = 0;
  bool active = true;  // Awake.
  Ref<Object> BieuCam;
  bool noBom = false;
  Ref<Object> matCheo;
  bool matcheohien = false;
  Ref<HealthBar> hbar;
  float khoangCach = 0;
  bool ChetNo = false;
  float ExplorRadius = 3;
  Ref<Object> head, neck;
  float timeBiChem = 0;
  int dashDamage = 3;
  Ref<Object> Body;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  bool BVed = false;
  Ref<Object> BvParticle;
  bool getAu = false;
  Ref<Speaker> audioS;
  float keuTime = 0;
  bool thankinh = false;
  Layers AttackLayer;      // What the cutting circle looks at.
  Ref<Object> AttTrans;    // The centre of the cutting circle.
  float toeTime = 0;       // Next sparks on a shielded hero.
  Ref<Shape> VongTranhDan; // The ring that stops projectiles, on while the spin is armed.
  float attDelay = 0.3f;
  bool bving = false;    // The spin is on.
  bool attking = false;  // The spin is armed.

  // His own parts, reached by the soldier steps (enemies/common/soldier_steps.h) too.
  bool facingRight() const;
  void face(const Ref<Object>& point);
  void stopChasing();
  void keepChasingUntilDeadline();
  void showDisguiseIcon(bool shown);
  void switchSpinOff();
  void iDied();
  Routine Explor();
  void XuyenTamTien();
  void Keu1Tieng();
  void KeuGiayChet();
  void KeuNoBom();

  Ref<platform::Body> rigidBody;
  Ref<BoxShape> box;
  Ref<CircleShape> circle;
};

// On the spinner's sprite: the spin animation's "Xoay" event plays a spin sound.
class LinhQuayTayAnimation : public Component {
 public:
  Ref<LinhQuayTay> linhScript;  // Not used by the relay.
  Ref<Speaker> audioS;
  Sounds audioclipQ;

  void Xoay();
};

}  // namespace game
