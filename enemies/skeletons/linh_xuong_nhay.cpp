// The leaping skeleton: his start, step, patrol, chase, leap, armed contact, answers to hits and death.
#include "enemies/skeletons/linh_xuong_nhay.h"

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/leap_kit.h"
#include "enemies/common/soldier_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Patrols and chases through the shared leap steps, which call back here for his sounds and his
// leap. NhayAtt launches him and KichHoat arms him through tutu at the end of the frame; a contact
// that then counts leads to iDied, as do a deadly dash or blast. EnemyDead, stunning, vanging and
// matting each hold back his decisions in onStep.
ENUM(LinhXuongNhay::Linh, "KhongKhien", "CoKhien");

COMPONENT(LinhXuongNhay) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, jumpDir, startPoint, anim, MySpriteOBJ, BieuCam);
  FIELDS(gocBan, force, speed, speedFollow, hp, watchDistance, attackDistance, maxTimeIlde, minTimeIdle,
         maxTimeWork, minTimeWork, layer, ChamThanTrai, ChamThanPhai, BvParticle, noBom, ExplorRadius, audioS,
         nhaiClip, nhayClip, loaiLinh, lostTarget, KhienColl, attackingTime, BatForce);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, BVed, matCheo,
        matcheohien, tutu, getAu, nhaitime, crit, mattingTime, fallLimit);
  OPERATIONS(Hit, HitIdle, HitBack, DashOver, Exp, MatHut, BatRa, BaoVeAnh, ThoiBaoVe, HitStun, VangRa, BTh,
             GetAudioSource);
}

void LinhXuongNhay::onStart() {
  // Must succeed first: the lines below read mainEvent without a test.
  if (!kit::startLeaping(*this)) return;
  rigidBody = object().get<platform::Body>();
  if (!rigidBody) {
    logError(whereabouts(), ": needs a \"Body\" of its own to leap; the skeleton stays off");
    return setEnabled(false);
  }
  crit = mainEvent->crit;

  // Made at the start but kept hidden; showConfusion shows it while the hero is disguised. It may
  // be null, hence the tests.
  matCheo = kit::iconAt(mainEvent->MatCheo, *BieuCam);
  if (matCheo) matCheo->setActive(false);
  matcheohien = false;
  if (noBom) kit::iconAt(mainEvent->NoBomIcon, *BieuCam);
}

void LinhXuongNhay::onStep() {
  // Comes before the rest test, so a leap into nothing is noticed even when the hero is far away.
  if (kit::fellOut(*this)) return;
  if (kit::restsAway(*this, rigidBody)) return kit::endStunWhenDue(*this);
  if (EnemyDead || stunning || vanging || matting) return kit::endStunWhenDue(*this);

  kit::decideStep(*this, [this](bool disguised) {
    // Acts only when the disguise changes, so the icon is not switched again on each step.
    if (disguised != matcheohien) showConfusion(disguised);
  });
  kit::endStunWhenDue(*this);
}

void LinhXuongNhay::DiTuan() {
  kit::patrolStep(*this, [this] { KeuIdle(); });
}

void LinhXuongNhay::KeuIdle() {
  // Leaves at least 3 s between chatters: one at 20.0 holds the next back until after 23.0. The
  // time moves on even without a speaker.
  if (now() <= nhaitime) return;
  nhaitime = now() + 3;
  if (audioS) audioS->play(randomMember(nhaiClip));
}

void LinhXuongNhay::DiXien() {
  kit::chaseStep(*this, [this] { NhayAtt(); });
}

void LinhXuongNhay::NhayAtt() {
  KeuAtt();
  kit::leapAtHero(*this, *rigidBody);
  run(KichHoat());
}

void LinhXuongNhay::KeuAtt() {
  // Keeps the idle chatter off the leap cry: after a leap at 30 he cannot chatter until after 40.
  nhaitime = now() + 10;
  if (audioS) audioS->play(randomMember(nhayClip));
}

// Contacts in the leap's own frame come before the arming and pass.
Routine LinhXuongNhay::KichHoat() {
  co_await frameEnd();
  tutu = true;
}

void LinhXuongNhay::onContactBegin(const Contact& contact) {
  if (kit::armedContact(*this, contact.object())) iDied();
}

void LinhXuongNhay::onTriggerEnter(Shape& other) { kit::fallIntoPit(*this, other.object()); }

void LinhXuongNhay::iDied() {
  // The position is taken once, so the bones, the kill report and the blast share one spot;
  // destroy comes last because the steps before it still use him.
  const Vec3 at = object().position();
  KeuGiayChet();
  EffectController::Instance()->ToeXuong(at.xy());
  PlayerScript->ZekriKilledEnemy(at);
  if (noBom) kit::blast(at.xy(), ExplorRadius);
  object().destroy();
}

void LinhXuongNhay::KeuGiayChet() {
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && bank->XuongAudioSource)
    bank->KeuGiayChetXuong();
}

void LinhXuongNhay::Hit(Vec2 /*point*/) {
  kit::answerStar(*this, [this](Vec3 at) { mainEvent->CritHUDX(at); });
}

void LinhXuongNhay::HitIdle() { kit::turnAfterStar(*this, true); }

void LinhXuongNhay::HitBack() { kit::turnAfterStar(*this, false); }

void LinhXuongNhay::DashOver() {
  // When the blow does not kill, he returns here, so the hero's dash is renewed only by a kill.
  if (!kit::bleedToDeath(*this)) return;
  PlayerScript->ResetDashCoolDown();  // One more kill for this dash.
  iDied();
}

void LinhXuongNhay::Exp() {
  if (kit::bleedToDeath(*this)) iDied();
}

void LinhXuongNhay::BaoVeAnh() { kit::shieldLeaper(*this, true); }

void LinhXuongNhay::ThoiBaoVe() { kit::shieldLeaper(*this, false); }

void LinhXuongNhay::HitStun(float t) { kit::stunLeaper(*this, t); }

Routine LinhXuongNhay::VangRa() {
  co_await waitSeconds(0.05f);
  run(BTh());
}

Routine LinhXuongNhay::BTh() {
  co_await waitSeconds(0.5f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

void LinhXuongNhay::GetAudioSource() {
  // getAu is raised even when no bank was found, so the lookup is tried once. A speaker already
  // assigned is kept.
  if (audioS || getAu) return;
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance()) audioS = bank->XuongAudioSource;
  getAu = true;
}

void LinhXuongNhay::showConfusion(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  // Recorded even without an icon; otherwise onStep would see a change on each step.
  matcheohien = shown;
}

}  // namespace game
