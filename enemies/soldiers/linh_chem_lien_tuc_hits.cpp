// The rolling swordsman's answers to hits, the witch's shield and the golden star; his death and bomb.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/soldiers/linh_chem_lien_tuc.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

EffectController& board() { return *EffectController::Instance(); }

}  // namespace

void LinhChemLienTuc::Hit(Vec2 /*point*/) {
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

void LinhChemLienTuc::HitFiDao(Ref<Object> point) {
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

void LinhChemLienTuc::DashOver() {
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

void LinhChemLienTuc::MatHut(Vec2 point) {
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(point, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
  attacking = loning = false;  // A pending cool-down still brings the box and the tag back.
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) stopChasing();
}

void LinhChemLienTuc::BatRa() {
  if (EnemyDead || BVed || loaiLinh != Linh::CoKhien) return;
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
}

Routine LinhChemLienTuc::VangRa() {
  co_await waitSeconds(0.05f);
  if (EnemyDead || !rigidBody) co_return;
  kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                 boderOutR->position().x, bienDo, BatForce, kit::FlingLimit::FromRearLimit);
  run(BTh());
}

Routine LinhChemLienTuc::BTh() {
  co_await waitSeconds(0.5f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

void LinhChemLienTuc::Exp() {
  if (EnemyDead && ChetNo) return;
  if (EnemyDead) return kit::gibCorpse(object(), hbar, Body);
  if (BVed) return;
  kit::hideBar(hbar);
  EnemyDead = true;
  ChetNo = true;
  board().ToeMau(object().position().xy());
  iDied();
}

void LinhChemLienTuc::HitBack() {
  Keu1Tieng();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhChemLienTuc::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

void LinhChemLienTuc::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhChemLienTuc::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhChemLienTuc::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhChemLienTuc::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhChemLienTuc::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhChemLienTuc::XuyenTamTien() {
  const std::array<Ref<Shape>, 2> own{box, circle};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhChemLienTuc::iDied() {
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
  chetdash = true;  // Every death but a blast counts as a sword kill.
  mainEvent->RoiTuiTien(at, chetdash);
  KeuGiayChet();
  anim->fire("Die");
  anim->unfire("Attack");
  if (Weapon) Weapon->setActive(false);
  kit::leaveCorpse(object(), rigidBody, box, circle);
  if (KhienColl) KhienColl->setEnabled(false);
  if (noBom) run(Explor());
  object().destroy(5);
}

Routine LinhChemLienTuc::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhChemLienTuc::Keu1Tieng() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->Keu1Tieng(audioS, thankinh);
}

void LinhChemLienTuc::KeuGiayChet() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS)
    bank->KeuGiayChet(audioS, thankinh, chetdash);
}

void LinhChemLienTuc::KeuNoBom() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuNoBom(audioS, thankinh);
}

}  // namespace game
