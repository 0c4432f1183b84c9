// The giant's answers to hits, the witch's shield and the golden star; his death and bomb.
#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/soldiers/linh_khong_lo.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

// Turns each kind of hit into lost health, a change of stance or death. A dead giant loses no more
// health, and neither does a shielded one (`BVed`). A fatal hit sets `EnemyDead` before it calls
// `iDied`, which makes no check of its own, so that flag keeps the death from running twice.
// `iDied` then branches on `ChetNo`: a blast destroys him at once, while another death leaves a
// corpse for 5 seconds.
EffectController& board() { return *EffectController::Instance(); }

}  // namespace

void LinhKhongLo::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  if (BVed) return HitBack();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  if (kit::criticalRoll(crit)) {
    const Vec3 at = object().position();
    EnemyDead = true;
    iDied();
    mainEvent->CritHUDX(at);
    return;
  }
  // The last point is tested before the subtraction: with `hp` 3, two hits leave 1 and the third
  // kills.
  if (hp < 2) {
    EnemyDead = true;
    return iDied();
  }
  --hp;
  hbar->UpdateBar(hp);
  HitBack();
}

void LinhKhongLo::HitFiDao(Ref<Object> point) {
  if (EnemyDead) return;
  if (BVed) return HitBack();
  hp -= 5;
  hbar->UpdateBar(hp);
  if (point) board().ToeMauFiDao(point);
  if (hp <= 0) {
    EnemyDead = true;
    iDied();
  }
}

// The sword takes 3 at most once in 0.4 s, however many blows arrive.
void LinhKhongLo::DashOver() {
  if (EnemyDead || BVed) return;
  if (kit::swordDamageDue(timeBiChem, 0.4f)) {
    board().ToeMau(object().position().xy());
    hp -= 3;
    hbar->UpdateBar(hp);
  }
  // Tested even when the 0.4 s limit held the damage back, so health already at 0 still ends here.
  if (hp > 0) return;
  if (neck) board().ToeMauChem(neck);
  if (head) head->setActive(false);
  ZekriMovementScript::Instance()->ResetDashCoolDown();
  EnemyDead = true;
  iDied();
}

// He can be neither dazzled nor bounced off a shield.
void LinhKhongLo::MatHut(Vec2 /*point*/) {}
void LinhKhongLo::BatRa() {}

void LinhKhongLo::Exp() {
  if (EnemyDead && ChetNo) return;
  // A corpse that did not die by a blast can still be torn apart by one.
  if (EnemyDead) return kit::gibCorpse(object(), hbar, Body);
  if (BVed) return;
  kit::hideBar(hbar);
  EnemyDead = true;
  ChetNo = true;
  board().ToeMau(object().position().xy());
  iDied();
}

// Takes no health, which is why `Hit` can use it for a shielded giant as well.
void LinhKhongLo::HitBack() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhKhongLo::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  // Holds the end time, not a length, and a later stun overwrites it: 3 s at time 10 gives 13,
  // then 1 s at time 11 gives 12.
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

void LinhKhongLo::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhKhongLo::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhKhongLo::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

// No pierce follows either.
void LinhKhongLo::DuaDauRaDay() { DuaDauRaDay2(); }

void LinhKhongLo::DuaDauRaDay2() { PlayerScript->DauBonEmDay2(object(), Body, Body, facingRight()); }

void LinhKhongLo::iDied() {
  hp = 0;
  hbar->UpdateBar(0);
  const Vec3 at = object().position();
  GetAudioSource();
  const Ref<AudioEnemy> bank = AudioEnemy::Instance();
  if (ChetNo) {
    board().ToeThit(Body ? Body->position().xy() : at.xy());
    PlayerScript->ZekriKilledEnemy(at);
    if (bank && audioS) bank->KeuNoBomMonster(audioS, thankinh);
    return object().destroy();
  }
  PlayerScript->ZekriKilledEnemy(at);
  mainEvent->RoiTuiTien(at, true);  // Counted as a sword kill, whatever killed him.
  if (bank && audioS) bank->KeuGiayChetMonster(audioS, thankinh);
  anim->fire("Die");
  anim->unfire("Attack");
  kit::leaveCorpse(object(), rigidBody, box, circle);
  // The coroutine waits 0.1 s and then reads his position, so the corpse has to outlast that wait.
  if (noBom) run(Explor());
  object().destroy(5);
}

Routine LinhKhongLo::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

}  // namespace game
