// The spinner's start, physics step, sight grace, patrol, sweep and spin, and his animation relay.
#include "enemies/soldiers/linh_quay_tay.h"

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/common/sweep_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Moves the spinner once per physics step, choosing between patrol and chase from the hero's
// disguise, his place in the territory and whether he has been seen. DiXien chases and starts the
// spin, att arms it after attDelay, and DiTuan switches it off again. bving marks a spin that has
// started and attking one that can already hurt. Both walks head for one of two inner points, and
// SetupTarget shifts that window onto the hero or onto the spinner himself.
COMPONENT(LinhQuayTay) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam, AttTrans,
           VongTranhDan);
  FIELDS(speed, speedFollow, hp, lostTarget, watchDistance, attackDistance, layer, layerCheck, timeChayTiep,
         noBom, ExplorRadius, head, neck, dashDamage, Body, BvParticle, AttackLayer, attDelay);
  STATE(PlayerScript, mainEvent, EnemyDead, canSeePlayer, MySpriteOriginalScale, player, target, dir, timeToRest,
        active, matCheo, matcheohien, hbar, khoangCach, ChetNo, timeBiChem, bvPar, parTG, BVed, getAu, audioS,
        keuTime, thankinh, toeTime, bving, attking);
  OPERATIONS(Hit, Hit2, HitFiDao, DashOver, Exp, BaoVeAnh, ThoiBaoVe, DuaDauRaDay, DuaDauRaDay2, att);
}

COMPONENT(LinhQuayTayAnimation) {
  FIELDS(linhScript, audioS, audioclipQ);
  OPERATIONS(Xoay);
}

void LinhQuayTayAnimation::Xoay() {
  // Without a speaker the event is silent. The empty list has to be caught before the draw, which
  // needs at least one clip.
  if (!audioS || audioclipQ.empty()) return;
  audioS->play(audioclipQ[static_cast<std::size_t>(randomInt(0, static_cast<int>(audioclipQ.size())))]);
}

void LinhQuayTay::onStart() {
  // PlayerScript and mainEvent are used unchecked below, so the start goes no further when this
  // fails.
  if (!kit::findHeroInWindow(*this, "spinner")) return;
  rigidBody = object().get<platform::Body>();
  box = object().get<BoxShape>();
  circle = object().get<CircleShape>();

  player = PlayerScript->object();
  target = boderInL;

  // Recorded before the first turn, since turn and face both work from this unflipped scale.
  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);

  // Measured once, before the window is first moved, and handed to each recentring. Inner points
  // at 4 and 10 give 6.
  khoangCach = boderInR->position().x - boderInL->position().x;

  matCheo = kit::iconAt(mainEvent->MatCheo, *BieuCam);
  if (matCheo) matCheo->setActive(false);
  matcheohien = false;
  if (noBom) kit::iconAt(mainEvent->NoBomIcon, *BieuCam);

  hbar = object().get<HealthBar>();
}

void LinhQuayTay::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  if (kit::asleepFar(*this, at.x, heroAt.x)) return;

  // He walks by having his position stepped, so leftover velocity would add to it. This comes
  // before the death test and so stops a body as well.
  if (rigidBody) rigidBody->setVelocity({});
  if (EnemyDead) return;

  // A disguised hero is not looked for: a running chase lasts until its deadline, then patrol
  // resumes. The early return also keeps the icon from being hidden at the end of the step.
  if (PlayerScript->isTransing) {
    keepChasingUntilDeadline();
    if (!matcheohien) showDisguiseIcon(true);
    return;
  }
  if (!kit::heroInTerritory(heroAt, boderOutL->position().x, boderOutR->position().x, at.y)) {
    keepChasingUntilDeadline();
  } else if (canSeePlayer) {
    // The window follows the hero in each chasing step, so the inner points lie around him and the
    // spinner sweeps back and forth through him.
    SetupTarget(player);
    DiXien();
    if (kit::sightGraceOver(startPoint->position().xy(), player->position().xy(), layerCheck, timeToRest,
                            timeChayTiep)) {
      stopChasing();
      // The window was centred on the hero; bringing it back to the spinner lets him patrol where
      // the chase ended.
      SetupTarget(object());
    }
  } else {
    if (kit::rayMeetsHero(startPoint->position().xy(), dir, watchDistance, layer)) {
      // Sight only sets the flag here. This step still patrols, and the chase starts with the next
      // one.
      canSeePlayer = true;
      anim->setBool("Follow", true);
    }
    DiTuan();
  }
  if (matcheohien) showDisguiseIcon(false);
}

// With timeToRest at its starting -10 the time is already past it, so a spinner who never had a
// grace goes straight to patrol. During the grace the window is not moved, so he sweeps around the
// place where it was last set.
void LinhQuayTay::keepChasingUntilDeadline() {
  if (now() > timeToRest) {
    stopChasing();
    DiTuan();
  } else {
    DiXien();
  }
}

void LinhQuayTay::DiTuan() {
  // Called in each patrol step; it returns at once when no spin is on.
  switchSpinOff();
  kit::stepTowardX(object(), target->position().x, speed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight(),
                               kit::InnerPointRule::TwoBranch);
  face(target);
}

void LinhQuayTay::DiXien() {
  // bving lets att be scheduled once per spin instead of once per step.
  if (!bving) {
    logInfo("Bat");
    bving = true;
    callAfter("att", attDelay);
  }
  KeuAtt();
  kit::stepTowardX(object(), target->position().x, speedFollow);
  // The next point is chosen after the step, from the new position, and he is then turned towards
  // it.
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight(),
                               kit::InnerPointRule::TwoBranch);
  face(target);
  // Until att has run he chases without hurting anyone.
  if (!attking) return;
  EffectController& board = *EffectController::Instance();
  for (const Ref<Shape>& shape : shapesInCircle(AttTrans->position().xy(), 1.75f, AttackLayer)) {
    if (!shape || shape->object().tag() != "Player") continue;
    const Vec2 heroAt = player->position().xy();
    if (PlayerScript->BVed) {
      // Limits the sparks on a shielded hero: after a burst at 5.0 the next comes once the time is
      // past 5.2.
      if (toeTime < now()) {
        toeTime = now() + 0.2f;
        board.ToeLua(heroAt);
      }
    } else if (!PlayerScript->isTransing) {
      board.ToeMau(heroAt);
      PlayerScript->ZekriBiXienChacChet();
    }
  }
}

void LinhQuayTay::att() {
  VongTranhDan->setEnabled(true);
  attking = true;
}

// A call of "att" still pending arms the spin even on patrol; only a death cancels it.
void LinhQuayTay::switchSpinOff() {
  if (!bving) return;
  bving = false;
  VongTranhDan->setEnabled(false);
  attking = false;
}

void LinhQuayTay::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach,
                      kit::kNarrowMargins);
}

void LinhQuayTay::KeuAtt() {
  if (!kit::cryDue(keuTime, 7)) return;
  // Run before audioS is tested, because it may be what fills it.
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuAttNormal(audioS, thankinh);
}

void LinhQuayTay::GetAudioSource() { kit::takeVoice(audioS, getAu, thankinh, 0); }

bool LinhQuayTay::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhQuayTay::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhQuayTay::stopChasing() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
}

void LinhQuayTay::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  // Kept even when there is no icon, so onStep calls this on a change and not in each step.
  matcheohien = shown;
}

}  // namespace game
