// The archer's answers to hits, the witch's shield and the golden star; his death and bomb.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_gac_cung_ten.h"
#include "hero/zekri_movement_script.h"

namespace game {

// Routes hits, shields and death for the archer into shared soldier steps, which receive the whole
// component and work on his own state. The reactions that stay here combine a phase change with a
// turn toward the hero's side. Death goes through iDied(), which either ends in pieces or pays the
// reward, cries and falls. The cries share one helper and differ in the sound they name.
void LinhGacCungTen::Hit(Vec2 /*point*/) { kit::hitByStar(*this); }

void LinhGacCungTen::HitFiDao(Ref<Object> point) { kit::hitByKnife(*this, point); }

void LinhGacCungTen::DashOver() { kit::slashedByDash(*this); }

void LinhGacCungTen::MatHut(Vec2 point) { kit::dazzledByDash(*this, point); }

void LinhGacCungTen::Exp() { kit::caughtInBlast(*this); }

void LinhGacCungTen::HitBack() {
  // The cry comes first, then the walk phase is entered with his current timeWork, and only then
  // does he turn.
  Keu1Tieng();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  kit::turnToHeroSide(*this, false);
}

void LinhGacCungTen::HitStun(float t) { kit::stunFor(*this, t); }

void LinhGacCungTen::HitIdle() {
  // The stand phase is given a fixed length of 1, not his timeIdle.
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  kit::turnToHeroSide(*this, false);
}

void LinhGacCungTen::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhGacCungTen::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhGacCungTen::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhGacCungTen::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhGacCungTen::XuyenTamTien() {
  const std::array<Ref<Shape>, 2> own{box, circle};
  // Only the box and circle are handed over; his optional KhienColl takes no part in the pierce.
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhGacCungTen::iDied() {
  // When this returns true the death is already dealt with, so the kill report, drop and death cry
  // below are skipped.
  if (kit::blownToPieces(*this)) return;
  const Vec3 at = object().position();
  PlayerScript->ZekriKilledEnemy(at);
  // The same chetdash flag goes to the drop and to the death cry, so it must be settled before
  // iDied() runs.
  mainEvent->RoiTuiTien(at, chetdash);
  KeuGiayChet();
  kit::fallDead(*this);
}

Routine LinhGacCungTen::Explor() {
  co_await waitSeconds(0.1f);
  // The position is read after the 0.1 s wait, so the blast is centred where he is then, not where
  // he was when the routine began.
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhGacCungTen::Keu1Tieng() { kit::cry(*this, &AudioEnemy::Keu1Tieng); }

void LinhGacCungTen::KeuGiayChet() { kit::cry(*this, &AudioEnemy::KeuGiayChet, chetdash); }

void LinhGacCungTen::KeuNoBom() { kit::cry(*this, &AudioEnemy::KeuNoBom); }

}  // namespace game
