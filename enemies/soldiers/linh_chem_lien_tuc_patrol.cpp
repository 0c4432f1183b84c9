// The rolling swordsman's start, physics step, patrol, chase by distance, roll, blow and cries.
#include "core/audio_enemy.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "core/sound_picks.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_chem_lien_tuc.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Runs the swordsman from his physics step and lets the distance to the hero choose his attack: a
// blow within attackDistance, a roll beyond it. Both set attacking, which keeps onStep from
// chasing until AttackCoolDown clears it, and a roll also sets loning, which makes onStep carry
// him forward. The roll changes his cover through rollCover, and two timed routines change it
// back. The animation's events return through the relay to strike, to turn him and to sound the
// swishes.
ENUM(LinhChemLienTuc::Linh, "KhongKhien", "CoKhien");

COMPONENT(LinhChemLienTuc) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam, KickPos);
  FIELDS(speed, speedFollow, hp, loaiLinh, lostTarget, watchDistance, attackDistance, KhienColl, maxTimeIlde,
         minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BatForce, kickFameOrigin, KickPos,
         KickSpeed, BvParticle, matThan, noBom, bienDo, lonDelay, lonTime, lonGetCol, ExplorRadius, Weapon, head,
         neck, dashDamage, Body);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, kickFame, loning, matCheo, matcheohien, hbar, khoangCach, timeToLon, ChetNo, chetdash, timeBiChem,
        bvPar, parTG, getAu, audioS, keuTime, thankinh);
  OPERATIONS(Hit, HitFiDao, DashOver, MatHut, BatRa, Exp, HitBack, HitStun, HitIdle, BaoVeAnh, ThoiBaoVe,
             DuaDauRaDay, DuaDauRaDay2, BTh, Lon, GetColl, ChemSauLon, Chem);
}

COMPONENT(LinhChemLienTucAnimation) {
  REQUIRED(linhScript);
  FIELDS(audioS, xoetClip);
  STATE(i);
  OPERATIONS(LonStart, LonStop, ChemLuonSauLon, Xoet, Chem);
}

void LinhChemLienTucAnimation::onStart() { i = 0; }

void LinhChemLienTucAnimation::ChemLuonSauLon() { linhScript->ChemSauLon(); }

void LinhChemLienTucAnimation::Xoet() {
  // Also keeps the modulo below from dividing by zero.
  if (audioS.empty() || xoetClip.empty()) return;
  if (audioS[i]) audioS[i]->play(xoetClip[randomInt(0, static_cast<int>(xoetClip.size()))]);
  // The speakers take turns: with three of them i goes 0, 1, 2 and back to 0, and an unset one
  // still uses up its turn.
  i = (i + 1) % static_cast<int>(audioS.size());
}

void LinhChemLienTucAnimation::Chem() { linhScript->Chem(); }

void LinhChemLienTuc::onStart() {
  if (!kit::startSoldier(*this)) return;

  hbar = object().get<HealthBar>();
}

void LinhChemLienTuc::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  // Stuns and dazzles still run out while he sleeps.
  if (kit::asleepFar(*this, at.x, heroAt.x)) return runTimers();

  if (EnemyDead || stunning || vanging || matting) return runTimers();
  // Stands below the gate so that the push of a throw, during which vanging is set, is not
  // cancelled.
  if (rigidBody) rigidBody->setVelocity({});

  if (kit::fooledByDisguise(*this)) return runTimers();

  if (!attacking) {
    kit::watchOrChase(*this, heroAt, at.y);
  } else if (loning) {
    // When kickStep returns false only the movement stops. attacking stays set, so he does not
    // chase again before the roll's cool-down ends.
    if (!kit::kickStep(object(), kickFame, KickPos->position(), KickSpeed, facingRight(), boderOutL->position().x,
                       boderOutR->position().x))
      loning = false;
  }

  if (matcheohien) showDisguiseIcon(false);
  runTimers();
}

void LinhChemLienTuc::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  kit::stateRunsOut(matting, mattingTime, *anim, "Matting");
}

void LinhChemLienTuc::DiTuan() { kit::patrolStep(*this, timeWork, timeIdle); }

// No cry here: the roll cries.
void LinhChemLienTuc::DiXien() {
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  face(target);
  // He walks by x alone, but height counts here: a hero 3 to the side and 4 above is 5 away, so an
  // attackDistance of 5 just reaches him.
  if ((player->position().xy() - object().position().xy()).length() <= attackDistance) {
    attacking = true;
    anim->fire("Attack");
    if (!EnemyDead) {
      // An earlier roll may have left its cover on, so it is taken off before the blow.
      kit::rollCover(object(), box, false);
      loning = false;
    }
    run(AttackCoolDown(attackingTime));
  } else {
    Lon();
  }
  // Leaves him in a fresh walk phase, so that after the chase he patrols at once and does not
  // resume an old pause.
  if (!working) {
    working = true;
    anim->setBool("Idle", false);
  }
  timeMaster = now() + timeWork;
}

void LinhChemLienTuc::Lon() {
  // The chase calls this on every step out of reach, and this test spaces the rolls. With lonDelay
  // at 3, a roll at 10 allows the next one only after 13.
  if (now() <= timeToLon) return;
  KeuAtt();
  attacking = loning = true;
  timeToLon = now() + lonDelay;
  kit::rollCover(object(), box, true);
  // kickFame is used up by the roll's steps, so each roll starts it again from kickFameOrigin.
  kickFame = kickFameOrigin;
  anim->fire("Lon");
  // The cover comes off after lonGetCol, and the roll's hold on him ends after lonTime. The second
  // routine takes the cover off as well, so the order of the two times does not matter.
  run(GetColl(lonGetCol));
  run(AttackCoolDown(lonTime));
}

// A routine left from an earlier roll still ends the state it finds.
Routine LinhChemLienTuc::GetColl(float t) {
  co_await waitSeconds(t);
  // A corpse is left alone, so that this late call does not undo what death did to his shape.
  if (!EnemyDead) kit::rollCover(object(), box, false);
}

Routine LinhChemLienTuc::AttackCoolDown(float t) {
  co_await waitSeconds(t);
  attacking = loning = false;
  if (!EnemyDead) kit::rollCover(object(), box, false);
}

// The chase is what turns him to the hero, and it does not run during a roll, so the animation
// asks for the turn before he strikes.
void LinhChemLienTuc::ChemSauLon() { face(player); }

// A corpse's attack animation may still reach its event; the dead strike nobody.
void LinhChemLienTuc::Chem() { kit::swordBlow(*this); }

void LinhChemLienTuc::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach);
}

void LinhChemLienTuc::KeuAtt() {
  if (kit::cryDue(keuTime, 7)) kit::cry(*this, &AudioEnemy::KeuAttNormal);
}

void LinhChemLienTuc::GetAudioSource() {
  kit::takeVoice(audioS, getAu, thankinh, 0);  // Never crazed.
}

bool LinhChemLienTuc::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhChemLienTuc::face(const Ref<Object>& point) {
  // Only the two x values are compared, so height has no effect on how he faces.
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhChemLienTuc::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhChemLienTuc::loseSight() {
  stopChasing();
  // Centred on himself, so he patrols around the place where he lost the hero.
  SetupTarget(object());
}

void LinhChemLienTuc::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  matcheohien = shown;
}

}  // namespace game
