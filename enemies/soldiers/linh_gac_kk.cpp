// The continuous-patrol guard's start, physics step, sight grace, patrol, sweep and contact ray.
#include "enemies/soldiers/linh_gac_kk.h"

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

// Moves a guard who never rests between boderInL and boderInR and turns that walk into a chase
// once his ray meets the hero. onStep picks one walk per step: DiTuan at patrol speed, or DiXien
// at chase speed after SetupTarget has moved the inner points onto the hero. canSeePlayer holds
// the chase on, and timeToRest is the deadline that ends it when the line is blocked, the hero is
// disguised or he leaves the territory. Both walks go through face, which keeps dir, the direction
// of the rays, in step with the sprite.
COMPONENT(LinhGacKK) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam);
  FIELDS(speed, speedFollow, hp, lostTarget, watchDistance, attackDistance, layer, layerCheck, timeChayTiep,
         noBom, ExplorRadius, head, neck, dashDamage, Body, BvParticle);
  STATE(PlayerScript, mainEvent, EnemyDead, canSeePlayer, MySpriteOriginalScale, player, target, dir, timeToRest,
        active, matCheo, matcheohien, hbar, khoangCach, ChetNo, chetdash, timeBiChem, matting, mattingTime, bvPar,
        parTG, BVed, getAu, audioS, keuTime, thankinh, TimeToAtt);
  OPERATIONS(Hit, Hit2, HitFiDao, DashOver, MatHut, Exp, BaoVeAnh, ThoiBaoVe, DuaDauRaDay, DuaDauRaDay2);
}

void LinhGacKK::onStart() {
  if (!kit::findHeroInWindow(*this, "guard")) return;
  rigidBody = object().get<platform::Body>();
  box = object().get<BoxShape>();
  circle = object().get<CircleShape>();

  player = PlayerScript->object();
  target = boderInL;

  // Read before the first turn, because turn and faceToward get this scale as their base each
  // time.
  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);

  mattingTime = now();
  // Measured once, before any recentring moves the inner points: points at 2 and 8 give a width of
  // 6, which SetupTarget then passes on at each call.
  khoangCach = boderInR->position().x - boderInL->position().x;

  matCheo = kit::iconAt(mainEvent->MatCheo, *BieuCam);
  if (matCheo) matCheo->setActive(false);
  matcheohien = false;
  if (noBom) kit::iconAt(mainEvent->NoBomIcon, *BieuCam);

  hbar = object().get<HealthBar>();
}

void LinhGacKK::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  // A sleeping guard also skips the dazzle check at the end, so a dazzle that runs out meanwhile
  // is cleared on his first step awake.
  if (kit::asleepFar(*this, at.x, heroAt.x)) return;

  // All his walking moves the position, dead and dazzled included.
  if (rigidBody) rigidBody->setVelocity({});

  if (!EnemyDead && !matting) {
    // No sighting ray is cast at a disguised hero, so a patrolling guard cannot start a chase
    // here; one already chasing goes on until his deadline.
    if (PlayerScript->isTransing) {
      keepChasingUntilDeadline();
      if (!matcheohien) showDisguiseIcon(true);
    } else {
      if (!kit::heroInTerritory(heroAt, boderOutL->position().x, boderOutR->position().x, at.y)) {
        keepChasingUntilDeadline();
      } else if (canSeePlayer) {
        // The window moves before the walk, so DiXien tests its turning point against the new
        // inner points.
        SetupTarget(player);
        DiXien();
        if (kit::sightGraceOver(startPoint->position().xy(), player->position().xy(), layerCheck, timeToRest,
                                timeChayTiep)) {
          stopChasing();
          // Centred on himself, the window lets the patrol resume where the chase ended instead of
          // around the hero.
          SetupTarget(object());
        }
      } else {
        if (kit::rayMeetsHero(startPoint->position().xy(), dir, watchDistance, layer)) {
          canSeePlayer = true;
          anim->setBool("Follow", true);
        }
        // This step is still a patrol step even if the ray has just met the hero; the chase starts
        // on the next one.
        DiTuan();
      }
      if (matcheohien) showDisguiseIcon(false);
    }
  }

  if (matting && now() > mattingTime) {
    matting = false;
    anim->setBool("Matting", false);
  }
}

// Out of his territory or facing a disguise, he keeps up the chase until the sight deadline.
void LinhGacKK::keepChasingUntilDeadline() {
  // With timeChayTiep 3 and the last clear line at 10, he chases up to and including 13. The
  // window stays where the last chase step put it.
  if (now() > timeToRest) {
    stopChasing();
    DiTuan();
  } else {
    DiXien();
  }
}

void LinhGacKK::DiTuan() {
  kit::stepTowardX(object(), target->position().x, speed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight(),
                               kit::InnerPointRule::TwoBranch);
  face(target);
}

void LinhGacKK::DiXien() {
  KeuAtt();
  kit::stepTowardX(object(), target->position().x, speedFollow);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight(),
                               kit::InnerPointRule::TwoBranch);
  face(target);
  // TimeToAtt moves only when a cut lands, so a shield or a dash delays the cut without using up
  // the second. A cut at 12 allows the next one after 13.
  if (const auto hit = kit::rayMeetsHero(startPoint->position().xy(), dir, attackDistance, layer);
      hit && !PlayerScript->BVed && !PlayerScript->dashing && now() > TimeToAtt) {
    EffectController::Instance()->ToeMau(hit->point);
    PlayerScript->ZekriBiXien();
    TimeToAtt = now() + 1;
  }
}

void LinhGacKK::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach,
                      kit::kNarrowMargins);
}

void LinhGacKK::KeuAtt() {
  if (!kit::cryDue(keuTime, 5)) return;
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuAttStrong(audioS, thankinh);
}

void LinhGacKK::GetAudioSource() { kit::takeVoice(audioS, getAu, thankinh, mainEvent->ThanKinhRate); }

bool LinhGacKK::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhGacKK::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhGacKK::stopChasing() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
}

void LinhGacKK::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  // Set even when there is no icon, so onStep does not call this again at each step.
  matcheohien = shown;
}

}  // namespace game
