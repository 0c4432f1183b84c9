// The gunner's answers to hits, the witch's shield and the golden star; his death and bomb.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/old_guard_kit.h"
#include "enemies/soldiers/linh_gac_sung.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

EffectController& board() { return *EffectController::Instance(); }

}  // namespace

void LinhGacSung::Hit(Vec2 /*point*/) {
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
  HitBack();
}

void LinhGacSung::HitFiDao(Ref<Object> point) {
  if (EnemyDead) return;
  if (BVed) return HitBack();
  hp -= 5;
  if (point) board().ToeMauFiDao(point);
  if (hp <= 0) {
    EnemyDead = true;
    iDied();
  }
}

// The sword kills him at once; a second beheading within 0.5 s of another shows plain blood.
void LinhGacSung::DashOver() {
  if (EnemyDead || BVed) return;
  ZekriMovementScript::Instance()->ResetDashCoolDown();
  EnemyDead = true;
  kit::beheadOrBleed(object(), neck, head);
  chetdash = true;
  iDied();
}

void LinhGacSung::MatHut(Vec2 point) {
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(point, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) stopChasing();
}

void LinhGacSung::Exp() {
  if (EnemyDead && ChetNo) return;
  if (EnemyDead) return kit::gibCorpse(object(), {}, Body);
  if (BVed) return;
  EnemyDead = true;
  ChetNo = true;
  board().ToeMau(object().position().xy());
  iDied();
}

void LinhGacSung::HitBack() {
  Keu1Tieng();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhGacSung::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

void LinhGacSung::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhGacSung::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhGacSung::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhGacSung::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhGacSung::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhGacSung::XuyenTamTien() {
  const std::array<Ref<Shape>, 2> own{box, circle};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhGacSung::iDied() {
  hp = 0;
  const Vec3 at = object().position();
  if (ChetNo) {
    board().ToeThit(Body ? Body->position().xy() : at.xy());
    PlayerScript->ZekriKilledEnemy(at);
    KeuNoBom();
    return object().destroy();
  }
  PlayerScript->ZekriKilledEnemy(at);
  KeuGiayChet();
  mainEvent->RoiTuiTien(at, chetdash);
  anim->fire("Die");
  anim->unfire("Attack");
  kit::leaveCorpse(object(), rigidBody, box, circle);
  if (KhienColl) KhienColl->setEnabled(false);
  if (noBom) run(Explor());
  object().destroy(5);
}

Routine LinhGacSung::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhGacSung::Keu1Tieng() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->Keu1Tieng(audioS, thankinh);
}

void LinhGacSung::KeuGiayChet() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS)
    bank->KeuGiayChet(audioS, thankinh, chetdash);
}

void LinhGacSung::KeuNoBom() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuNoBom(audioS, thankinh);
}

}  // namespace game
