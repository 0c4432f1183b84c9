// The skeleton archer's answers to hits and the witch's shield; his death and bomb.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/bone_steps.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/skeletons/linh_xuong_cung_ten.h"
#include "hero/zekri_movement_script.h"

namespace game {

// Turns hits, shields, stuns and death into changes of the archer's state, mostly by handing him
// to shared templates that work on his public fields.
void LinhXuongCungTen::Hit(Vec2 /*point*/) { kit::boneHitByStar(*this); }

void LinhXuongCungTen::HitBack() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  turnToHero();
}

// Sets the target as well as the facing, so the next patrol step walks on toward the hero's side.
void LinhXuongCungTen::turnToHero() {
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhXuongCungTen::DashOver() { kit::boneSlashed(*this); }

void LinhXuongCungTen::Exp(Vec3 point) { kit::boneBlasted(*this, point); }

void LinhXuongCungTen::MatHut(Vec2 bdPos) { kit::boneDazzled(*this, bdPos); }

// A blocked blow does not move him.
void LinhXuongCungTen::BatRa() {}

void LinhXuongCungTen::BaoVeAnh() { kit::takeBoneShield(BVed, tagTruocBV, object(), BvParticle, bvPar, parTG); }

void LinhXuongCungTen::ThoiBaoVe() { kit::dropBoneShield(BVed, tagTruocBV, object(), bvPar, parTG); }

// A later stun replaces the deadline even when shorter: 2 s at time 10, then 0.5 s at 11, ends
// after 11.5.
void LinhXuongCungTen::HitStun(float t) { kit::stunFor(*this, t); }

void LinhXuongCungTen::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  turnToHero();
}

void LinhXuongCungTen::iDied() {
  kit::fallAsBones(*this);
}

// The position is read after the wait, so the blast is centred where he lies by then.
Routine LinhXuongCungTen::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

}  // namespace game
