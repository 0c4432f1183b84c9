// The older leapers: their start, step, leap, armed contact, answers to hits and death.
#include "enemies/skeletons/older_leapers.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/leap_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Implements one templated leaping enemy on top of the shared leap steps, which are handed the
// whole object and work on its fields. onStep leaves the choice between patrol and chase to
// decideStep, and the chase is given NhayAtt as its attack. NhayAtt leaps and runs KichHoat, which
// sets tutu at the end of the frame. After that a contact accepted by armedContact ends in iDied,
// as do a dash or a blast when bleedToDeath returns true.
ENUM(XuongNhay::Linh, "KhongKhien", "CoKhien");
// Linh is nested in the template, so each instantiation has an enum type of its own and needs its
// own names.
ENUM(QuaiNhay::Linh, "KhongKhien", "CoKhien");

// One list serves both instantiations, so a field added here is described for the two alike.
#define OLDER_LEAPER_DESCRIPTION                                                                              \
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, jumpDir, startPoint, anim, MySpriteOBJ);                \
  FIELDS(gocBan, force, speed, speedFollow, hp, watchDistance, attackDistance, maxTimeIlde, minTimeIdle,     \
         maxTimeWork, minTimeWork, layer, ChamThanTrai, ChamThanPhai, BvParticle, BieuCam, loaiLinh, lostTarget, \
         KhienColl, attackingTime, BatForce);                                                                \
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale, \
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, BVed, tutu, \
        crit, mattingTime, fallLimit);                                                                       \
  OPERATIONS(Hit, HitIdle, HitBack, DashOver, Exp, MatHut, BatRa, BaoVeAnh, ThoiBaoVe, HitStun, VangRa, BTh)

COMPONENT(XuongNhay) { OLDER_LEAPER_DESCRIPTION; }
COMPONENT(QuaiNhay) { OLDER_LEAPER_DESCRIPTION; }

#undef OLDER_LEAPER_DESCRIPTION

template <DeathReport R>
void OlderLeaper<R>::onStart() {
  if (!kit::startLeaping(*this)) return;
  rigidBody = object().template get<platform::Body>();
  // NhayAtt dereferences the body without a test, so an enemy lacking one is switched off here.
  if (!rigidBody) {
    logError(whereabouts(), ": needs a \"Body\" of its own to leap; it stays off");
    return setEnabled(false);
  }
  crit = mainEvent->crit;
}

template <DeathReport R>
void OlderLeaper<R>::onStep() {
  // Comes before the rest and stun tests, so a leap that met nothing is ended in those states too.
  if (kit::fellOut(*this)) return;
  // A stun still runs out while the enemy rests far from the hero.
  if (kit::restsAway(*this, rigidBody)) return kit::endStunWhenDue(*this);
  if (EnemyDead || stunning || vanging || matting) return kit::endStunWhenDue(*this);
  kit::decideStep(*this, [](bool) {});  // No icons.
  kit::endStunWhenDue(*this);
}

template <DeathReport R>
void OlderLeaper<R>::DiTuan() {
  kit::patrolStep(*this, [] {});  // No chatter.
}

template <DeathReport R>
void OlderLeaper<R>::DiXien() {
  kit::chaseStep(*this, [this] { NhayAtt(); });
}

// No cry.
template <DeathReport R>
void OlderLeaper<R>::NhayAtt() {
  kit::leapAtHero(*this, *rigidBody);
  run(KichHoat());
}

// Contacts in the leap's own frame come before the arming and pass.
template <DeathReport R>
Routine OlderLeaper<R>::KichHoat() {
  co_await frameEnd();
  tutu = true;
}

template <DeathReport R>
void OlderLeaper<R>::onContactBegin(const Contact& contact) {
  if (kit::armedContact(*this, contact.object())) iDied();
}

template <DeathReport R>
void OlderLeaper<R>::onTriggerEnter(Shape& other) {
  kit::fallIntoPit(*this, other.object());
}

// Bones, the kill report, and gone at once; no rattle and never a blast.
template <DeathReport R>
void OlderLeaper<R>::iDied() {
  const Vec3 at = object().position();
  EffectController::Instance()->ToeXuong(at.xy());
  // The choice is made at compile time, so each instantiation holds one report. In the hub branch
  // a missing link skips just the report; the object is still destroyed.
  if constexpr (R == DeathReport::ThroughHero)
    PlayerScript->ZekriKilledEnemy(at);
  else if (PlayerScript->MainEventsLog_script)
    PlayerScript->MainEventsLog_script->EnemyDeath();
  object().destroy();
}

// A critical star shows the label with the random critical clip.
template <DeathReport R>
void OlderLeaper<R>::Hit(Vec2 /*point*/) {
  kit::answerStar(*this, [this](Vec3 at) { mainEvent->CritHUD(at); });
}

template <DeathReport R>
void OlderLeaper<R>::HitIdle() {
  kit::turnAfterStar(*this, true);
}

// Shares its step with HitIdle; the flag is the only difference.
template <DeathReport R>
void OlderLeaper<R>::HitBack() {
  kit::turnAfterStar(*this, false);
}

// No dash credit.
template <DeathReport R>
void OlderLeaper<R>::DashOver() {
  if (kit::bleedToDeath(*this)) iDied();
}

template <DeathReport R>
void OlderLeaper<R>::Exp() {
  // A blast goes the same way as a dash: bleedToDeath decides, and iDied runs only when it returns
  // true.
  if (kit::bleedToDeath(*this)) iDied();
}

template <DeathReport R>
void OlderLeaper<R>::BaoVeAnh() {
  kit::shieldLeaper(*this, true);
}

template <DeathReport R>
void OlderLeaper<R>::ThoiBaoVe() {
  kit::shieldLeaper(*this, false);
}

template <DeathReport R>
void OlderLeaper<R>::HitStun(float t) {
  kit::stunLeaper(*this, t);
}

// Moves nothing, unlike the skeletons' fling. It only delays BTh, so vanging clears 0.55 s after
// the start.
template <DeathReport R>
Routine OlderLeaper<R>::VangRa() {
  co_await waitSeconds(0.05f);
  run(BTh());
}

template <DeathReport R>
Routine OlderLeaper<R>::BTh() {
  co_await waitSeconds(0.5f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

// The member bodies are in this source file, so these lines supply the code that the header's
// extern template lines refer to. Another DeathReport value would need its own line in both
// places.
template class OlderLeaper<DeathReport::ThroughHero>;
template class OlderLeaper<DeathReport::ToHub>;

}  // namespace game
