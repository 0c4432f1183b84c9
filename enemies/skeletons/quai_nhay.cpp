// The leaping monster: the silent leaper's start, step, leap, armed contact, answers to hits and death.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/leap_kit.h"
#include "enemies/skeletons/older_leapers.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Drives the leaper mostly through the shared leaping helpers. Each step first handles falling
// out, resting and the states that block him, and only then decides his move; the chase step is
// handed NhayAtt as its attack. A leap arms him through `tutu` at the end of its frame. Contacts,
// dashes and blasts lead to iDied only when their helper returns true.
ENUM(QuaiNhay::Linh, "KhongKhien", "CoKhien");

COMPONENT(QuaiNhay) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, jumpDir, startPoint, anim, MySpriteOBJ);
  FIELDS(gocBan, force, speed, speedFollow, hp, watchDistance, attackDistance, maxTimeIlde, minTimeIdle,
         maxTimeWork, minTimeWork, layer, ChamThanTrai, ChamThanPhai, BvParticle, BieuCam, loaiLinh, lostTarget,
         KhienColl, attackingTime, BatForce);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, BVed, tutu,
        crit, mattingTime, fallLimit);
  OPERATIONS(Hit, HitIdle, HitBack, DashOver, Exp, MatHut, BatRa, BaoVeAnh, ThoiBaoVe, HitStun, VangRa, BTh);
}

void QuaiNhay::onStart() {
  if (!kit::startLeaping(*this)) return;
  rigidBody = object().get<platform::Body>();
  // NhayAtt dereferences the body without a check, so a leaper without one is switched off here.
  if (!rigidBody) {
    logError(whereabouts(), ": needs a \"Body\" of its own to leap; it stays off");
    return setEnabled(false);
  }
  crit = mainEvent->crit;
}

void QuaiNhay::onStep() {
  if (kit::fellOut(*this)) return;
  // Resting and blocked steps still call endStunWhenDue, so a stun can run out while he takes no
  // decisions.
  if (kit::restsAway(*this, rigidBody)) return kit::endStunWhenDue(*this);
  if (EnemyDead || stunning || vanging || matting) return kit::endStunWhenDue(*this);
  kit::decideStep(*this, [](bool) {});
  kit::endStunWhenDue(*this);
}

void QuaiNhay::DiTuan() {
  kit::patrolStep(*this, [] {});
}

void QuaiNhay::DiXien() {
  kit::chaseStep(*this, [this] { NhayAtt(); });
}

void QuaiNhay::NhayAtt() {
  kit::leapAtHero(*this, *rigidBody);
  run(KichHoat());
}

Routine QuaiNhay::KichHoat() {
  // `tutu` changes only at the end of the frame in which the leap began; code that reads it
  // earlier in that frame still finds its former value.
  co_await frameEnd();
  tutu = true;
}

void QuaiNhay::onContactBegin(const Contact& contact) {
  if (kit::armedContact(*this, contact.object())) iDied();
}

void QuaiNhay::onTriggerEnter(Shape& other) { kit::fallIntoPit(*this, other.object()); }

void QuaiNhay::Hit(Vec2 /*point*/) {
  kit::answerStar(*this, [this](Vec3 at) { mainEvent->CritHUD(at); });
}

void QuaiNhay::HitIdle() { kit::turnAfterStar(*this, true); }

void QuaiNhay::HitBack() { kit::turnAfterStar(*this, false); }

// No dash credit.
void QuaiNhay::DashOver() {
  if (kit::bleedToDeath(*this)) iDied();
}

void QuaiNhay::Exp() {
  if (kit::bleedToDeath(*this)) iDied();
}

void QuaiNhay::BaoVeAnh() { kit::shieldLeaper(*this, true); }

void QuaiNhay::ThoiBaoVe() { kit::shieldLeaper(*this, false); }

void QuaiNhay::HitStun(float t) { kit::stunLeaper(*this, t); }

Routine QuaiNhay::VangRa() {
  // The two waits add up: `vanging` is cleared about 0.55 s after this routine starts, and until
  // then onStep makes no decision for him.
  co_await waitSeconds(0.05f);
  run(BTh());
}

Routine QuaiNhay::BTh() {
  co_await waitSeconds(0.5f);
  // If he is dead by now, `vanging` and the animation flag stay as they are.
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

// Bones, the kill reported to the hub through the hero's own link to it, and gone.
void QuaiNhay::iDied() {
  EffectController::Instance()->ToeXuong(object().position().xy());
  if (PlayerScript->MainEventsLog_script) PlayerScript->MainEventsLog_script->EnemyDeath();
  object().destroy();
}

}  // namespace game
