// The fire boss's skill choice, his five skills, his answers to the relay, the dash motion and his wake.
#include "bosses/enemy_boss_lua.h"

#include "bosses/boss_kit.h"
#include "bosses/enemy_collider_damage.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "core/my_utilities.h"
#include "core/particle_plus.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Runs the boss as a loop between skill routines and animation events. While he charges,
// `ChargeToAttack` stores a choice in `currentSkill` and starts its routine, which holds
// `attacking` and fires a clip. The messages that come back through the relay are answered
// according to `currentSkill`: they load `currentSpeed` and `dashTimer`, which `onFrame` spends as
// movement, or switch the hitboxes. So `currentSkill` has to be set before the routine starts.
// Hits lower `currentHealth`; the inherited physics step notices 0 and calls `iDied`.
ENUM(Enemy_BossLua::BossLuaSkill, "GoiDauLau", "GoiLua", "DashLua", "ChemXoay", "BackSlash", "None");

COMPONENT(Enemy_BossLua) {
  EXTENDS(EnemyGround);
  REQUIRED(summonPoint, xoayParticle, colliderDashLua);
  FIELDS(goiDauLauDuration, goiLuaDuration, coolDownGoiLua, chemXoayDuration, chemXoayDashSpeed,
         chemXoayDashDuration, chemXoayRange, dashLuaSpeed, dashLuaDuration, dashLuaSkillDuration, dashRange,
         backSlashSpeed, backSlashDuration, backSlashSkillDuration, currentSkill, HpTransform, hpBar);
  STATE(dashTimer, coolDownGoiLuaTimer, luaGoiSystem, luaTimer, currentSpeed, currentSkillRange);
  OPERATIONS(ActiveBossNow, anthanhmau, GoiDauLau, GoiLua, DashLua, ChemXoay, BackSlash, Dash, DashSmall, Attack,
             OnColliderDamage, OffColliderDamage, SetLookTarget, NgaNgua, NgaNguaSau, BatDay, Hit, DashOver);
}

std::string Enemy_BossLua::problem() const {
  if (std::string fault = EnemyGround::problem(); !fault.empty()) return fault;
  for (const auto& [name, box] : {std::pair{"xoayParticle", &xoayParticle}, std::pair{"colliderDashLua", &colliderDashLua}})
    if (*box && !(*box)->get<EnemyColliderDamage>()) return joinText("\"", name, "\" must carry an EnemyColliderDamage");
  return {};
}

void Enemy_BossLua::onStart() { EnemyGround::onStart(); }

// A `spawnIdleTimer` of 0, its default, still counts as asleep; -1 makes `awake()` true and lets
// the inherited `onStep` past its gate. A second call, or one after a start without a hero,
// changes nothing.
void Enemy_BossLua::ActiveBossNow() {
  if (awake() || offForGood) return;
  spawnIdleTimer = -1;
  object().setTag("Enemy");
  if (HpTransform) HpTransform->setActive(true);
  updateBar();
}

// ---- The skill choice ------------------------------------------------------------------------------

void Enemy_BossLua::ChargeToAttack() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  if (currentHealth < 1) return;
  const float d2 = MyUtilities::DistanceVector2(object().position().xy(), player->position().xy());
  if (d2 >= attackDistance * attackDistance) return;
  // Tested before the ranges, so an expired cool-down wins at any distance inside
  // `attackDistance`. The timer starts at 0, which makes this his first skill.
  if (coolDownGoiLuaTimer <= 0) {
    currentSkill = BossLuaSkill::GoiLua;
    run(GoiLua());
  } else if (d2 < chemXoayRange * chemXoayRange) {
    currentSkill = BossLuaSkill::ChemXoay;
    run(ChemXoay());
  } else if (d2 < dashRange * dashRange) {
    // `currentSkillRange` remembers the turn: 0 slashes and sets 1, 1 dashes and sets 2, 2 summons
    // and sets 0. Spins and fire calls leave it alone, so the rotation resumes where it stopped.
    if (currentSkillRange == 0) {
      currentSkill = BossLuaSkill::BackSlash;
      currentSkillRange = 1;
      run(BackSlash());
    } else if (currentSkillRange == 1) {
      currentSkill = BossLuaSkill::DashLua;
      currentSkillRange = 2;
      run(DashLua());
    } else {
      currentSkill = BossLuaSkill::GoiDauLau;
      currentSkillRange = 0;
      run(GoiDauLau());
    }
  } else {
    currentSkill = BossLuaSkill::None;
  }
}

