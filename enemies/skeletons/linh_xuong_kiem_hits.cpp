// The skeleton swordsman's answers to hits, the witch's shield and the shield bounce; his death and bomb.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/bone_steps.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/skeletons/linh_xuong_kiem.h"
#include "hero/zekri_movement_script.h"

namespace game {

// Hands hits, stun, dazzle and the witch's shield to the shared skeleton steps, which work on his
// own fields. The shield bounce is a chain of routines: BatRa raises vanging and starts VangRa,
// which flings him and starts BTh, which lowers the flag. No clock is kept for it, so the chain
// must reach BTh for a living skeleton to recover.
void LinhXuongKiem::Hit(Vec2 /*point*/) { kit::boneHitByStar(*this); }

void LinhXuongKiem::HitBack() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  turnToHero();
}

void LinhXuongKiem::turnToHero() { kit::turnToHeroSide(*this, true); }

void LinhXuongKiem::DashOver() { kit::boneSlashed(*this); }

void LinhXuongKiem::Exp(Vec3 point) { kit::boneBlasted(*this, point); }

void LinhXuongKiem::MatHut(Vec2 bdPos) { kit::boneDazzled(*this, bdPos); }

void LinhXuongKiem::BatRa() {
  if (BVed || EnemyDead || loaiLinh == Linh::KhongKhien) return;
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
}

Routine LinhXuongKiem::VangRa() {
  co_await waitSeconds(0.05f);
  if (EnemyDead) co_return;
  if (rigidBody)
    kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                   boderOutR->position().x, bienDo, BatForce, kit::FlingLimit::FromRearLimit);
  // Started even when he has no body to fling, so the flag set in BatRa is still cleared. The
  // whole bounce lasts about 0.05 + 0.5 = 0.55 s.
  run(BTh());
}

Routine LinhXuongKiem::BTh() {
  co_await waitSeconds(0.5f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

void LinhXuongKiem::BaoVeAnh() { kit::takeBoneShield(BVed, tagTruocBV, object(), BvParticle, bvPar, parTG); }

void LinhXuongKiem::ThoiBaoVe() { kit::dropBoneShield(BVed, tagTruocBV, object(), bvPar, parTG); }

void LinhXuongKiem::HitStun(float t) { kit::stunFor(*this, t); }

void LinhXuongKiem::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  turnToHero();
}

void LinhXuongKiem::iDied() {
  kit::fallAsBones(*this);
}

Routine LinhXuongKiem::Explor() {
  co_await waitSeconds(0.1f);
  // The position is read after the wait, so the blast is centred on where he is by then.
  kit::blast(object().position().xy(), ExplorRadius);
}

}  // namespace game
