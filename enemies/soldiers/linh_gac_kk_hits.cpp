// The continuous-patrol guard's answers to hits, the witch's shield and the golden star; his death.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_gac_kk.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

// Turns stars, knives, dashes and blasts into damage or death for the guard. Hit, Hit2 and
// HitFiDao test EnemyDead first and set it before iDied, so a second hit cannot run the death
// again. Dash, dazzle and blast are handed to shared steps that work on the guard itself.
EffectController& board() { return *EffectController::Instance(); }

}  // namespace

// A star never resets a walk: the window goes onto the hero and the next step turns him that way.
void LinhGacKK::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  // A shield stops the damage and the critical roll, but the window still moves onto the hero
  // below.
  if (!BVed) {
    if (kit::criticalRoll(mainEvent->crit)) {
      // Read before iDied, so the critical mark does not depend on what the death does to the
      // object.
      const Vec3 at = object().position();
      EnemyDead = true;
      iDied();
      mainEvent->CritHUD(at);
      return;
    }
    // The last point is never taken off: with hp 2 the first star leaves 1 and the second kills.
    if (hp < 2) {
      EnemyDead = true;
      return iDied();
    }
    --hp;
    if (hbar) hbar->UpdateBar(hp);
    Keu1Tieng();
  }
  SetupTarget(player);
  target = player->position().x <= object().position().x ? boderInL : boderInR;
}

void LinhGacKK::Hit2(Vec2 /*point*/) {
  if (EnemyDead) return;
  EnemyDead = true;
  iDied();
}

void LinhGacKK::HitFiDao(Ref<Object> point) {
  if (EnemyDead || BVed) return;
  // A knife costs 5 points: hp 6 is left with 1, while hp 5 or less means death.
  hp -= 5;
  if (hbar) hbar->UpdateBar(hp);
  if (point) board().ToeMauFiDao(point);
  if (hp <= 0) {
    EnemyDead = true;
    iDied();
  }
}

void LinhGacKK::DashOver() { kit::slashedByDash(*this); }

void LinhGacKK::MatHut(Vec2 point) { kit::dazzledByDash(*this, point); }

void LinhGacKK::Exp() { kit::caughtInBlast(*this); }

void LinhGacKK::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhGacKK::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhGacKK::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhGacKK::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhGacKK::XuyenTamTien() {
  const std::array<Ref<Shape>, 2> own{box, circle};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhGacKK::iDied() {
  // When the blast step takes the death over, the reward, the drop, the cry and the fall below are
  // skipped.
  if (kit::blownToPieces(*this)) return;
  const Vec3 at = object().position();
  PlayerScript->ZekriKilledEnemy(at);
  mainEvent->RoiTuiTien(at, chetdash);
  KeuGiayChet();
  kit::fallDead(*this);
}

Routine LinhGacKK::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhGacKK::Keu1Tieng() { kit::cry(*this, &AudioEnemy::Keu1Tieng); }

void LinhGacKK::KeuGiayChet() { kit::cry(*this, &AudioEnemy::KeuGiayChet, chetdash); }

void LinhGacKK::KeuNoBom() { kit::cry(*this, &AudioEnemy::KeuNoBom); }

}  // namespace game
