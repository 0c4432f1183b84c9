// The axe skeleton's answers to hits, the witch's shield and the shield bounce; his death and bomb.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/bone_steps.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/skeletons/linh_xuong_pho.h"
#include "hero/zekri_movement_script.h"

namespace game {

// Turns incoming hits, blasts and shield messages into phases, flags and death, mostly through the
// shared skeleton steps. The bounce is a chain: BatRa sets vanging, VangRa flings him 0.05 s later
// and BTh clears the flag after another 0.5 s, the last two giving up if he has died meanwhile.
// onStep leaves his velocity alone as long as vanging is set, which lets the fling carry him.
void LinhXuongPho::Hit(Vec2 /*point*/) { kit::boneHitByStar(*this); }

void LinhXuongPho::HitBack() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  turnToHero();
}

void LinhXuongPho::turnToHero() { kit::turnToHeroSide(*this, true); }

void LinhXuongPho::DashOver() { kit::boneSlashed(*this); }

void LinhXuongPho::Exp(Vec3 point) { kit::boneBlasted(*this, point); }

// He is never dazzled.
void LinhXuongPho::MatHut(Vec2 /*bdPos*/) {}

void LinhXuongPho::BatRa() {
  if (BVed || EnemyDead || loaiLinh == Linh::KhongKhien) return;
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  // Stopped here, he has no walking speed left when the fling comes.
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

void LinhXuongPho::HitStun(float t) { kit::stunFor(*this, t); }

void LinhXuongPho::HitIdle() {
  // The stand lasts a fixed 1, whereas HitBack takes its length from timeWork.
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  turnToHero();
}

void LinhXuongPho::iDied() {
  kit::fallAsBones(*this);
}

Routine LinhXuongPho::Explor() {
  co_await waitSeconds(0.1f);
  // The centre is read after the wait, so the blast goes off where he is by then.
  kit::blast(object().position().xy(), ExplorRadius);
}

}  // namespace game
