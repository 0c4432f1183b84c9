// The samurai's answers to hits, his own shield and the witch's, his voice, his death and his reward.
#include "bosses/boss_kit.h"
#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/skeletons/samurai.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

// Turns whatever strikes the samurai into sparks, lost hit points, a turn toward the hero or his
// death. The damaging answers test both death and shielded(), and set `EnemyDead` before calling
// iDied, which has no guard of its own against a second run. His own shield ends by timer and the
// witch's by her message, so either one alone can protect him. `ChetNo` decides whether death
// leaves a corpse or blows him apart.
EffectController& board() { return *EffectController::Instance(); }

}  // namespace

void Samurai::turnToHero() {
  Keu1Tieng();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  // The window is recentred before the inner point is chosen; in the other order he would pick his
  // target from the old borders.
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void Samurai::HitBack() { turnToHero(); }

// No critical roll: a star takes exactly one.
void Samurai::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  if (shielded()) {
    turnToHero();
    board().ToeLua(object().position().xy());
    return;
  }
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  // At 2 hit points a star leaves him 1; at 1 it kills him, and iDied brings the bar to zero.
  if (hp < 2) {
    EnemyDead = true;
    return iDied();
  }
  --hp;
  hbar->UpdateBar(hp);
  turnToHero();
}

void Samurai::HitFiDao(Ref<Object> t) {
  if (EnemyDead) return;
  if (shielded()) return turnToHero();
  // This takes five at once: 6 hit points leave him 1, while 5 or fewer kill. iDied sets a
  // negative result back to zero.
  hp -= 5;
  hbar->UpdateBar(hp);
  if (t) board().ToeMauFiDao(t);
  if (hp > 0) return;
  EnemyDead = true;
  iDied();
}

void Samurai::DashOver() {
  if (shielded()) {
    // Sparks and damage share `timeBiChem` and the same 0.35 s interval, so a dash that keeps
    // touching him is not answered at each contact.
    if (kit::swordDamageDue(timeBiChem, 0.35f)) board().ToeLua(object().position().xy());
    return;
  }
  if (EnemyDead) return;
  if (kit::swordDamageDue(timeBiChem, 0.35f)) {
    board().ToeMau(object().position().xy());
    hp -= dashDamage;
    hbar->UpdateBar(hp);
  }
  if (hp > 0) return;
  if (neck) board().ToeMauChem(neck);
  if (head) head->setActive(false);
  EnemyDead = true;
  ZekriMovementScript::Instance()->ResetDashCoolDown();
  iDied();
}

void Samurai::Exp() {
  // A body already blown up ignores further blasts, while an ordinary corpse is torn apart. Both
  // tests come before the shield's, so a shield still up at his death does not spare the corpse.
  if (EnemyDead && ChetNo) return;
  if (EnemyDead) return kit::gibCorpse(object(), hbar, Body);
  if (shielded()) return;
  kit::hideBar(hbar);
  EnemyDead = true;
  // This must be set before iDied, which reads it to choose the explosion over the corpse.
  ChetNo = true;
  board().ToeMau(object().position().xy());
  iDied();
}

void Samurai::MatHut(Vec2 bdPos) {
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(bdPos, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
  // forget is used here, not loseSight, so the dazzle does not move his patrol window.
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) forget();
}

void Samurai::DuaDauRaDay() { DuaDauRaDay2(); }

void Samurai::DuaDauRaDay2() { PlayerScript->DauBonEmDay2(object(), Body, Body, dir.x > 0); }

void Samurai::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  // A new stun replaces the old deadline, even with an earlier one: 3 s followed after 1 s by a
  // stun of 1 s ends 2 s after the first began.
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

void Samurai::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

// ---- The shields ----------------------------------------------------------------------------------

// The style-2 attack's event: once a life, his own shield for `BvTime`, and down goes a hero within 8.
void Samurai::LenKhienLuonVaNgay() {
  // From here on AttackCoolDown no longer picks the shield style.
  daLenKhien = true;
  KeuLenKhien();
  bosskit::raiseShield(*this, BVed, timeDuocBV, BvTime, tg1lan, BVPaticle);
}

