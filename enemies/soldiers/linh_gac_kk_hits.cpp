// The continuous-patrol guard's answers to hits, the witch's shield and the golden star; his death.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/soldiers/linh_gac_kk.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

EffectController& board() { return *EffectController::Instance(); }

}  // namespace

// A star never resets a walk: the window goes onto the hero and the next step turns him that way.
void LinhGacKK::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  if (!BVed) {
    if (kit::criticalRoll(mainEvent->crit)) {
      const Vec3 at = object().position();
      EnemyDead = true;
      iDied();
      mainEvent->CritHUD(at);
      return;
    }
    if (hp < 2) {
      EnemyDead = true;
      return iDied();
    }
    --hp;
    if (hbar) hbar->UpdateBar(hp);
    Keu1Tieng();
  }
  SetupTarget(player);
  target = player->position().x <= object().position().x ? boderInL : boderInR;
}

void LinhGacKK::Hit2(Vec2 /*point*/) {
  if (EnemyDead) return;
  EnemyDead = true;
  iDied();
}

void LinhGacKK::HitFiDao(Ref<Object> point) {
  if (EnemyDead || BVed) return;
  hp -= 5;
  if (hbar) hbar->UpdateBar(hp);
  if (point) board().ToeMauFiDao(point);
  if (hp <= 0) {
    EnemyDead = true;
    iDied();
  }
}

void LinhGacKK::DashOver() {
  if (EnemyDead || BVed) return;
  if (kit::swordDamageDue(timeBiChem, 0.35f)) {
    board().ToeMau(object().position().xy());
    hp -= dashDamage;
    if (hbar) hbar->UpdateBar(hp);
  }
  if (hp > 0) return;
  if (neck) board().ToeMauChem(neck);
  if (head) head->setActive(false);
  EnemyDead = true;
  ZekriMovementScript::Instance()->ResetDashCoolDown();
  iDied();
}

void LinhGacKK::MatHut(Vec2 point) {
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(point, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) stopChasing();
}

void LinhGacKK::Exp() {
  if (EnemyDead && ChetNo) return;
  if (EnemyDead) return kit::gibCorpse(object(), hbar, Body);
  if (BVed) return;
  kit::hideBar(hbar);
  EnemyDead = true;
  ChetNo = true;
  board().ToeMau(object().position().xy());
  iDied();
}

void LinhGacKK::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhGacKK::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhGacKK::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhGacKK::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhGacKK::XuyenTamTien() {
  const std::array<Ref<Shape>, 2> own{box, circle};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhGacKK::iDied() {
  hp = 0;
  if (hbar) hbar->UpdateBar(0);
  const Vec3 at = object().position();
  if (ChetNo) {
    board().ToeThit(Body ? Body->position().xy() : at.xy());
    PlayerScript->ZekriKilledEnemy(at);
    KeuNoBom();
    return object().destroy();
  }
  PlayerScript->ZekriKilledEnemy(at);
  mainEvent->RoiTuiTien(at, chetdash);
  KeuGiayChet();
  anim->fire("Die");
  anim->unfire("Attack");
  kit::leaveCorpse(object(), rigidBody, box, circle);
  if (noBom) run(Explor());
  object().destroy(5);
}

Routine LinhGacKK::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhGacKK::Keu1Tieng() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->Keu1Tieng(audioS, thankinh);
}

void LinhGacKK::KeuGiayChet() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS)
    bank->KeuGiayChet(audioS, thankinh, chetdash);
}

void LinhGacKK::KeuNoBom() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuNoBom(audioS, thankinh);
}

}  // namespace game
