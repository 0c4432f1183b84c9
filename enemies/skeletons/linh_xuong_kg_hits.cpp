// The shielded skeleton's answers to hits, the witch's shield and the shield bounce; his death and bomb.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/skeletons/linh_xuong_kg.h"
#include "hero/zekri_movement_script.h"

namespace game {

void LinhXuongKG::Hit(Vec2 /*point*/) {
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

void LinhXuongKG::HitBack() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  turnToHero();
}

void LinhXuongKG::turnToHero() {
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhXuongKG::DashOver() {
  if (EnemyDead || BVed) return;
  EnemyDead = true;
  ChetChem = true;
  iDied();
}

void LinhXuongKG::Exp(Vec3 point) {
  if (EnemyDead || BVed) return;
  EnemyDead = true;
  ChetChem = true;
  kit::burstAwayFrom(point.x, object().position().xy(), head);
  iDied();
}

void LinhXuongKG::MatHut(Vec2 bdPos) {
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(bdPos, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) {
    anim->setBool("Follow", false);
    canSeePlayer = false;
  }
}

void LinhXuongKG::BatRa() {
  if (BVed || EnemyDead || loaiLinh == Linh::KhongKhien) return;
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
  vangingTime = now() + 0.8f;
}

Routine LinhXuongKG::VangRa() {
  co_await waitSeconds(0.05f);
  if (EnemyDead) co_return;
  if (rigidBody)
    kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                   boderOutR->position().x, bienDo, BatForce, kit::FlingLimit::InsideMargins);
}

void LinhXuongKG::BaoVeAnh() { kit::takeBoneShield(BVed, tagTruocBV, object(), BvParticle, bvPar, parTG); }

void LinhXuongKG::ThoiBaoVe() { kit::dropBoneShield(BVed, tagTruocBV, object(), bvPar, parTG); }

void LinhXuongKG::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

void LinhXuongKG::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  turnToHero();
}

void LinhXuongKG::iDied() {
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

Routine LinhXuongKG::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

}  // namespace game
