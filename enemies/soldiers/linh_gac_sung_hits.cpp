// The gunner's answers to hits, the witch's shield and the golden star; his death and bomb.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/old_guard_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_gac_sung.h"
#include "hero/zekri_movement_script.h"

namespace game {

// Answers what strikes the gunner, mostly by handing him to steps shared with other soldiers,
// which read and change his public state. The dash is handled here and leads straight to iDied,
// the one place where reward, cry, drop and fall are put in order. EnemyDead guards the death
// against a second run, and BVed turns the dash away.
void LinhGacSung::Hit(Vec2 /*point*/) { kit::hitByStar(*this); }

void LinhGacSung::HitFiDao(Ref<Object> point) { kit::hitByKnife(*this, point); }

// The sword kills him at once; a second beheading within 0.5 s of another shows plain blood.
void LinhGacSung::DashOver() {
  if (EnemyDead || BVed) return;
  ZekriMovementScript::Instance()->ResetDashCoolDown();
  EnemyDead = true;
  kit::beheadOrBleed(object(), neck, head);
  // Must be set before iDied, which passes it to both the coin drop and the death cry.
  chetdash = true;
  iDied();
}

void LinhGacSung::MatHut(Vec2 point) { kit::dazzledByDash(*this, point); }

void LinhGacSung::Exp() { kit::caughtInBlast(*this); }

void LinhGacSung::HitBack() {
  Keu1Tieng();
  // The walk phase starts afresh with a full timeWork, whatever was left of the phase the hit
  // broke into.
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  kit::turnToHeroSide(*this, false);
}

void LinhGacSung::HitStun(float t) { kit::stunFor(*this, t); }

void LinhGacSung::HitIdle() {
  // He stands for a fixed 1 s here, not for his drawn timeIdle.
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  kit::turnToHeroSide(*this, false);
}

void LinhGacSung::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhGacSung::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhGacSung::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhGacSung::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhGacSung::XuyenTamTien() {
  const std::array<Ref<Shape>, 2> own{box, circle};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhGacSung::iDied() {
  // A true result ends the death here, without the kill report, cry, drop or fall.
  if (kit::blownToPieces(*this)) return;
  const Vec3 at = object().position();
  PlayerScript->ZekriKilledEnemy(at);
  KeuGiayChet();
  mainEvent->RoiTuiTien(at, chetdash);
  kit::fallDead(*this);
}

Routine LinhGacSung::Explor() {
  co_await waitSeconds(0.1f);
  // The position is read after the 0.1 s wait, so the blast is centred where the body is by then.
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhGacSung::Keu1Tieng() { kit::cry(*this, &AudioEnemy::Keu1Tieng); }

void LinhGacSung::KeuGiayChet() { kit::cry(*this, &AudioEnemy::KeuGiayChet, chetdash); }

void LinhGacSung::KeuNoBom() { kit::cry(*this, &AudioEnemy::KeuNoBom); }

}  // namespace game
