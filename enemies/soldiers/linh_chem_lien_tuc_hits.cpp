// The rolling swordsman's answers to hits, the witch's shield and the golden star; his death and bomb.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_chem_lien_tuc.h"
#include "hero/zekri_movement_script.h"

namespace game {

// Passes most hits and shield messages to shared kit steps, and adds what the roll and the weapon
// make necessary. A dazzle that takes effect also breaks off his attack and roll. A throw is a
// chain of routines, BatRa to VangRa to BTh, with vanging set from the first to the last so that
// onStep leaves his velocity alone. In iDied the blast is asked about first, and the ordinary
// death follows only if it was not one.
void LinhChemLienTuc::Hit(Vec2 /*point*/) { kit::hitByStar(*this); }

void LinhChemLienTuc::HitFiDao(Ref<Object> point) { kit::hitByKnife(*this, point); }

void LinhChemLienTuc::DashOver() { kit::slashedByDash(*this); }

void LinhChemLienTuc::MatHut(Vec2 point) {
  // A pending cool-down still brings the box and the tag back.
  if (kit::dazzledByDash(*this, point)) attacking = loning = false;
}

void LinhChemLienTuc::BatRa() {
  // Only the CoKhien kind can be thrown, and neither a corpse nor a soldier with BVed set reacts.
  if (EnemyDead || BVed || loaiLinh != Linh::CoKhien) return;
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  // Stops his own motion at once, so he stands still until the push comes 0.05 seconds later.
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
}

Routine LinhChemLienTuc::VangRa() {
  co_await waitSeconds(0.05f);
  // He may have died during the wait, and a corpse is not pushed.
  if (EnemyDead || !rigidBody) co_return;
  kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                 boderOutR->position().x, bienDo, BatForce, kit::FlingLimit::FromRearLimit);
  // BTh starts its wait only after the push, so the throw lasts about 0.05 + 0.5 = 0.55 seconds in
  // all.
  run(BTh());
}

Routine LinhChemLienTuc::BTh() {
  co_await waitSeconds(0.5f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

void LinhChemLienTuc::Exp() { kit::caughtInBlast(*this); }

void LinhChemLienTuc::HitBack() {
  Keu1Tieng();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  kit::turnToHeroSide(*this, true);
}

void LinhChemLienTuc::HitStun(float t) { kit::stunFor(*this, t); }

void LinhChemLienTuc::HitIdle() {
  // The stand phase gets a fixed 1, where HitBack gives the walk phase his own timeWork.
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  kit::turnToHeroSide(*this, true);
}

void LinhChemLienTuc::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhChemLienTuc::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhChemLienTuc::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhChemLienTuc::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhChemLienTuc::XuyenTamTien() {
  const std::array<Ref<Shape>, 2> own{box, circle};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhChemLienTuc::iDied() {
  // When this returns true, chetdash is left as it was and nothing below runs.
  if (kit::blownToPieces(*this)) return;
  const Vec3 at = object().position();
  PlayerScript->ZekriKilledEnemy(at);
  chetdash = true;  // Every death but a blast counts as a sword kill.
  mainEvent->RoiTuiTien(at, chetdash);
  KeuGiayChet();
  kit::fallDead(*this);
  if (Weapon) Weapon->setActive(false);
}

Routine LinhChemLienTuc::Explor() {
  // The blast is centred on where he is after this wait, not where he was when it began.
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhChemLienTuc::Keu1Tieng() { kit::cry(*this, &AudioEnemy::Keu1Tieng); }

void LinhChemLienTuc::KeuGiayChet() { kit::cry(*this, &AudioEnemy::KeuGiayChet, chetdash); }

void LinhChemLienTuc::KeuNoBom() { kit::cry(*this, &AudioEnemy::KeuNoBom); }

}  // namespace game
