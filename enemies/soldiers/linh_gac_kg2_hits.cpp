// The shielded guard's answers to hits, the witch's shield and the golden star; his death and bomb.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/soldiers/linh_gac_kg2.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

EffectController& board() { return *EffectController::Instance(); }

}  // namespace

void LinhGacKG2::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  if (BVed) return HitBack();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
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
  HitBack();
}

void LinhGacKG2::HitFiDao(Ref<Object> point) {
  if (EnemyDead) return;
  if (BVed) return HitBack();
  hp -= 5;
  if (hbar) hbar->UpdateBar(hp);
  if (point) board().ToeMauFiDao(point);
  if (hp <= 0) {
    EnemyDead = true;
    iDied();
  }
}

void LinhGacKG2::DashOver() {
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

void LinhGacKG2::MatHut(Vec2 point) {
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(point, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) stopChasing();
}

void LinhGacKG2::BatRa() {
  if (EnemyDead || BVed) return;  // Every guard bears a shield.
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
  vangingTime = now() + 0.8f;
}

Routine LinhGacKG2::VangRa() {
  co_await waitSeconds(0.05f);
  if (EnemyDead || !rigidBody) co_return;
  kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                 boderOutR->position().x, bienDo, BatForce, kit::FlingLimit::InsideMargins);
}

Routine LinhGacKG2::BTh() {
  co_await waitSeconds(0.6f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

void LinhGacKG2::Exp() {
  if (EnemyDead && ChetNo) return;
  if (EnemyDead) return kit::gibCorpse(object(), hbar, Body);
  if (BVed) return;
  kit::hideBar(hbar);
  EnemyDead = true;
  ChetNo = true;
  board().ToeMau(object().position().xy());
  iDied();
}

void LinhGacKG2::HitBack() {
  Keu1Tieng();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhGacKG2::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

void LinhGacKG2::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhGacKG2::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhGacKG2::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhGacKG2::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhGacKG2::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhGacKG2::XuyenTamTien() {
  // The shield steps aside too; each shape ends as it was, so a corpse's shield stays off.
  const std::array<Ref<Shape>, 3> own{box, circle, KhienColl};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhGacKG2::iDied() {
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
  KhienColl->setEnabled(false);
  if (noBom) run(Explor());
  object().destroy(5);
}

Routine LinhGacKG2::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhGacKG2::Keu1Tieng() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->Keu1Tieng(audioS, thankinh);
}

void LinhGacKG2::KeuGiayChet() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS)
    bank->KeuGiayChet(audioS, thankinh, chetdash);
}

void LinhGacKG2::KeuNoBom() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuNoBom(audioS, thankinh);
}

}  // namespace game
