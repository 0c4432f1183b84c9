// The skeleton archer's answers to hits and the witch's shield; his death and bomb.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/skeletons/linh_xuong_cung_ten.h"
#include "hero/zekri_movement_script.h"

namespace game {

void LinhXuongCungTen::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  if (BVed) return HitBack();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  if (kit::criticalRoll(mainEvent->crit)) {
    const Vec3 at = object().position();
    EnemyDead = true;
    iDied();
    mainEvent->CritHUDX(at);
    return;
  }
  if (hp < 2) {
    EnemyDead = true;
    return iDied();
  }
  --hp;
  HitBack();
}

void LinhXuongCungTen::HitBack() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  turnToHero();
}

void LinhXuongCungTen::turnToHero() {
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhXuongCungTen::DashOver() {
  if (EnemyDead || BVed) return;
  EnemyDead = true;
  ChetChem = true;
  iDied();
}

void LinhXuongCungTen::Exp(Vec3 point) {
  if (EnemyDead || BVed) return;
  EnemyDead = true;
  ChetChem = true;
  kit::burstAwayFrom(point.x, object().position().xy(), head);
  iDied();
}

void LinhXuongCungTen::MatHut(Vec2 bdPos) {
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(bdPos, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) {
    anim->setBool("Follow", false);
    canSeePlayer = false;
  }
}

// A blocked blow does not move him.
void LinhXuongCungTen::BatRa() {}

void LinhXuongCungTen::BaoVeAnh() { kit::takeBoneShield(BVed, tagTruocBV, object(), BvParticle, bvPar, parTG); }

void LinhXuongCungTen::ThoiBaoVe() { kit::dropBoneShield(BVed, tagTruocBV, object(), bvPar, parTG); }

void LinhXuongCungTen::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

void LinhXuongCungTen::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  turnToHero();
}

void LinhXuongCungTen::iDied() {
  const Vec3 at = object().position();
  PlayerScript->ZekriKilledEnemy(at);
  anim->fire("Die");
  anim->unfire("Attack");
  kit::stillRemains(object(), rigidBody);
  if (KhienColl) KhienColl->setEnabled(false);
  if (noBom) run(Explor());
  kit::hideParts(NeedHide);
  kit::showBones(kit::boneRule(ChetChem, player->position().x, PlayerScript->PlayerLooksRight, at.x,
                               EffectController::Instance()->timeToeXuongChem),
                 Body, head);
  object().destroy(5);
}

Routine LinhXuongCungTen::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

}  // namespace game
