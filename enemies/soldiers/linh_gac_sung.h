// The gunner, a guard who shoots the hero along his facing, and his animation relay.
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

// The archer with a gun: he patrols, stands and aims where he saw the hero, and his attack animation
// fires an instant shot with muzzle smoke and plays the reload. He has no HP bar, and the sword kills
// him at once. linh_gac_sung_patrol.cpp holds the start, the step, the patrol, the aim, the shot and the
// reload; linh_gac_sung_hits.cpp his answers to hits, his death and his bomb.
class LinhGacSung : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> /*centre*/) {}  // He never recentres his window.
  Routine AttackCoolDown();
  void Ban();
  void Nap();
  void KeuAtt();
  void GetAudioSource();

  // What hits him. linh_gac_sung_hits.cpp.
  void Hit(Vec2 point);
  void HitFiDao(Ref<Object> point);
  void DashOver();
  void MatHut(Vec2 point);
  void Exp();
  void HitBack();
  void HitStun(float t);
  void HitIdle();
  void BaoVeAnh();
  void ThoiBaoVe();
  void DuaDauRaDay();
  void DuaDauRaDay2();

  // The territory: the inner points move with recentring, the outer limits never.
  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  Ref<Object> GunHead;  // The muzzle.
  Ref<Speaker> audios;  // The gun's own sounds.
  Sound napdan, bandan;  // Reload, shot.
  float speed = 0, speedFollow = 0;
  int hp = 0;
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
  Ref<Object> ChamThanTrai, ChamThanPhai;  // Exclamation marks, hidden whenever a dazzle ends.
  Ref<Object> BvParticle;
  bool matThan = false;  // Sees through the hero's disguise.
  bool noBom = false;    // Carries a bomb.
  Ref<Object> matCheo;
  bool matcheohien = false;
  float khoangCach = 0;  // The width of the patrol window.
  bool ChetNo = false;   // Killed by a blast.
  float ExplorRadius = 3;
  Ref<Object> BieuCam, head, neck;
  bool chetdash = false;
  Ref<Object> Body;  // The body point, for gore and the golden star.
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  bool getAu = false;
  Ref<Speaker> audioS;
  float keuTime = 0;
  bool thankinh = false;  // A crazed voice.

  // His own parts, reached by the soldier steps (enemies/common/soldier_steps.h) too.
  friend struct LinhGacSungDescription;

  bool facingRight() const;
  void face(const Ref<Object>& point);
  void stopChasing();
  void loseSight();
  void showDisguiseIcon(bool shown);
  void runTimers();
  void hideMarks();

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

// On the gunner's sprite: the attack animation's "Ban" event fires, its "nap" event reloads.
class LinhGacSungAnimation : public Component {
 public:
  Ref<LinhGacSung> mainScript;

  void Ban();
  void nap();
};

}  // namespace game
