// The shielded skeleton's answers to hits, the witch's shield and the shield bounce; his death and bomb.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/bone_steps.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/skeletons/linh_xuong_kg.h"
#include "hero/zekri_movement_script.h"

namespace game {

// Hands hits, stun, dazzle and the witch's shield to the shared skeleton steps, which work on his
// own fields. The shield bounce is sequenced here: BatRa raises vanging and sets the end time,
// VangRa flings him shortly after, and runTimers lowers the flag during a later physics step.
void LinhXuongKG::Hit(Vec2 /*point*/) { kit::boneHitByStar(*this); }

void LinhXuongKG::HitBack() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  turnToHero();
}

void LinhXuongKG::turnToHero() { kit::turnToHeroSide(*this, true); }

void LinhXuongKG::DashOver() { kit::boneSlashed(*this); }

void LinhXuongKG::Exp(Vec3 point) { kit::boneBlasted(*this, point); }

void LinhXuongKG::MatHut(Vec2 bdPos) { kit::boneDazzled(*this, bdPos); }

void LinhXuongKG::BatRa() {
  // A witch's shield, death or having no shield of his own each rule the bounce out.
  if (BVed || EnemyDead || loaiLinh == Linh::KhongKhien) return;
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
  // Counted from the block, not from the fling: blocked at 10.0, he is flung at about 10.05 and
  // released on the first step after 10.8.
  vangingTime = now() + 0.8f;
}

Routine LinhXuongKG::VangRa() {
  co_await waitSeconds(0.05f);
  // He can die during the wait, and bones must not be flung.
  if (EnemyDead) co_return;
  if (rigidBody)
    kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                   boderOutR->position().x, bienDo, BatForce, kit::FlingLimit::InsideMargins);
}

void LinhXuongKG::BaoVeAnh() { kit::takeBoneShield(BVed, tagTruocBV, object(), BvParticle, bvPar, parTG); }

void LinhXuongKG::ThoiBaoVe() { kit::dropBoneShield(BVed, tagTruocBV, object(), bvPar, parTG); }

void LinhXuongKG::HitStun(float t) { kit::stunFor(*this, t); }

void LinhXuongKG::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  turnToHero();
}

void LinhXuongKG::iDied() {
  kit::fallAsBones(*this);
}

Routine LinhXuongKG::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

}  // namespace game
