// The first boss, a sword fighter who guards his arena, with his animation relay and two small pieces
// of the boss levels: the dragon marker and the final boss's call to fight.
#pragma once

#include <vector>

#include "core/game.h"
#include "core/sound_picks.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// He sleeps tagged "Metal" until woken, then patrols his arena, chases the hero and attacks in one of
// three styles by distance: near, far (every 4 s at most) and a spin within 2 units. His kick lunges
// toward `KickPos` and knocks the hero down. boss1_fight.cpp holds the start, the step, the patrol, the
// chase, the kick and the blow; boss1_hits.cpp his answers to hits, his shield, voice and death.
class Boss1 : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void ActiveBossNow() { BossActive = true; }
  void SetupTarget(Ref<Object> t);
  // The style for a hero `d` units away along x: 1 far and past the cool-down, 2 within 2, else 0.
  static int styleFor(float d, float clock, float att1Cooldown);

  // Animation events and calls by name.
  void Chem();
  void ChemFx();
  void Kick() { kicking = true; }
  void KiemCamDat();
  void KiemXoay();
  void LenKhienLuonVaNgay();
  void ThoiBV();
  void anthanhmau();
  Routine VangRa();
  Routine BTh();
  Routine Explor();

  // What hits him. boss1_hits.cpp.
  void Hit(Vec2 point);
  void DashOver();
  void HitFiDao(Ref<Object> t);
  void Exp();
  void MatHut(Vec2 p);
  void HitBack();
  void DuaDauRaDay();
  void DuaDauRaDay2();
  void BatRa() {}
  void BaoVeAnh();
  void ThoiBaoVe();
  void HitStun(float t);
  void HitIdle();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  bool lostTarget = false;
  float watchDistance = 0;
  std::vector<float> attackDistance;  // Reach per style 0, 1, 2.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, stunning = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;
  Ref<AnimationMachine> anim;
  float maxTimeIlde = 0, minTimeIdle = 0, maxTimeWork = 0, minTimeWork = 0;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir{1, 0};
  Layers layer;
  std::vector<float> attackingTime;  // Seconds per style 0, 1, 2.
  bool active = false;
  float timeIdle = 0, timeWork = 0, timeMaster = 0;
  bool working = false;
  float stunningTime = 0;
  bool matting = false;
  float mattingTime = 0;
  float BatForce = 0;
  bool BVed = false;
  Ref<Object> BvParticle;
  int attackStyle = 0;
  int kickFameOrigin = 150, kickFame = 0;
  Ref<Object> meleePos;
  float timeToKickPlayer = 0;
  bool kicking = false;
  float maxHp = 0;
  Ref<Object> KickPos;
  float KickSpeed = 0;
  Ref<Emitter> ChemFx1, ChemFx2;
  Ref<Object> ChemFxObj;
  Ref<Emitter> BVPaticle;
  bool BossActive = false;
  Ref<Object> HpTransform;
  float khoangCach = 0;
  float att1Cooldown = 0;
  float bienDo = 3;
  bool ChetNo = false;
  float ExplorRadius = 3;
  Ref<Object> BieuCam;
  Ref<UiPicture> hpBar;
  Ref<Object> head, neck;
  float timeBiChem = 0;
  Ref<Object> Body;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  float timeDuocBV = 0;
  float BvTime = 0;
  Ref<Speaker> VoiceAudioSource;
  std::vector<Ref<Speaker>> VkAudioSource;
  float keuTime = 0;
  int attS = 0;
  Sound ClipChet;
  Sounds ClipAtt, ClipXuatHien, ClipKiemCamDat;
  Sound ClipKiemXoay;
  float timekeuxh = 0;
  bool vanging = false;
  // Our own: a shield end is pending, and another enemy's protection is on.
  bool thoiBVPending = false, baoVeAnh = false;

  std::string problem() const;

  // His own parts, reached by the boss steps (bosses/boss_steps.h) too.
  bool facingRight() const;
  bool shielded() const { return BVed || baoVeAnh; }
  void face(const Ref<Object>& point);
  void forget();
  void loseSight();
  void runTimers();
  void DiTuan();
  void DiXien();
  void startAttack(int style);
  Routine AttackCoolDown(float t);
  void kickStep();
  void UpdateHP();
  void turnToHero();
  void iDied();
  void playSword(Sound clip);

  Ref<platform::Body> rigidBody;
  Ref<BoxShape> box;
  Ref<CircleShape> circle;
};

// On an animated child: "kiemcam" strikes the ground with the sword.
class Boss1Animation : public Component {
 public:
  Ref<Boss1> mainScript;
  void kiemcam();
};

// A marker on the dragon of a boss level; it does nothing.
class BossDragon : public Component {};

// Tells the final boss to start its fight.
class ChatStory : public Component {
 public:
  Ref<Object> orochi;
  void Chien();
};

}  // namespace game
