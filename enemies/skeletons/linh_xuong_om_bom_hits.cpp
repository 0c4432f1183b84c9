// The bomb-carrying skeleton's answers to hits, the witch's shield and the bounce; his death and bomb.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bomb_kit.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/bone_steps.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/skeletons/linh_xuong_om_bom.h"
#include "hero/zekri_movement_script.h"

namespace game {

void LinhXuongOmBom::Hit(Vec2 /*point*/) { kit::boneHitByStar(*this); }

void LinhXuongOmBom::HitBack() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  turnToHero();
}

void LinhXuongOmBom::turnToHero() { kit::turnToHeroSide(*this, true); }

// Two bone effects at once: by the hero's facing here, then the collapse away from him at death.
void LinhXuongOmBom::DashOver() {
  if (EnemyDead || BVed) return;
  EnemyDead = true;
  ChetChem = true;
  kit::showBones(kit::boneRule(true, player->position().x, PlayerScript->PlayerLooksRight, object().position().x,
                               EffectController::Instance()->timeToeXuongChem),
                 object(), head);
  iDied();
}

void LinhXuongOmBom::Exp(Vec3 point) { kit::boneBlasted(*this, point); }

// He is never dazzled.
void LinhXuongOmBom::MatHut(Vec2 /*bdPos*/) {}

void LinhXuongOmBom::BatRa() {
  if (BVed || EnemyDead || loaiLinh != Linh::CoKhien) return;
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
}

// Pushed back whatever his distance from the limit behind him.
Routine LinhXuongOmBom::VangRa() {
  co_await waitSeconds(0.05f);
  if (EnemyDead) co_return;
  if (rigidBody)
    kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                   boderOutR->position().x, 0, BatForce, kit::FlingLimit::None);
  run(BTh());
}

Routine LinhXuongOmBom::BTh() {
  co_await waitSeconds(0.5f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

void LinhXuongOmBom::BaoVeAnh() { kit::takeBoneShield(BVed, tagTruocBV, object(), BvParticle, bvPar, parTG); }

void LinhXuongOmBom::ThoiBaoVe() { kit::dropBoneShield(BVed, tagTruocBV, object(), bvPar, parTG); }

void LinhXuongOmBom::HitStun(float t) { kit::stunFor(*this, t); }

void LinhXuongOmBom::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  turnToHero();
}

// The bomb drops unless it is spent, the bones collapse away from the hero, and he is gone at once:
// no kill report, no death animation.
void LinhXuongOmBom::iDied() {
  const Vec3 at = object().position();
  kit::dropBombIfHeld(noChua, quaBom, at, force);
  kit::showBones(kit::boneRule(false, player->position().x, PlayerScript->PlayerLooksRight, at.x, 0), object(),
                 head);
  object().destroy();
}

}  // namespace game
