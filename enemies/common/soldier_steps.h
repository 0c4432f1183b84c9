// The foot soldiers' shared steps: templates over a soldier's own fields, one step of his design each.
#pragma once

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/log.h"

// Each template reads the fields and calls the steps of the soldier it is given (LinhCam2Kiem,
// LinhGacKG2, LinhChemLienTuc, LinhGacCungTen, LinhGacSung; the sweepers LinhGacKK and LinhQuayTay for
// their hits and death, the giant LinhKhongLo and the carrier LinhOmBom for their watch), so that every class
// still writes its own handlers in its own order. A soldier without an HP bar (no field `hbar`) or without a
// shield (no `KhienColl`) skips their lines.
namespace game::kit {

template <class Soldier>
constexpr bool kHasBar = requires(Soldier& s) {
  s.hbar;
};

// The hub and the hero, and the window lying in order between its limits. False, logged with who stays
// off, when either is wanting.
template <class Enemy>
bool findHeroInWindow(Enemy& s, const char* who) {
  s.mainEvent = MainEventsLog::Instance();
  if (s.mainEvent) s.PlayerScript = s.mainEvent->ZekriMovScript;
  if (!s.PlayerScript) {
    logError(s.whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the ", who,
             " stays off");
    s.setEnabled(false);
    return false;
  }
  if (!windowInsideLimits(*s.boderInL, *s.boderInR, *s.boderOutL, *s.boderOutR)) {
    logError(s.whereabouts(),
             ": \"boderInL\" and \"boderInR\" must lie in that order between \"boderOutL\" and ",
             "\"boderOutR\"; the ", who, " stays off");
    s.setEnabled(false);
    return false;
  }
  return true;
}

// The start: the hub and the hero, the window's order, the bodies, the facing, the first phase, the
// window's width and the icons. False when he stays off (logged).
template <class Soldier>
bool startSoldier(Soldier& s) {
  if (!findHeroInWindow(s, "soldier")) return false;
  s.rigidBody = s.object().template get<platform::Body>();
  s.box = s.object().template get<BoxShape>();
  s.circle = s.object().template get<CircleShape>();

  s.player = s.PlayerScript->object();
  s.target = s.boderInL;

  s.MySpriteOriginalScale = s.MySpriteOBJ->localScale();
  turn(*s.MySpriteOBJ, s.MySpriteOriginalScale, s.dir, true);

  s.timeIdle = randomFloat(s.minTimeIdle, s.maxTimeIlde);
  s.timeWork = randomFloat(s.minTimeWork, s.maxTimeWork);
  s.working = true;
  s.timeMaster = now() + s.timeWork;
  s.stunningTime = s.mattingTime = now();

  s.khoangCach = s.boderInR->position().x - s.boderInL->position().x;

  s.matCheo = iconAt(s.mainEvent->MatCheo, *s.BieuCam);
  if (s.matCheo) s.matCheo->setActive(false);
  s.matcheohien = false;

  if (s.noBom) iconAt(s.mainEvent->NoBomIcon, *s.BieuCam);
  return true;
}

// The 35-unit band: true while he sleeps there. Waking, `idleOnWake` stands him idle.
template <class Soldier>
bool asleepFar(Soldier& s, float atX, float heroX, bool idleOnWake = false) {
  if (farFromHero(atX, heroX)) {
    if (s.active) {
      s.active = false;
      fallAsleep(s.rigidBody, *s.anim);
    }
    return true;
  }
  if (!s.active) {
    s.active = true;
    wakeUp(s.rigidBody, *s.anim);
    if (idleOnWake) s.anim->setBool("Idle", true);
  }
  return false;
}

// The disguised hero fools him unless he sees through it: he patrols with the icon shown. True if fooled.
template <class Soldier>
bool fooledByDisguise(Soldier& s) {
  if (!s.PlayerScript->isTransing || s.matThan) return false;
  if (s.canSeePlayer) s.stopChasing();
  s.DiTuan();
  if (!s.matcheohien) s.showDisguiseIcon(true);
  return true;
}

// The hero in the territory: chased while seen (until the line cast loses him), else watched for
// ahead while patrolling; out of it, forgotten.
template <class Soldier>
void watchOrChase(Soldier& s, Vec2 heroAt, float atY) {
  if (heroInTerritory(heroAt, s.boderOutL->position().x, s.boderOutR->position().x, atY)) {
    if (s.canSeePlayer) {
      s.DiXien();
      if (losesSight(kLineCastAndWallCling, s.startPoint->position().xy(), *s.PlayerScript, s.layer))
        s.loseSight();
    } else {
      if (rayMeetsHero(s.startPoint->position().xy(), s.dir, s.watchDistance, s.layer)) {
        s.canSeePlayer = true;
        s.anim->setBool("Follow", true);
      }
      s.DiTuan();
    }
  } else {
    if (s.canSeePlayer) s.stopChasing();
    s.DiTuan();
  }
}

// A timed state (stun, dazzle) that has run out ends with its animation bool. True when it ended.
inline bool stateRunsOut(bool& on, float until, AnimationMachine& anim, const char* boolName) {
  if (!on || now() <= until) return false;
  on = false;
  anim.setBool(boolName, false);
  return true;
}

// The patrol between the inner points. A pause taken during an attack walks on for `afterAttack`,
// a walk ends in a rest of `rest`.
template <class Soldier>
void patrolStep(Soldier& s, float afterAttack, float rest) {
  if (!s.working || s.attacking) {
    if (now() > s.timeMaster)
      enterWalkPhase(s.working, s.timeMaster, s.working ? afterAttack : s.timeWork, *s.anim);
    return;
  }
  if (!s.target)
    s.target = nextInnerPoint(s.target, s.boderInL, s.boderInR, s.object().position().x, s.facingRight());
  stepTowardX(s.object(), s.target->position().x, s.speed);
  s.target = nextInnerPoint(s.target, s.boderInL, s.boderInR, s.object().position().x, s.facingRight());
  s.face(s.target);
  if (now() > s.timeMaster) enterStandPhase(s.working, s.timeMaster, rest, *s.anim);
}

// The chase without a cry: toward the hero at `speedFollow`, the attack when the ray 0.5 shorter than
// `attackDistance` meets him.
template <class Soldier>
void silentChaseStep(Soldier& s) {
  s.target = s.player;
  stepTowardX(s.object(), s.player->position().x, s.speedFollow);
  s.face(s.target);
  if (rayMeetsHero(s.startPoint->position().xy(), s.dir, s.attackDistance - 0.5f, s.layer)) {
    s.attacking = true;
    s.anim->fire("Attack");
    s.run(s.AttackCoolDown());
  }
  if (!s.working) {
    s.working = true;
    s.anim->setBool("Idle", false);
  }
  s.timeMaster = now() + s.timeWork;
}

// The swordsman's chase: his attack cry, then the chase.
template <class Soldier>
void chaseStep(Soldier& s) {
  s.KeuAtt();
  silentChaseStep(s);
}

// The shooter's aim: he faces the inner point on the hero's side and stands there, shooting when his
// ray meets the hero.
template <class Soldier>
void aimStep(Soldier& s) {
  s.target = innerPointToward(s.player->position().x, s.object().position().x, s.boderInL, s.boderInR);
  s.KeuAtt();
  s.face(s.target);
  if (!s.attacking && rayMeetsHero(s.startPoint->position().xy(), s.dir, s.attackDistance - 0.5f, s.layer)) {
    s.attacking = true;
    s.anim->fire("Attack");
    s.run(s.AttackCoolDown());
  }
  if (s.working) {
    s.working = false;
    s.anim->setBool("Idle", true);
  }
  s.timeMaster = now() + 3;
}

// The sword's blow, from the attack animation; a corpse strikes nobody.
template <class Soldier>
void swordBlow(Soldier& s) {
  if (s.EnemyDead) return;
  s.mainEvent->EnemyChemK();
  strikeHero(s.startPoint->position().xy(), s.dir, s.attackDistance + 1, s.layer);
}

// One cry from the voice bank, if he has a voice: `cry` is the bank's operation, `more` its further values.
template <class Soldier, class Cry, class... More>
void cry(Soldier& s, Cry cry, More... more) {
  s.GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && s.audioS)
    ((*bank).*cry)(s.audioS, s.thankinh, more...);
}

