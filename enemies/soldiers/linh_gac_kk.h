// The continuous-patrol guard, who never rests and sweeps back and forth through the hero.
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

// He walks his window without pauses; once he has seen the hero his window is centred on him at every
// step and he paces across it at chase speed, so a contact ray along his facing cuts the hero, at most
// once a second. The chase outlives the last clear line to the hero by `timeChayTiep`. No attack
// animation, stun or shield bounce. linh_gac_kk.cpp holds the start, the step and the walks;
// linh_gac_kk_hits.cpp his answers to hits and his death.
class LinhGacKK : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);
  void KeuAtt();
  void GetAudioSource();

  // What hits him. linh_gac_kk_hits.cpp.
  void Hit(Vec2 point);
  void Hit2(Vec2 point);
  void HitFiDao(Ref<Object> point);
  void DashOver();
  void MatHut(Vec2 point);
  void Exp();
  void BaoVeAnh();
  void ThoiBaoVe();
  void DuaDauRaDay();
  void DuaDauRaDay2();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  bool lostTarget = false;  // A dazzle also forgets a grounded dashing hero.
  float watchDistance = 0;
  float attackDistance = 0;  // The contact ray, exactly.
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
  Layers layerCheck;      // What blocks his line to the hero during a chase.
  float timeToRest = 0;   // Until then he chases without a clear line.
  float timeChayTiep = 0; // How long the chase outlives the last clear line.
  bool active = true;     // Awake.
  Ref<Object> BieuCam;
  bool noBom = false;  // Carries a bomb.
  Ref<Object> matCheo;
  bool matcheohien = false;
  Ref<HealthBar> hbar;
  float khoangCach = 0;  // The width of the patrol window.
  bool ChetNo = false;   // Killed by a blast.
  float ExplorRadius = 3;
  Ref<Object> head, neck;
  bool chetdash = false;  // Never set: every kill rolls the star's drop rate.
  float timeBiChem = 0;
  int dashDamage = 3;
  bool matting = false;
  float mattingTime = 0;
  Ref<Object> Body;  // The body point, for gore and the golden star.
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  bool BVed = false;
  Ref<Object> BvParticle;
  bool getAu = false;
  Ref<Speaker> audioS;
  float keuTime = 0;
  bool thankinh = false;  // A crazed voice.
  float TimeToAtt = 0;    // The contact ray cuts only after this time.

  // His own parts, reached by the soldier steps (enemies/common/soldier_steps.h) too.
  bool facingRight() const;
  void face(const Ref<Object>& point);
  void stopChasing();
  void keepChasingUntilDeadline();
  void showDisguiseIcon(bool shown);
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

}  // namespace game
