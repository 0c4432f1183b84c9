// The fire boss: a ground enemy with five skills, a short dash driven by his clips, and two hitboxes.
#pragma once

#include "bosses/enemy_ground.h"
#include "platform/ui.h"

namespace game {

// He keeps the ground enemy's border search, receivers and facing. Close in he spins, in mid range he
// takes turns at a back slash, a fire dash and a summons, and whenever its cool-down allows he calls
// fire first. His relay (`EnemyBossEvent` on the sprite) turns the clips' events into the dash motion,
// the hitboxes and the shakes. He sleeps until `ActiveBossNow` opens his spawn gate; stars take 1 of his
// health, the sword and the dash 5 at most every 0.4 s, and his death ends the level.
class Enemy_BossLua : public EnemyGround {
 public:
  enum class BossLuaSkill { GoiDauLau, GoiLua, DashLua, ChemXoay, BackSlash, None };

  void onStart() override;
  void onFrame() override;

  void ActiveBossNow();
  // The skill choice by range and cool-down; the charge reaches it in the attack check's place.
  void ChargeToAttack() override;
  void iDied() override;
  void anthanhmau();

  // The skills.
  Routine GoiDauLau();
  Routine GoiLua();
  Routine DashLua();
  Routine ChemXoay();
  Routine BackSlash();

  // The relay's messages.
  void Dash();
  void DashSmall() {}
  void Attack();
  void OnColliderDamage();
  void OffColliderDamage();
  void SetLookTarget();
  void NgaNgua();
  void NgaNguaSau();
  void BatDay();

  // Hits that cost him health, then the ground enemy's answer.
  void Hit();
  void DashOver();

  float dashTimer = 0;
  float goiDauLauDuration = 0;
  Ref<Object> summonPoint;
  float goiLuaDuration = 0;
  float coolDownGoiLuaTimer = 0;
  float coolDownGoiLua = 0;
  Ref<Emitter> luaGoiSystem;  // Nothing sets it; every use tests it.
  Ref<Object> xoayParticle;
  float chemXoayDuration = 0;
  float chemXoayDashSpeed = 0, chemXoayDashDuration = 0;
  float chemXoayRange = 0;
  float dashLuaSpeed = 0, dashLuaDuration = 0;
  float dashLuaSkillDuration = 0;
  Ref<Object> colliderDashLua;
  float dashRange = 0;
  float luaTimer = 0;
  float backSlashSpeed = 0, backSlashDuration = 0;
  float backSlashSkillDuration = 0;
  float currentSpeed = 0;
  BossLuaSkill currentSkill = BossLuaSkill::GoiDauLau;
  int currentSkillRange = 0;
  // Our own: his bar, shown once he wakes.
  Ref<Object> HpTransform;
  Ref<UiPicture> hpBar;

  std::string problem() const;

 private:
  void begin();
  void end();
  void updateBar();
  bool awake() const { return spawnIdleTimer < 0; }
};

}  // namespace game