template <class Soldier>
void updateBar(Soldier& s) {
  if constexpr (kHasBar<Soldier>) {
    if (s.hbar) s.hbar->UpdateBar(s.hp);
  }
}

// A star: a shielded one turns him back; a critical roll kills at once (shown by `critHud`), else one hit
// point.
template <class Soldier>
void hitByStar(Soldier& s, void (MainEventsLog::*critHud)(Vec3) = &MainEventsLog::CritHUD) {
  if (s.EnemyDead) return;
  if (s.BVed) return s.HitBack();
  enterWalkPhase(s.working, s.timeMaster, s.timeWork, *s.anim);
  if (criticalRoll(s.mainEvent->crit)) {
    const Vec3 at = s.object().position();
    s.EnemyDead = true;
    s.iDied();
    ((*s.mainEvent).*critHud)(at);
    return;
  }
  if (s.hp < 2) {
    s.EnemyDead = true;
    return s.iDied();
  }
  --s.hp;
  updateBar(s);
  s.HitBack();
}

// The flying knife: 5 hit points and blood where it struck.
template <class Soldier>
void hitByKnife(Soldier& s, const Ref<Object>& point) {
  if (s.EnemyDead) return;
  if (s.BVed) return s.HitBack();
  s.hp -= 5;
  updateBar(s);
  if (point) EffectController::Instance()->ToeMauFiDao(point);
  if (s.hp <= 0) {
    s.EnemyDead = true;
    s.iDied();
  }
}

