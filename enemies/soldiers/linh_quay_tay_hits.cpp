// The spinner's answers to hits, the witch's shield and the golden star; his death.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_quay_tay.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

// Applies blows to the spinner and carries out his death. Hit, Hit2 and HitFiDao set EnemyDead and
// then call iDied, which disarms the spin before anything else. The dash and the blast go through
// steps shared with other soldiers, which work on his public fields. The health bar is optional
// and is updated when a star or golden star takes hp.
EffectController& board() { return *EffectController::Instance(); }

}  // namespace

// A star never resets a walk: the window goes onto the hero and the next step turns him that way.
void LinhQuayTay::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  // The shield saves his hp but not his attention: the lines after this block still turn him to
  // the hero.
  if (!BVed) {
    if (kit::criticalRoll(mainEvent->crit)) {
      const Vec3 at = object().position();
      EnemyDead = true;
      iDied();
      mainEvent->CritHUD(at);
      return;
    }
    if (hp < 2) {
      EnemyDead = true;
      return iDied();
    }
    --hp;
    if (hbar) hbar->UpdateBar(hp);
    Keu1Tieng();
  }
  SetupTarget(player);
  // With the hero at x 3 and the spinner at 5 the left point is chosen; equal positions also give
  // the left.
  target = player->position().x <= object().position().x ? boderInL : boderInR;
}

// Kills outright, with no look at the shield or at hp.
void LinhQuayTay::Hit2(Vec2 /*point*/) {
  if (EnemyDead) return;
  EnemyDead = true;
  iDied();
}

void LinhQuayTay::HitFiDao(Ref<Object> point) {
  if (EnemyDead || BVed) return;
  // An hp of 5 falls to 0 and kills, while 6 leaves 1. A shielded spinner has already returned
  // above, without being turned.
  hp -= 5;
  if (hbar) hbar->UpdateBar(hp);
  if (point) board().ToeMauFiDao(point);
  if (hp <= 0) {
    EnemyDead = true;
    iDied();
  }
}

void LinhQuayTay::DashOver() { kit::slashedByDash(*this); }

void LinhQuayTay::Exp() { kit::caughtInBlast(*this); }

void LinhQuayTay::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhQuayTay::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhQuayTay::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhQuayTay::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhQuayTay::XuyenTamTien() {
  const std::array<Ref<Shape>, 2> own{box, circle};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

void LinhQuayTay::iDied() {
  // switchSpinOff cannot stop a call still waiting, and att would enable the ring on a dead
  // spinner.
  cancelCalls("att");
  switchSpinOff();
  // When this reports that he was blown apart, the money, the cry and the fall are all skipped.
  if (kit::blownToPieces(*this)) return;
  const Vec3 at = object().position();
  PlayerScript->ZekriKilledEnemy(at);
  mainEvent->RoiTuiTien(at, true);  // Counted as a sword kill, whatever killed him.
  KeuGiayChet();
  kit::fallDead(*this);
}

Routine LinhQuayTay::Explor() {
  co_await waitSeconds(0.1f);
  // The centre is read after the wait, so the blast happens where he is by then.
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhQuayTay::Keu1Tieng() { kit::cry(*this, &AudioEnemy::Keu1Tieng); }

void LinhQuayTay::KeuGiayChet() { kit::cry(*this, &AudioEnemy::KeuGiayChet, false); }

void LinhQuayTay::KeuNoBom() { kit::cry(*this, &AudioEnemy::KeuNoBom); }

}  // namespace game
