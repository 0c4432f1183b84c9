// The ground-enemy chain: the enemy base and the walking enemy that finds its platform's edges itself.
//
// This is the one class hierarchy among the game's classes: `EnemyBase` holds what every enemy of the
// chain has, `EnemyGround` walks, watches, charges, attacks and answers hits, and the fire boss
// (bosses/enemy_boss_lua.h) derives from it. The virtual steps are the ones the chain overrides.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

class EnemyBase : public Component {
 public:
  void onCreate() override { currentHealth = maxHealth; }

  Ref<AnimationMachine> animator;
  int maxHealth = 3000;
  int currentHealth = 0;
  float attackDistance = 0;
  Ref<Object> particleHolderXuong;
  // The physics step waits while this is 0 or more; nothing but a spawn lowers it.
  float spawnIdleTimer = 0;
  Vec3 hitPosition;
};

// It searches its platform for edges and walls at the start, patrols a window inside them, watches for
// the hero along a ray, charges and attacks him in reach, and dies with a cry and a money-bag roll. Its
// sprite child turns by rotation. A guard (`resetPatrolPath` false) keeps its first window and stands
// while charging. enemy_ground.cpp holds the start, the border search, the window and the step;
// enemy_ground_hits.cpp the strike, the receivers, the voice and the death.
class EnemyGround : public EnemyBase {
 public:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onStep() override;

  virtual void TurnDirection();
  virtual void ChargeToAttack();
  virtual void AttackingUpdate() {}
  virtual void Chem1Hit();
  virtual void iDied();
  virtual void HitBack();

  void FindBoder();
  void SetupTarget(Vec2 t);

  // What hits it. enemy_ground_hits.cpp.
  void Hit();
  void DashOver();
  void MatHut(Vec2 p);
  void Exp();
  void HitStun(float t);
  void HitIdle();
  void BaoVeAnh();
  void ThoiBaoVe();
  void DespawnDelay();

  float speed = 0, speedCharge = 0;
  float patrolRank = 0;
  float extraBorder = 0;
  Vec2 boInL, boInR, boOutL, boOutR;
  float attackingTime = 2;
  float watchDistance = 25;
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, stunning = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;
  bool resetPatrolPath = true;
  bool lostTarget = false;
  Ref<AnimationMachine> anim;
  float maxTimeIlde = 1.5f, minTimeIdle = 1;
  float maxTimeWork = 9, minTimeWork = 6;
  Ref<Object> MySpriteOBJ;
  Vec3 OriginEulerAngles, RightEulerAngles, LeftEulerAngles;
  Ref<Object> player;
  Vec2 target;
  Vec2 dir{1, 0};
  Layers Targetlayer, PlatformLayer;
  bool active = true;
  float timeIdle = 0, timeWork = 0;
  float timeMaster = 0;
  bool working = true;
  float stunningTime = 0;
  bool matting = false;
  float mattingTime = 0;
  bool BVed = false;
  Ref<platform::Body> myRigid;
  Ref<Object> BieuCam;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  Ref<Shape> enemyCollider;
  bool firstTimeCheckBoder = true;
  Ref<Shape> hit;  // What the last sight, attack or strike ray met.
  Vec2 startPointCheck;
  float timeBiChem = 0;
  bool getAu = false;
  Ref<Speaker> audioS;
  float keuTime = 0;
  bool thankinh = false;

  std::string problem() const;

 protected:
  bool facingRight() const { return dir.x > 0; }
  void faceLeft();
  void faceRight();
  void Patrol();
  void Charge();
  void loseSight();
  void workPhase();
  Routine AttackCoolDown(float t);
  void cry();
  void attackCry();
  void deathCry();
  // True when the start found no hub or hero and switched the enemy off.
  bool offForGood = false;
};

}  // namespace game