// ---- The skills ------------------------------------------------------------------------------------

void Enemy_BossLua::begin() {
  // While this is set `onStep` does not reach `Charge`, so no second skill starts before `end`.
  attacking = true;
  animator->setBool("isAttack", true);
}

void Enemy_BossLua::end() {
  animator->setBool("isAttack", false);
  attacking = false;
}

Routine Enemy_BossLua::GoiDauLau() {
  begin();
  anim->fire("Summon");
  co_await waitSeconds(goiDauLauDuration);
  currentSkill = BossLuaSkill::DashLua;
  end();
}

Routine Enemy_BossLua::GoiLua() {
  begin();
  anim->fire("Fire");
  co_await waitSeconds(goiLuaDuration);
  currentSkill = BossLuaSkill::GoiDauLau;
  // `Attack` may have started this cool-down during the clip; setting it again counts the full
  // time from the end of the skill.
  coolDownGoiLuaTimer = coolDownGoiLua;
  end();
}

// Three passes; each winds up slowed to a fifth from 0.2 s to 0.4 s after it begins.
Routine Enemy_BossLua::DashLua() {
  begin();
  for (int pass = 0; pass < 3; ++pass) {
    SetLookTarget();
    anim->fire("Dash");
    co_await waitSeconds(0.2f);
    anim->speed = 0.2f;
    co_await waitSeconds(0.2f);
    anim->speed = 1;
    // The 0.4 s spent above comes off: with 1.5 the last wait is 1.1 s, and the three passes take
    // about 4.5 s.
    co_await waitSeconds(dashLuaSkillDuration - 0.4f);
  }
  end();
}

Routine Enemy_BossLua::ChemXoay() {
  begin();
  anim->fire("Spin");
  co_await waitSeconds(chemXoayDuration);
  currentSkill = BossLuaSkill::BackSlash;
  end();
}

Routine Enemy_BossLua::BackSlash() {
  begin();
  for (int slash = 0; slash < 3; ++slash) {
    anim->fire("Slash");
    co_await waitSeconds(backSlashSkillDuration);
  }
  end();
}

// ---- The relay's messages --------------------------------------------------------------------------

void Enemy_BossLua::Dash() {
  // The fire call borrows the fire dash's speed and time. Skills without a case leave a running
  // dash as it is.
  switch (currentSkill) {
    case BossLuaSkill::GoiLua:
    case BossLuaSkill::DashLua:
      currentSpeed = dashLuaSpeed;
      dashTimer = dashLuaDuration;
      break;
    case BossLuaSkill::ChemXoay:
      currentSpeed = chemXoayDashSpeed;
      dashTimer = chemXoayDashDuration;
      break;
    case BossLuaSkill::BackSlash:
      currentSpeed = backSlashSpeed;
      dashTimer = backSlashDuration;
      break;
    default:
      break;
  }
}

void Enemy_BossLua::Attack() {
  if (currentSkill == BossLuaSkill::BackSlash) {
    if (const Ref<EffectController> board = EffectController::Instance()) board->RungDat(2);
  } else if (currentSkill == BossLuaSkill::GoiLua) {
    coolDownGoiLuaTimer = coolDownGoiLua;
    if (luaGoiSystem) {
      luaGoiSystem->loops = true;
      luaTimer = 5;
    }
  } else if (currentSkill == BossLuaSkill::GoiDauLau) {
    const int plays = randomInt(2, 4);
    if (const Ref<ParticlePlus> pools = ParticlePlus::Instance())
      for (int i = 0; i < plays; ++i) pools->PlayParRam(4, summonPoint->position().xy());
  }
}

void Enemy_BossLua::OnColliderDamage() {
  if (currentSkill == BossLuaSkill::ChemXoay) xoayParticle->setActive(true);
  if (currentSkill == BossLuaSkill::DashLua) colliderDashLua->setActive(true);
}

