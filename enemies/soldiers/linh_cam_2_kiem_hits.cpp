// The reference soldier's answers to hits, the witch's shield and the golden star; his death and bomb.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_cam_2_kiem.h"
#include "hero/zekri_movement_script.h"

namespace game {

// Passes most messages that hurt or disturb the soldier to shared kit steps, and keeps here the
// throw, the finisher and the order of things at death. The throw works together with his physics
// step: BatRa sets vanging and its deadline, VangRa gives the push, and runTimers ends the state.
// While vanging is set, onStep returns before it would zero his velocity, so the push is not
// cancelled.
void LinhCam2Kiem::Hit(Vec2 /*point*/) { kit::hitByStar(*this); }

void LinhCam2Kiem::HitFiDao(Ref<Object> point) { kit::hitByKnife(*this, point); }

void LinhCam2Kiem::DashOver() { kit::slashedByDash(*this); }

void LinhCam2Kiem::MatHut(Vec2 point) { kit::dazzledByDash(*this, point); }

void LinhCam2Kiem::BatRa() {
  // Only the CoKhien kind can be thrown, and not while BVed is set.
  if (EnemyDead || BVed || loaiLinh != Linh::CoKhien) return;
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
  // A throw begun at 20.0 ends on the first step after 20.8, and the push comes about 0.05 into
  // it.
  vangingTime = now() + 0.8f;
}

Routine LinhCam2Kiem::VangRa() {
  co_await waitSeconds(0.05f);
  if (EnemyDead || !rigidBody) co_return;
  kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                 boderOutR->position().x, bienDo, BatForce, kit::FlingLimit::InsideMargins);
}

Routine LinhCam2Kiem::BTh() {
  co_await waitSeconds(0.6f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

void LinhCam2Kiem::Exp() { kit::caughtInBlast(*this); }

void LinhCam2Kiem::HitBack() {
  Keu1Tieng();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  kit::turnToHeroSide(*this, true);
}

void LinhCam2Kiem::HitStun(float t) { kit::stunFor(*this, t); }

void LinhCam2Kiem::HitIdle() {
  // The stand phase gets a fixed 1, where HitBack gives the walk phase his own timeWork.
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  kit::turnToHeroSide(*this, true);
}

void LinhCam2Kiem::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhCam2Kiem::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhCam2Kiem::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhCam2Kiem::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhCam2Kiem::XuyenTamTien() {
  const std::array<Ref<Shape>, 2> own{box, circle};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhCam2Kiem::iDied() {
  // When this returns true, the kill report, the cry and the fall below are all skipped.
  if (kit::blownToPieces(*this)) return;
  const Vec3 at = object().position();
  PlayerScript->ZekriKilledEnemy(at);
  mainEvent->RoiTuiTien(at, chetdash);
  KeuGiayChet();
  kit::fallDead(*this);
}

Routine LinhCam2Kiem::Explor() {
  co_await waitSeconds(0.1f);
  // The centre is read after the wait, so the blast happens where he is then.
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhCam2Kiem::Keu1Tieng() { kit::cry(*this, &AudioEnemy::Keu1Tieng); }

void LinhCam2Kiem::KeuGiayChet() { kit::cry(*this, &AudioEnemy::KeuGiayChet, chetdash); }

void LinhCam2Kiem::KeuNoBom() { kit::cry(*this, &AudioEnemy::KeuNoBom); }

}  // namespace game
