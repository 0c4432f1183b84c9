// The spiked-shield guard's start, physics step, patrol, chase, shield, hits and death; his shield.
#include "enemies/soldiers/linh_gai.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/old_guard_kit.h"
#include "enemies/common/old_guard_steps.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Drives a guard whose shield is up on patrol and comes down for a chase. Shield movements set
// both speeds to 0 and leave a delayed DiTiep to restore them, so he stands still while the rest
// of the step runs on. up is the state that HaKhien and NangSauTime test first, which makes a
// repeated request do nothing. Hits lead to iDied, which leaves the body in place and lets StopAni
// freeze it later.
COMPONENT(LinhGai) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ);
  FIELDS(speed, speedFollow, hp, watchDistance, attackDistance, layer, bodyDestroy);
  STATE(PlayerScript, mainEvent, EnemyDead, canSeePlayer, speedtg, speedFollowtg, MySpriteOriginalScale, player,
        target, dir, speak, active, up);
  OPERATIONS(Hit, Hit2, DashOver, Exp, HaKhien, NangKhien, NangSauTime, DiTiep, StopAni);
}

COMPONENT(LinhGaiShield) {
  REQUIRED(mainEnemyScript);
  OPERATIONS(KilledPlayer);
}

// Sent by name to the guard's object, so the shield needs no knowledge of his type.
void LinhGaiShield::KilledPlayer() { mainEnemyScript->send("NangKhien"); }

void LinhGai::onStart() {
  if (!kit::startOldGuard(*this)) return;
  anim->setBool("Up", true);
  // Saved before any shield movement can zero the speeds; DiTiep has no other source for them.
  speedtg = speed;
  speedFollowtg = speedFollow;
}

void LinhGai::onStep() {
  if (EnemyDead) return;
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();
  if (kit::farFromHero(at.x, heroAt.x)) {
    if (active) {
      active = false;
      // Only the flag changes here, and the animator gets it on waking. A raise still pending then
      // finds up true and does nothing.
      up = true;
      kit::fallAsleep(rigidBody, *anim);
    }
    return;
  }
  if (!active) {
    active = true;
    kit::wakeUp(rigidBody, *anim);
    anim->setBool("Up", up);
  }
  if (rigidBody) rigidBody->setVelocity({});

  if (PlayerScript->isTransing) {
    // A disguise ends the chase at once; this guard has no grace time.
    if (canSeePlayer) stopChasing();
    return DiTuan();
  }
  kit::watchOrChaseOld(*this, heroAt, at.y);
}

void LinhGai::DiTuan() { kit::oldPatrolStep(*this); }

// The shield comes down, the stab sound plays once in his life, and he paces his own window.
void LinhGai::DiXien() {
  // Lowering sets speedFollow to 0, so the walk below covers no ground for 1 s, though the stab
  // ray is still cast.
  if (up) HaKhien();
  if (speak) {
    mainEvent->EnemyXienKK();
    speak = false;
  }
  kit::stepTowardX(object(), target->position().x, speedFollow);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, kit::facesRight(*MySpriteOBJ));
  face(target);
  kit::stabIfExposed(startPoint->position().xy(), dir, attackDistance, layer);
}

void LinhGai::HaKhien() {
  if (!up) return;
  speed = speedFollow = 0;
  anim->setBool("Up", false);
  anim->fire("Action");
  up = false;
  callAfter("DiTiep", 1);
}

// With a kill reported at 10, the shield goes up at 11 and he walks again at 12.2.
void LinhGai::NangKhien() { callAfter("NangSauTime", 1); }

void LinhGai::NangSauTime() {
  if (up) return;
  speed = speedFollow = 0;
  anim->setBool("Up", true);
  anim->fire("Action");
  up = true;
  callAfter("DiTiep", 1.2f);
}

void LinhGai::DiTiep() {
  speed = speedtg;
  speedFollow = speedFollowtg;
}

void LinhGai::StopAni() {
  // Called 2.5 s after the death, which leaves the fall time to play. A kinematic body is then no
  // longer moved by forces or gravity.
  anim->setEnabled(false);
  if (rigidBody) {
    rigidBody->setVelocity({});
    rigidBody->setSpin(0);
    rigidBody->setKind(platform::Body::Kind::Kinematic);
  }
}

void LinhGai::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  if (kit::criticalRoll(mainEvent->crit)) {
    const Vec3 at = object().position();
    EnemyDead = true;
    iDied();
    mainEvent->CritHUD(at);
    return;
  }
  // The star that finds hp at 1 kills, so hp 3 takes three stars without a critical one.
  if (hp < 2) {
    EnemyDead = true;
    return iDied();
  }
  --hp;
  // A star brings the shield down even on patrol, and so also stops him for a second.
  if (up) HaKhien();
  const bool heroLeft = player->position().x < object().position().x;
  // In a chase he is sent towards the outer limit on the hero's side, on patrol only to the inner
  // point there.
  if (heroLeft)
    target = canSeePlayer ? boderOutL : boderInL;
  else
    target = canSeePlayer ? boderOutR : boderInR;
}

void LinhGai::Hit2(Vec2 /*point*/) {
  if (EnemyDead) return;
  EnemyDead = true;
  iDied();
}

void LinhGai::DashOver() {
  if (EnemyDead) return;
  EnemyDead = true;
  EffectController::Instance()->ToeMau(object().position().xy());
  iDied();
}

void LinhGai::Exp() { DashOver(); }

void LinhGai::iDied() {
  PlayerScript->ZekriKilledEnemyNoRw(object().position());
  anim->setBool("Died", true);
  anim->fire("Die");
  kit::stillRemains(object(), rigidBody);
  callAfter("StopAni", 2.5f);
  // The parts outlast StopAni by half a second, 3 s against 2.5 s; empty entries in the list are
  // passed over.
  for (const Ref<Object>& part : bodyDestroy)
    if (part) part->destroy(3);
}

void LinhGai::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhGai::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

}  // namespace game
