// The ground enemy's strike, its answers to hits, its voice and its death.
#include "bosses/enemy_ground.h"
#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"

namespace game {

// Lands the enemy's strike and turns what happens to it into state, animation and sound. Blows
// pass through Hit to HitBack, which cries and turns an enemy that has not noticed the hero toward
// the blow. Most of the answers stop at EnemyDead, and some at the shield flag BVed, before they
// change anything. iDied starts the death and leaves the body in place until DespawnDelay destroys
// it.
void EnemyGround::Chem1Hit() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  mainEvent->EnemyChemK();
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance + 1, Targetlayer);
}

void EnemyGround::Hit() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  if (EnemyDead) return;
  if (!BVed) workPhase();
  HitBack();
}

void EnemyGround::HitBack() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  cry();
  // An enemy that already sees the hero only cries; the search below is for one struck unawares.
  if (canSeePlayer) return;
  SetupTarget(object().position().xy());
  workPhase();
  const float x = object().position().x;
  // Only a blow from behind changes the target: hit at x 7 while standing at 5 and facing left, it
  // takes boInR, and TurnDirection then acts on it.
  if (hitPosition.x > x && !facingRight()) target = boInR;
  if (hitPosition.x < x && facingRight()) target = boInL;
  TurnDirection();
}

void EnemyGround::DashOver() {
  if (BVed) {
    // The shielded and the bare branch share timeBiChem, so one dash counts once: after a contact
    // at 10.0, others are ignored through 10.4.
    if (now() > timeBiChem + 0.4f) {
      if (const Ref<EffectController> board = EffectController::Instance()) board->ToeLua(object().position().xy());
      timeBiChem = now();
    }
    return;
  }
  if (EnemyDead) return;
  if (now() > timeBiChem + 0.4f) {
    timeBiChem = now();
    workPhase();
  }
}

void EnemyGround::MatHut(Vec2 p) {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(p, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, mainEvent->d5LossTarget ? 1.3f : 1.0f, *anim, *BieuCam);
  // Losing sight also matters to HitBack, which searches again on the next blow once canSeePlayer
  // is false.
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) {
    canSeePlayer = false;
    anim->setBool("Follow", false);
  }
}

void EnemyGround::Exp() {
  if (!EnemyDead && !BVed) Hit();
}

void EnemyGround::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  // The newest stun sets the end, even an earlier one: 3 s at time 10 gives 13, then 1 s at time
  // 11 gives 12.
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

void EnemyGround::HitIdle() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  working = false;
  timeMaster = now() + 1;
  anim->setBool("Idle", true);
  SetupTarget(object().position().xy());
  target = player->position().x > object().position().x ? boInR : boInL;
  TurnDirection();
}

void EnemyGround::BaoVeAnh() { kit::takeWitchShield(BVed, object(), particleHolderXuong, bvPar, parTG); }

void EnemyGround::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

// ---- The voice --------------------------------------------------------------------------------------

void EnemyGround::cry() {
  kit::takeVoice(audioS, getAu, thankinh, mainEvent->ThanKinhRate);
  // The speaker is checked here because the bank dereferences it unchecked.
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->Keu1Tieng(audioS, thankinh);
}

void EnemyGround::attackCry() {
  kit::takeVoice(audioS, getAu, thankinh, mainEvent->ThanKinhRate);
  if (!kit::cryDue(keuTime, 5)) return;
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuAttNormal(audioS, thankinh);
}

void EnemyGround::deathCry() {
  kit::takeVoice(audioS, getAu, thankinh, mainEvent->ThanKinhRate);
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuGiayChet(audioS, thankinh, false);
}

// ---- Death ------------------------------------------------------------------------------------------

void EnemyGround::iDied() {
  PlayerScript->ZekriKilledEnemy(object().position());
  mainEvent->RoiTuiTien(object().position(), false);
  deathCry();
  anim->fire("Die");
  // Withdraws an Attack still waiting in the animator, so that it cannot follow the death.
  anim->unfire("Attack");
  // Gravity goes together with the collider: with nothing left to stand on, the body would
  // otherwise fall during its last five seconds.
  if (myRigid) myRigid->setGravityScale(0);
  if (enemyCollider) enemyCollider->setEnabled(false);
  callAfter("DespawnDelay", 5);
  canSeePlayer = false;
  attacking = false;
}

void EnemyGround::DespawnDelay() {
  logInfo(whereabouts(), ": the body is removed");
  object().destroy();
}

}  // namespace game
