// The older leaping skeleton: the silent leaper's start, step, leap, armed contact, answers to hits and death.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/leap_kit.h"
#include "enemies/skeletons/older_leapers.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Hands most of the leaper's behaviour to shared kit steps, and keeps here the order in which they
// run and what happens at death. Each physics step first deals with a fall, with rest and with the
// helpless states, and only then lets him decide what to do. The chase is given NhayAtt as its
// attack, which leaps and sets tutu a little later. Contacts, dashes and blasts lead to iDied when
// their kit step returns true.
ENUM(XuongNhay::Linh, "KhongKhien", "CoKhien");

COMPONENT(XuongNhay) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, jumpDir, startPoint, anim, MySpriteOBJ);
  FIELDS(gocBan, force, speed, speedFollow, hp, watchDistance, attackDistance, maxTimeIlde, minTimeIdle,
         maxTimeWork, minTimeWork, layer, ChamThanTrai, ChamThanPhai, BvParticle, BieuCam, loaiLinh, lostTarget,
         KhienColl, attackingTime, BatForce);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, BVed, tutu,
        crit, mattingTime, fallLimit);
  OPERATIONS(Hit, HitIdle, HitBack, DashOver, Exp, MatHut, BatRa, BaoVeAnh, ThoiBaoVe, HitStun, VangRa, BTh);
}

void XuongNhay::onStart() {
  // When this fails nothing below may run, since crit is read through mainEvent.
  if (!kit::startLeaping(*this)) return;
  rigidBody = object().get<platform::Body>();
  if (!rigidBody) {
    logError(whereabouts(), ": needs a \"Body\" of its own to leap; it stays off");
    return setEnabled(false);
  }
  crit = mainEvent->crit;
}

void XuongNhay::onStep() {
  if (kit::fellOut(*this)) return;
  // Each exit from here on still ends a stun that is due. Without that, the stunning test below
  // would hold him for good.
  if (kit::restsAway(*this, rigidBody)) return kit::endStunWhenDue(*this);
  if (EnemyDead || stunning || vanging || matting) return kit::endStunWhenDue(*this);
  kit::decideStep(*this, [](bool) {});
  // Comes last, so a stun that ends now frees him from the next step on.
  kit::endStunWhenDue(*this);
}

void XuongNhay::DiTuan() {
  kit::patrolStep(*this, [] {});
}

void XuongNhay::DiXien() {
  kit::chaseStep(*this, [this] { NhayAtt(); });
}

void XuongNhay::NhayAtt() {
  kit::leapAtHero(*this, *rigidBody);
  run(KichHoat());
}

Routine XuongNhay::KichHoat() {
  // tutu changes only when the frame of the leap is over, so code that runs earlier in that frame
  // still finds its former value.
  co_await frameEnd();
  tutu = true;
}

void XuongNhay::onContactBegin(const Contact& contact) {
  if (kit::armedContact(*this, contact.object())) iDied();
}

void XuongNhay::onTriggerEnter(Shape& other) { kit::fallIntoPit(*this, other.object()); }

void XuongNhay::Hit(Vec2 /*point*/) {
  kit::answerStar(*this, [this](Vec3 at) { mainEvent->CritHUD(at); });
}

void XuongNhay::HitIdle() { kit::turnAfterStar(*this, true); }

void XuongNhay::HitBack() { kit::turnAfterStar(*this, false); }

// No dash credit.
void XuongNhay::DashOver() {
  if (kit::bleedToDeath(*this)) iDied();
}

void XuongNhay::Exp() {
  if (kit::bleedToDeath(*this)) iDied();
}

void XuongNhay::BaoVeAnh() { kit::shieldLeaper(*this, true); }

void XuongNhay::ThoiBaoVe() { kit::shieldLeaper(*this, false); }

void XuongNhay::HitStun(float t) { kit::stunLeaper(*this, t); }

Routine XuongNhay::VangRa() {
  // The two waits add up: vanging is cleared about 0.05 + 0.5 = 0.55 seconds after this routine
  // starts.
  co_await waitSeconds(0.05f);
  run(BTh());
}

Routine XuongNhay::BTh() {
  co_await waitSeconds(0.5f);
  // If he died during the wait, his flags and animation stay as death left them.
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

// Bones, the kill report through the hero, and gone.
void XuongNhay::iDied() {
  // Read before destroy, because both the effect and the kill report need the place.
  const Vec3 at = object().position();
  EffectController::Instance()->ToeXuong(at.xy());
  PlayerScript->ZekriKilledEnemy(at);
  object().destroy();
}

}  // namespace game
