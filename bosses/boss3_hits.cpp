// The third and fourth bosses' answers to hits, their own shield and the witch's protection.
#include "bosses/boss3.h"
#include "bosses/boss_kit.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

// Turns each kind of hit on HeavyBoss into lost health, a turn toward the hero or death, and
// switches the two protections that decide which. The star, blade and knife handlers test the
// shield and EnemyDead before taking health, and finish through UpdateHP so that the bar follows
// hp. BVed (his own shield) and baoVeAnh (another enemy's protection) are separate flags that
// share one object tag, so whichever ends first must leave the tag right for the other.
EffectController& board() { return *EffectController::Instance(); }

}  // namespace

template <int Number>
void HeavyBoss<Number>::UpdateHP() {
  bosskit::updateHp(hp, maxHP, hpBar);
}

template <int Number>
void HeavyBoss<Number>::Hit(Vec2 /*point*/) {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  // A star that arrives before waking costs nothing and leaves the bar alone.
  if (!BossActive) return;
  if (EnemyDead) return UpdateHP();
  if (shielded()) {
    HitBack();
    return UpdateHP();
  }
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  const bosskit::StarOutcome star = bosskit::starHit(hp, mainEvent->crit);
  if (star.critical) mainEvent->CritHUD(object().position());
  if (star.killed) {
    // Set before iDied, so that code reached from there already sees him dead; later stars stop at
    // the EnemyDead test and cannot start a second death.
    EnemyDead = true;
    iDied();
  } else {
    HitBack();
  }
  UpdateHP();
}

template <int Number>
void HeavyBoss<Number>::DashOver() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  if (shielded()) {
    // Sparks spend the same 0.4 s timer as wounds, so a blade that has just sparked on the shield
    // cannot cut until that gap is over.
    if (bosskit::bladeDue(timeBiChem)) board().ToeLua(object().position().xy());
    return UpdateHP();
  }
  if (EnemyDead) return UpdateHP();
  if (bosskit::bladeDue(timeBiChem)) {
    board().ToeMau(object().position().xy());
    hp -= 5;
  }
  // With 4 hit points left, a due blade gives -1, which ends him here; UpdateHP then brings hp
  // back to 0.
  if (hp <= 0) {
    if (neck) board().ToeMauChem(neck);
    if (head) head->setActive(false);
    EnemyDead = true;
    iDied();
  }
  UpdateHP();
}

template <int Number>
void HeavyBoss<Number>::HitFiDao(Ref<Object> t) {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  if (EnemyDead) return UpdateHP();
  if (shielded()) {
    HitBack();
    return UpdateHP();
  }
  // No throttle here, unlike the blade: each call on an unshielded, living boss costs 5.
  hp -= 5;
  if (t) board().ToeMauFiDao(t);
  if (hp <= 0) {
    EnemyDead = true;
    iDied();
  }
  UpdateHP();
}

template <int Number>
void HeavyBoss<Number>::HitBack() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  turnToHero();
}

template <int Number>
void HeavyBoss<Number>::turnToHero() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  SetupTarget(object());
  // During an attack the target and facing stay as they are, although the walk phase and
  // SetupTarget have already run.
  if (attacking) return;
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

template <int Number>
void HeavyBoss<Number>::MatHut(Vec2 p) {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  // A dazzle already running is not restarted or lengthened by another dash.
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(p, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
}

template <int Number>
void HeavyBoss<Number>::DuaDauRaDay() {
  DuaDauRaDay2();
}

template <int Number>
void HeavyBoss<Number>::DuaDauRaDay2() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  PlayerScript->DauBonEmDay2(object(), Body, Body, dir.x > 0);
}

template <int Number>
void HeavyBoss<Number>::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  // The newest stun replaces the end time instead of adding to it: 3 s given at time 10 ends at
  // 13, but 1 s given at 11 moves the end to 12.
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

template <int Number>
void HeavyBoss<Number>::HitIdle() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  // Unlike turnToHero, this enters the stand phase and picks a new target even during an attack.
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

template <int Number>
void HeavyBoss<Number>::LenKhienLuonVaNgay() {
  bosskit::raiseShield(*this, BVed, timeDuocBV, BvTime, thoiBVPending, BVPaticle);
}

template <int Number>
void HeavyBoss<Number>::ThoiBV() {
  // The order matters: dropShield writes "Enemy", a protection still held turns that into
  // "EnemyBV", and death has the last word with "Thit".
  bosskit::dropShield(BVed, thoiBVPending, object());
  if (baoVeAnh) object().setTag("EnemyBV");
  if (EnemyDead) object().setTag("Thit");
}

template <int Number>
void HeavyBoss<Number>::BaoVeAnh() {
  bosskit::takeProtection(baoVeAnh, object(), BvParticle, bvPar, parTG);
}

template <int Number>
void HeavyBoss<Number>::ThoiBaoVe() {
  // BVed is passed along so that the tag can return to "EnemyBV" when his own shield outlasts the
  // protection.
  bosskit::dropProtection(baoVeAnh, BVed, EnemyDead, object(), bvPar, parTG);
}

// The members above, for both bosses; boss3_fight.cpp instantiates the rest.
#define HEAVY_BOSS_HITS(N)                                       \
  template void HeavyBoss<N>::UpdateHP();                        \
  template void HeavyBoss<N>::Hit(Vec2);                         \
  template void HeavyBoss<N>::DashOver();                        \
  template void HeavyBoss<N>::HitFiDao(Ref<Object>);             \
  template void HeavyBoss<N>::HitBack();                         \
  template void HeavyBoss<N>::turnToHero();                      \
  template void HeavyBoss<N>::MatHut(Vec2);                      \
  template void HeavyBoss<N>::DuaDauRaDay();                     \
  template void HeavyBoss<N>::DuaDauRaDay2();                    \
  template void HeavyBoss<N>::HitStun(float);                    \
  template void HeavyBoss<N>::HitIdle();                         \
  template void HeavyBoss<N>::LenKhienLuonVaNgay();              \
  template void HeavyBoss<N>::ThoiBV();                          \
  template void HeavyBoss<N>::BaoVeAnh();                        \
  template void HeavyBoss<N>::ThoiBaoVe()
// The template bodies live in this source file, so other files can link only to what is
// instantiated here; a member added above needs its own line in the macro.
HEAVY_BOSS_HITS(3);
HEAVY_BOSS_HITS(4);
#undef HEAVY_BOSS_HITS

}  // namespace game
