// The witch's answers to stars, blades, blasts, jars and dazzles; her death and her fading away.
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/skeletons/phu_thuy.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

EffectController& board() { return *EffectController::Instance(); }

}  // namespace

void PhuThuy::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  if (kit::criticalRoll(mainEvent->crit)) {
    const Vec3 at = object().position();
    EnemyDead = true;
    dying();
    mainEvent->CritHUD(at);
    return;
  }
  if (hp < 2) {
    EnemyDead = true;
    return dying();
  }
  --hp;
  if (hbar) hbar->UpdateBar(hp);
  // She walks the other way; a chase keeps the hero as its target.
  if (target == boderInL)
    target = boderInR;
  else if (target == boderInR)
    target = boderInL;
}

void PhuThuy::Hit2() {
  if (EnemyDead) return;
  EnemyDead = true;
  dying();
}

void PhuThuy::DashOver() {
  if (EnemyDead) return;
  if (kit::swordDamageDue(timeBiChem, 0.35f)) {
    board().ToeMau(object().position().xy());
    hp -= dashDamage;
    if (hbar) hbar->UpdateBar(hp);
  }
  if (hp > 0) return;
  if (neck) board().ToeMauChem(neck);
  if (head) head->setActive(false);
  EnemyDead = true;
  ZekriMovementScript::Instance()->ResetDashCoolDown();
  dying();
}

void PhuThuy::Exp() {
  if (EnemyDead) return;
  kit::hideBar(hbar);
  EnemyDead = true;
  board().ToeMau(object().position().xy());
  dying();
}

void PhuThuy::MatHut(Vec2 p) {
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(p, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) loseSight();
}

void PhuThuy::dying() {
  hp = 0;
  if (hbar) hbar->UpdateBar(hp);
  if (die) return;
  PlayerScript->ZekriKilledEnemy(object().position());
  anim->fire("Die");
  for (const Ref<Object>& shielded : BvTarget)
    if (shielded) shielded->send("ThoiBaoVe");
  kit::stillRemains(object(), rigidBody);
  anim->unfire("Attack");
  callAfter("Dissaphia", 1.5f);
  object().destroy(2);
  die = true;
}

// The particle stays in the level under her left limit, so that it outlives her.
void PhuThuy::Dissaphia() {
  if (!diePar) return;
  Object& particle = diePar->object();
  if (diePos) particle.setPosition(diePos->position());
  particle.setParent(boderOutL);
  diePar->play();
}

}  // namespace game