// The sword's slash: `dashDamage` at most every 0.35 s; the last one beheads him.
template <class Soldier>
void slashedByDash(Soldier& s) {
  if (s.EnemyDead || s.BVed) return;
  EffectController& board = *EffectController::Instance();
  if (swordDamageDue(s.timeBiChem, 0.35f)) {
    board.ToeMau(s.object().position().xy());
    s.hp -= s.dashDamage;
    updateBar(s);
  }
  if (s.hp > 0) return;
  if (s.neck) board.ToeMauChem(s.neck);
  if (s.head) s.head->setActive(false);
  s.EnemyDead = true;
  ZekriMovementScript::Instance()->ResetDashCoolDown();
  s.iDied();
}

// The dash's glare from in front dazzles him 1.5 s. True when it did.
template <class Soldier>
bool dazzledByDash(Soldier& s, Vec2 point) {
  if (s.EnemyDead || s.matting) return false;
  if (!dashInFront(point, s.object().position().x, s.facingRight())) return false;
  dazzle(s.matting, s.mattingTime, 1.5f, *s.anim, *s.BieuCam);
  if (s.lostTarget && s.PlayerScript->IsGrounded && s.PlayerScript->dashing) s.stopChasing();
  return true;
}

// A blast: it gibs a corpse once, and kills the living unless the witch shields him.
template <class Soldier>
void caughtInBlast(Soldier& s) {
  if (s.EnemyDead && s.ChetNo) return;
  if constexpr (kHasBar<Soldier>) {
    if (s.EnemyDead) return gibCorpse(s.object(), s.hbar, s.Body);
  } else {
    if (s.EnemyDead) return gibCorpse(s.object(), {}, s.Body);
  }
  if (s.BVed) return;
  if constexpr (kHasBar<Soldier>) hideBar(s.hbar);
  s.EnemyDead = true;
  s.ChetNo = true;
  EffectController::Instance()->ToeMau(s.object().position().xy());
  s.iDied();
}

// He turns to the inner point on the hero's side, first recentring his window there if `recentre`.
template <class Soldier>
void turnToHeroSide(Soldier& s, bool recentre) {
  if (recentre) s.SetupTarget(s.object());
  s.target = innerPointToward(s.player->position().x, s.object().position().x, s.boderInL, s.boderInR);
  s.face(s.target);
}

// A stun of `t` seconds.
template <class Soldier>
void stunFor(Soldier& s, float t) {
  if (s.EnemyDead) return;
  s.stunning = true;
  s.stunningTime = now() + t;
  s.anim->setBool("Stunning", true);
  s.anim->fire("Stun");
}

// Death's first part: the bar emptied; a blast's victim goes to pieces at once. True when he did.
template <class Soldier>
bool blownToPieces(Soldier& s) {
  s.hp = 0;
  if constexpr (kHasBar<Soldier>) {
    if (s.hbar) s.hbar->UpdateBar(0);
  }
  if (!s.ChetNo) return false;
  const Vec3 at = s.object().position();
  EffectController::Instance()->ToeThit(s.Body ? s.Body->position().xy() : at.xy());
  s.PlayerScript->ZekriKilledEnemy(at);
  s.KeuNoBom();
  s.object().destroy();
  return true;
}

// Death's last part: the fall, the corpse, the shield off (if he has one), the bomb he carried, gone in 5 s.
template <class Soldier>
void fallDead(Soldier& s) {
  s.anim->fire("Die");
  s.anim->unfire("Attack");
  leaveCorpse(s.object(), s.rigidBody, s.box, s.circle);
  if constexpr (requires { s.KhienColl; }) {
    if (s.KhienColl) s.KhienColl->setEnabled(false);
  }
  if (s.noBom) s.run(s.Explor());
  s.object().destroy(5);
}

}  // namespace game::kit
