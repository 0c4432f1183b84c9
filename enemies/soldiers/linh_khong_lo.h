// The giant, who lies dormant until he rises, his animation relay and his trigger zone.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class HealthBar;
class MainEventsLog;
class ZekriMovementScript;

// Dormant, kinematic and with his own shapes off, until he rises quietly at the start (`NgoiLuon`) or
// loudly from his zone (dust, rumble, a shake and a knock-down ring). Awake, he guards his stretch at
// any distance, draws an attack style after each attack, thrusts ("Xien") and slams ("Bo"), takes a
// star's critical only 1 time in 99 and speaks with the monster voice. linh_khong_lo.cpp holds the
// start, the rises, the step, the walks and the blows; linh_khong_lo_hits.cpp his answers and death.
class LinhKhongLo : public Component {
 public:
  void onStart() override;
  void onStep() override;
  std::string problem() const;

  void Len();  // The loud rise; his zone calls it.
  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);
  Routine AttackCoolDown();
  void Xien();
  void Bo();
  void KeuAtt();
  void GetAudioSource();

  // What hits him. linh_khong_lo_hits.cpp.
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

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  bool NgoiLuon = false;  // Rises at once, quietly, when the level starts.
  float speed = 0, speedFollow = 0;
  int hp = 0;
  float watchDistance = 0;
  std::vector<float> attackDistance;  // Per style: the attack ray is 0.5 shorter; entry 1 sets both blows' reach.
  std::vector<float> attackingTime;   // Per style: the cool-down after the attack.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  int crit = 0;  // His own critical threshold: the hub's does not apply to him.
  int attStyle = 0;
  bool EnemyDead = false, stunning = false, vanging = false, canSeePlayer = false, attacking = false;
  bool awake = false;  // Risen.
  std::vector<Ref<Shape>> col2;  // His own shapes, off while dormant.
  Ref<Object> startPoint;
  Ref<AnimationMachine> anim;
  float maxTimeIlde = 0, minTimeIdle = 0, maxTimeWork = 0, minTimeWork = 0;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir;
  Layers layer;
  float timeIdle = 0, timeWork = 0, timeMaster = 0;
  bool working = false;
  float stunningTime = 0;
  bool matting = false;
  float mattingTime = 0;
  bool BVed = false;
  Ref<Object> BvParticle;
  bool matThan = false;
  bool noBom = false;
  Ref<Object> matCheo;
  bool matcheohien = false;
  Ref<HealthBar> hbar;  // Every giant carries one.
  float khoangCach = 0;
  bool ChetNo = false;
  float ExplorRadius = 3;
  Ref<Object> BieuCam, head, neck;
  Ref<Object> Body;
  float timeBiChem = 0;
  float timeToNgoi = 0;  // The rise, from its start to being awake.
  Ref<Object> dauBua;    // The hammer head.
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  bool getAu = false;
  Ref<Speaker> audioS;
  float keuTime = 0;
  bool thankinh = false;

  // His own parts, reached by the soldier steps (enemies/common/soldier_steps.h) too.
  bool facingRight() const;
  void face(const Ref<Object>& point);
  void faceHero();
  void stopChasing();
  void loseSight();
  void showDisguiseIcon(bool shown);
  void runTimers();
  Routine NgoiLen();
  Routine LungLinhLaLenLuon();
  void iDied();
  Routine Explor();

  Ref<platform::Body> rigidBody;
  Ref<BoxShape> box;
  Ref<CircleShape> circle;
};

// On the giant's sprite: the attack animations' "Xien" and "Bo" events.
class LinhKhongLoAnimation : public Component {
 public:
  Ref<LinhKhongLo> mainScript;

  void Xien();
  void Bo();
};

// The zone that wakes a giant when the hero first walks in, `delay` seconds later.
class LinhKhongLoTrigger : public Component {
 public:
  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void Len();

  Ref<LinhKhongLo> linh;
  float delay = 0;
  bool active = false;  // Fired.
};

}  // namespace game