void Enemy_BossLua::OffColliderDamage() {
  // The spin's box is not switched off here: `iDied` does that, or the box's own `activeFalseTime`
  // or `isBienMatAfterDamage`.
  if (currentSkill == BossLuaSkill::DashLua) colliderDashLua->setActive(false);
}

void Enemy_BossLua::SetLookTarget() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  const float x = object().position().x, heroX = player->position().x;
  if (x > heroX) faceLeft();
  if (x < heroX) faceRight();
}

void Enemy_BossLua::NgaNgua() {
  // A negative speed carries him away from the point `onFrame` aims at, one unit ahead, so he
  // slides back without turning.
  currentSpeed = -15;
  dashTimer = 0.4f;
}

void Enemy_BossLua::NgaNguaSau() {
  currentSpeed = 15;
  dashTimer = 0.4f;
}

void Enemy_BossLua::BatDay() {
  currentSpeed = 5;
  dashTimer = 0.25f;
}

// ---- The dash motion and the timers ----------------------------------------------------------------

// Only the limit in front is tested: sliding backwards can take him past the one behind.
void Enemy_BossLua::onFrame() {
  if (currentHealth < 1) return;
  if (dashTimer > 0) {
    const Vec3 at = object().position();
    const Vec2 here = at.xy();
    // Closer than 1.5 to the limit ahead he stops moving, though the timer still runs down. With
    // the limit at x 20 on his own level, he steps at 18 and stays put at 19.
    if (facingRight() && (boOutR - here).length() >= 1.5f)
      kit::stepToward(object(), {at.x + 1, at.y, at.z}, currentSpeed);
    else if (!facingRight() && (boOutL - here).length() >= 1.5f)
      kit::stepToward(object(), {at.x - 1, at.y, at.z}, currentSpeed);
    const Vec3 moved = object().position();
    object().setPosition({moved.x, moved.y, 0});
    dashTimer -= frameTime();
  }
  if (coolDownGoiLuaTimer > 0) coolDownGoiLuaTimer -= frameTime();
  if (luaTimer > 0) {
    luaTimer -= frameTime();
    if (luaTimer <= 0 && luaGoiSystem) luaGoiSystem->loops = false;
  }
}

// ---- Hits and death ----------------------------------------------------------------------------------

void Enemy_BossLua::Hit() {
  // The point comes off before `EnemyGround::Hit` runs, so that call finds the new health. Asleep,
  // dead or with `BVed` set he loses none here.
  if (awake() && !EnemyDead && !BVed && currentHealth > 0) currentHealth -= 1;
  EnemyGround::Hit();
  updateBar();
}

void Enemy_BossLua::DashOver() {
  // A changed `timeBiChem` is the sign that `EnemyGround::DashOver` took the hit. The old time and
  // the guards are read first because that call may alter them.
  const float before = timeBiChem;
  const bool exposed = awake() && !EnemyDead && !BVed;
  EnemyGround::DashOver();
  if (exposed && timeBiChem != before) {
    currentHealth -= 5;
    if (const Ref<EffectController> board = EffectController::Instance()) board->ToeMau(object().position().xy());
  }
  updateBar();
}

void Enemy_BossLua::updateBar() {
  // The 5 of a dash can overshoot: 3 health becomes -2, then 0 here. The casts below keep the
  // fraction, 1500 of 3000 giving 0.5 where integers would give 0; a `maxHealth` of 0 empties the
  // bar instead of dividing.
  if (currentHealth < 0) currentHealth = 0;
  if (hpBar) hpBar->fill = maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 0;
}

void Enemy_BossLua::iDied() {
  EnemyGround::iDied();
  xoayParticle->setActive(false);
  colliderDashLua->setActive(false);
  // Called by name, so the string must follow any renaming of `anthanhmau`; the bar stays up for
  // those 3 s.
  callAfter("anthanhmau", 3);
  if (const Ref<MainEventsLog> hub = MainEventsLog::Instance()) hub->FinishBoss();
}

void Enemy_BossLua::anthanhmau() {
  if (HpTransform) HpTransform->setActive(false);
}

}  // namespace game
