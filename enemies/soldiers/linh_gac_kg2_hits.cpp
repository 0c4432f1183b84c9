// The shielded guard's answers to hits, the witch's shield and the golden star; his death and bomb.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_gac_kg2.h"
#include "hero/zekri_movement_script.h"

namespace game {

// Answers hits for the shielded guard, mostly through the shared soldier steps, and adds his own
// fling after a shield bounce. BatRa() starts the fling and its deadline, VangRa() pushes him a
// moment later, and either BTh() or the patrol step's timer ends it. The vanging flag ties these
// together, holding off his normal behaviour meanwhile. Death passes through iDied(), where being
// blown to pieces replaces the usual reward, cry and fall.
void LinhGacKG2::Hit(Vec2 /*point*/) { kit::hitByStar(*this); }

void LinhGacKG2::HitFiDao(Ref<Object> point) { kit::hitByKnife(*this, point); }

void LinhGacKG2::DashOver() { kit::slashedByDash(*this); }

void LinhGacKG2::MatHut(Vec2 point) { kit::dazzledByDash(*this, point); }

void LinhGacKG2::BatRa() {
  if (EnemyDead || BVed) return;  // Every guard bears a shield.
  // While this is set onStep() returns before it clears the velocity; without it the push would be
  // wiped out on the next step.
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  // Old motion is removed first, so the push in VangRa() starts from rest.
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
  // A new bounce moves the deadline: one at 10.0 s ends at 10.8, but another at 10.5 makes it
  // 11.3.
  vangingTime = now() + 0.8f;
}

Routine LinhGacKG2::VangRa() {
  co_await waitSeconds(0.05f);
  // Tested again after the wait, because he may have died in those 0.05 s.
  if (EnemyDead || !rigidBody) co_return;
  kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                 boderOutR->position().x, bienDo, BatForce, kit::FlingLimit::InsideMargins);
}

// Ends the fling 0.6 s after this routine starts, without looking at vangingTime; a corpse's flags
// are left as they are.
Routine LinhGacKG2::BTh() {
  co_await waitSeconds(0.6f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

void LinhGacKG2::Exp() { kit::caughtInBlast(*this); }

void LinhGacKG2::HitBack() {
  Keu1Tieng();
  // Enters the walk phase with his current timeWork, while HitIdle() below uses a fixed stand of
  // 1.
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  kit::turnToHeroSide(*this, true);
}

void LinhGacKG2::HitStun(float t) { kit::stunFor(*this, t); }

void LinhGacKG2::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  kit::turnToHeroSide(*this, true);
}

void LinhGacKG2::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhGacKG2::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhGacKG2::DuaDauRaDay() {
  // The head and body points and his facing are handed to the hero before the pierce begins.
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhGacKG2::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhGacKG2::XuyenTamTien() {
  // The shield steps aside too; each shape ends as it was, so a corpse's shield stays off.
  const std::array<Ref<Shape>, 3> own{box, circle, KhienColl};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhGacKG2::iDied() {
  // True means the gore path has finished the death, so no purse drops and no death cry sounds
  // from here.
  if (kit::blownToPieces(*this)) return;
  const Vec3 at = object().position();
  PlayerScript->ZekriKilledEnemy(at);
  mainEvent->RoiTuiTien(at, chetdash);
  KeuGiayChet();
  kit::fallDead(*this);
}

Routine LinhGacKG2::Explor() {
  co_await waitSeconds(0.1f);
  // Uses his place after the wait, so a body still moving carries the blast with it.
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhGacKG2::Keu1Tieng() { kit::cry(*this, &AudioEnemy::Keu1Tieng); }

void LinhGacKG2::KeuGiayChet() { kit::cry(*this, &AudioEnemy::KeuGiayChet, chetdash); }

void LinhGacKG2::KeuNoBom() { kit::cry(*this, &AudioEnemy::KeuNoBom); }

}  // namespace game