// The loop calls this once his shield time is over; the shield holds 1.5 s more.
void Samurai::endOwnShield() {
  if (tg1lan) return;
  tg1lan = true;
  if (BVPaticle) BVPaticle->stop();
  callAfter("ThoiBV", 1.5f);
}

void Samurai::ThoiBV() {
  BVed = false;
  // The witch's protection outranks the rest, so the end of his own shield does not expose him
  // while hers holds. Without it a corpse becomes "Thit" and a living samurai "Enemy".
  object().setTag(baoVeAnh ? "EnemyBV" : EnemyDead ? "Thit" : "Enemy");
}

void Samurai::BaoVeAnh() { bosskit::takeProtection(baoVeAnh, object(), BvParticle, bvPar, parTG); }

void Samurai::ThoiBaoVe() { bosskit::dropProtection(baoVeAnh, BVed, EnemyDead, object(), bvPar, parTG); }

// ---- The voice ------------------------------------------------------------------------------------

// His one source is the voice bank's own for the samurai, taken at the first cry.
void Samurai::takeVoice() {
  if (getAu) return;
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance()) audioS = bank->SamuraiAudioSource;
  // The lookup is made once, whether or not a bank was found. With no source, cry skips the call
  // and he stays silent.
  getAu = true;
  thankinh = false;
}

namespace {

template <class Cry>
void cry(const Ref<Speaker>& audioS, Cry&& call) {
  const Ref<AudioEnemy> bank = AudioEnemy::Instance();
  if (bank && audioS) call(*bank);
}

}  // namespace

void Samurai::Keu1Tieng() {
  takeVoice();
  cry(audioS, [&](AudioEnemy& bank) { bank.Keu1TiengSamurai(audioS, thankinh); });
}

void Samurai::KeuChem() {
  takeVoice();
  cry(audioS, [&](AudioEnemy& bank) { bank.KeuAttSamuraiChem(audioS, thankinh); });
}

void Samurai::KeuDa() {
  takeVoice();
  cry(audioS, [&](AudioEnemy& bank) { bank.KeuAttSamuraiDa(audioS, thankinh); });
}

void Samurai::KeuLenKhien() {
  takeVoice();
  cry(audioS, [&](AudioEnemy& bank) { bank.KeuAttSamuraiLenKhien(audioS, thankinh); });
}

void Samurai::KeuGiayChet() {
  takeVoice();
  cry(audioS, [&](AudioEnemy& bank) { bank.KeuGiayChetSamurai(audioS, thankinh); });
}

void Samurai::KeuNoBom() {
  takeVoice();
  cry(audioS, [&](AudioEnemy& bank) { bank.KeuNoBom(audioS, thankinh); });
}

void Samurai::KeuXuatHien() {
  takeVoice();
  cry(audioS, [&](AudioEnemy& bank) { bank.SamuraiXuatHien(audioS); });
}

// ---- Death ----------------------------------------------------------------------------------------

void Samurai::iDied() {
  hp = 0;
  hbar->UpdateBar(0);
  // The position is taken before anything is destroyed, and the kill is reported from it in both
  // branches.
  const Vec3 at = object().position();
  if (ChetNo) {
    board().ToeThit(Body ? Body->position().xy() : at.xy());
    PlayerScript->ZekriKilledEnemy(at);
    KeuNoBom();
    object().destroy();
  } else {
    KeuGiayChet();
    PlayerScript->ZekriKilledEnemy(at);
    anim->fire("Die");
    anim->unfire("Attack");
    kit::leaveCorpse(object(), rigidBody, box, circle);
    if (KhienColl) KhienColl->setEnabled(false);
    if (noBom) run(Explor());
    // Five seconds leave time for the blast at 0.1 s and the reward at 1 s, both of which need the
    // object to be there still.
    object().destroy(5);
  }
  // Gone by then, after a blast, he drops nothing.
  callAfter("RoiSaoObj", 1);
}

Routine Samurai::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

void Samurai::RoiSaoObj() {
  if (star) star->setActive(false);
  // `KhongRoi` gives an empty reference, so nothing is dropped; an unset reward object ends the
  // same way.
  const Ref<Object>& reward = RoiType == bonus::RoiBonus ? BonusObj : RoiType == bonus::RoiSao ? SaoObj : Ref<Object>();
  if (reward) kit::dropCopy(*reward, object().position(), false, 1000);
}

}  // namespace game
