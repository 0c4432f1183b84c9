// The axe skeleton's answers to hits, the witch's shield and the shield bounce; his death and bomb.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/skeletons/linh_xuong_pho.h"
#include "hero/zekri_movement_script.h"

namespace game {

void LinhXuongPho::Hit(Vec2 /*point*/) {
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

void LinhXuongPho::HitBack() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  turnToHero();
}

void LinhXuongPho::turnToHero() {
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhXuongPho::DashOver() {
  if (EnemyDead || BVed) return;
  EnemyDead = true;
  ChetChem = true;
  iDied();
}

void LinhXuongPho::Exp(Vec3 point) {
  if (EnemyDead || BVed) return;
  EnemyDead = true;
  ChetChem = true;
  kit::burstAwayFrom(point.x, object().position().xy(), head);
  iDied();
}

// He is never dazzled.
void LinhXuongPho::MatHut(Vec2 /*bdPos*/) {}

void LinhXuongPho::BatRa() {
  if (BVed || EnemyDead || loaiLinh == Linh::KhongKhien) return;
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
}

Routine LinhXuongPho::VangRa() {
  co_await waitSeconds(0.05f);
  if (EnemyDead) co_return;
  if (rigidBody)
    kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                   boderOutR->position().x, bienDo, BatForce, kit::FlingLimit::FromRearLimit);
  run(BTh());
}

Routine LinhXuongPho::BTh() {
  co_await waitSeconds(0.5f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

void LinhXuongPho::BaoVeAnh() { kit::takeBoneShield(BVed, tagTruocBV, object(), BvParticle, bvPar, parTG); }

void LinhXuongPho::ThoiBaoVe() { kit::dropBoneShield(BVed, tagTruocBV, object(), bvPar, parTG); }

void LinhXuongPho::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

void LinhXuongPho::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  turnToHero();
}

void LinhXuongPho::iDied() {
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

Routine LinhXuongPho::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

}  // namespace game
