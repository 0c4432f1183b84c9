// The hero's zones and special states: the trigger handlers, the transformation, wind, water, jump
// zones, warm springs, shrines and their talk, kicks and exit gates.
#include <algorithm>

#include "core/audio_player.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

constexpr float kWallPushOff = 1000;     // Transforming while clinging.
constexpr float kWindRedelay = 0.3f;     // No lift for this long after leaving wind.
constexpr float kJumpZoneDelay = 1;      // No jump out of water for this long after going in.
constexpr float kKickGap = 1, kKickHold = 1.2f;
constexpr float kShrineLift = 3000;      // A shrine that has talked leaves the level upward.

}  // namespace

bool ZekriMovementScript::firstPairIn(Shape& zone) {
  std::erase_if(zonesIn_, [](const ZoneTouch& touch) { return !touch.zone; });
  for (ZoneTouch& touch : zonesIn_)
    if (touch.zone == Ref<Shape>(zone)) return ++touch.pairs == 1;
  zonesIn_.push_back({zone, 1});
  return true;
}

bool ZekriMovementScript::lastPairOut(Shape& zone) {
  const auto touch = std::ranges::find_if(zonesIn_, [&](const ZoneTouch& t) { return t.zone == Ref<Shape>(zone); });
  if (touch == zonesIn_.end()) return true;
  if (--touch->pairs > 0) return false;
  zonesIn_.erase(touch);
  return true;
}

bool ZekriMovementScript::firstStayThisStep(Shape& zone) {
  for (ZoneTouch& touch : zonesIn_)
    if (touch.zone == Ref<Shape>(zone)) {
      if (touch.lastStay == now()) return false;
      touch.lastStay = now();
      return true;
    }
  return true;
}

// The hazards first, then the first of the zones that change his state; the tests after those are each
// their own.
void ZekriMovementScript::onTriggerEnter(Shape& other) {
  if (!firstPairIn(other)) return;
  Object& zone = other.object();
  const std::string& tag = zone.tag();
  touchHazard(other);
  if (tag == "Wind") {
    enterWind();
  } else if (tag == "JumpAble") {
    enterJumpZone();
  } else if (tag == "HoiAm") {
    MainEventsLog_script->TiengLua();
  }

  if (tag == "Water" && !Swimming) enterWater(true);
  if (tag == "Mieu" && !Praying) enterShrine(zone);
  if (tag == "NhucBoDoan") startTalk(other);
  if (tag == "FixC") camfixed = true;
}

void ZekriMovementScript::onTriggerStay(Shape& other) {
  if (!firstStayThisStep(other)) return;
  const std::string& tag = other.object().tag();
  if (tag == "Wind")
    liftInWind();
  else if (tag == "JumpAble")
    enterJumpZone();
  else if (tag == "HoiAm" || tag == "Mieu")
    MainEventsLog_script->SuoiAmIn();
}

void ZekriMovementScript::onTriggerExit(Shape& other) {
  if (!lastPairOut(other)) return;
  const std::string& tag = other.object().tag();
  if (tag == "Wind") leaveWind();
  if (tag == "JumpAble" && Swimming) {
    allowToJump = false;
    MainEventsLog_script->RemoveSkillsButton();
  }
  if (tag == "HoiAm") MainEventsLog_script->SuoiAmOut();
  if (tag == "FixC") camfixed = false;
  if (tag == "Mieu") leaveShrine();
  if (tag == "Water") {
    effController->ToeNuoc(object().position().xy());
    logInfo("Toe 2");
  }
}

// ---- The transformation ----

void ZekriMovementScript::Button_Trans_press() {
  if (isTransing) {
    bienhinhnguoc();
    return;
  }
  if (Freezz || Checking || Swimming || Praying || Sitting || isHurt || duing) return;
  bienhinhxuoi();
  timeCheckingAdd = 0;
}

void ZekriMovementScript::bienhinhxuoi() {
  if (timeToTrans > now()) return;
  MainEventsLog& hub = *MainEventsLog_script;
  effController->ToeTuyet(object().position().xy());
  PlayerSpeed = PlayerSpeedTrans;
  if (hub.A6) {
    tgbv = now() + 2;
    effController->BV(2);
  }
  Transformer->setActive(true);
  zekriroot->setActive(false);
  trainLine->setActive(false);
  if (WallTouch) body->push({facing() * kWallPushOff, 0});
  isTransing = true;
  keepLayer();
  tgtrans = now() + timeTrans;
  hub.BienHinh(true);
  hub.Trans2CoolDownFill(timeTrans);
}

// The cool-down runs from here, not from the start of the form.
void ZekriMovementScript::bienhinhnguoc() {
  MainEventsLog& hub = *MainEventsLog_script;
  timeToTrans = now() + TransCoolDown;
  effController->ToeTuyet(object().position().xy());
  PlayerSpeed = Swimming ? swimSpeed
                : Flying ? flySpeed
                : isHurt ? hurtSpeed
                : Praying ? praySpeed
                          : PlayerSpeedtg;
  Transformer->setActive(false);
  zekriroot->setActive(true);
  trainLine->setActive(true);
  if (!Freezz && !Checking && Flying) {
    body->push({0, forceUp});
    if (umbrella) umbrella->fire("open");
    bungO = true;
  }
  isTransing = false;
  keepLayer();
  hub.BienHinh(false);
  hub.TransCoolDownFill(TransCoolDown);
}

// ---- Wind ----

void ZekriMovementScript::enterWind() {
  Flying = true;
  PlayerSpeed = flySpeed;
  AnimatorController->setBool("Flying", true);
  AnimatorController->fire("GoFly");
  if (!bungO && !isTransing) {
    if (umbrella) umbrella->fire("open");
    bungO = true;
  }
  j2 = 2;
  AnimatorController->setBool("DJ", false);
  if (isTransing) return;
  if (IsGrounded) body->push({0, 200});
  body->push({0, 100});
}

void ZekriMovementScript::liftInWind() {
  if (now() <= timeToWindUp) return;
  if (!isTransing) {
    body->push({0, 40});
    if (!bungO) {
      if (umbrella) umbrella->fire("open");
      bungO = true;
    }
    if (IsGrounded) body->push({0, 100});
  }
  isInWind = true;
}

void ZekriMovementScript::leaveWind() {
  body->push({0, 100});
  AnimatorController->setBool("Flying", false);
  if (bungO) {
    if (umbrella) umbrella->fire("close");
    bungO = false;
  }
  Flying = false;
  if (!isTransing) PlayerSpeed = PlayerSpeedtg;
  isInWind = false;
  timeToWindUp = now() + kWindRedelay;
}

// ---- Water, jump zones ----

// By a "Water" trigger or by contact with a "Water" object.
void ZekriMovementScript::enterWater(bool byTrigger) {
  canFi = false;
  Swimming = true;
  if (isTransing) bienhinhnguoc();
  allowToJump = false;
  PlayerSpeed = swimSpeed;
  MainEventsLog_script->RemoveSkillsButton();

  effController->ToeNuoc(object().position().xy());
  if (byTrigger) {
    audioPlayer->playerNhayXuongNuoc();
    logInfo("Toe 1");
  }

  object().setRotation({});
  AnimatorController->setBool("Swim", true);
  AnimatorController->fire("GoSwim");
  TimeToNhaySwim = now() + kJumpZoneDelay;
}

// The end of a contact with a "Water" object; leaving a water trigger only splashes.
void ZekriMovementScript::leaveWater() {
  Swimming = false;
  logInfo("Toe 3");
  audioPlayer->playerNhayNuocLen();
  canFi = true;
  PlayerSpeed = PlayerSpeedtg;
  AnimatorController->setBool("Swim", false);
  MainEventsLog_script->GetSkillsButton();
}

// With `allowToJump` a swimmer jumps out at the water's edge.
void ZekriMovementScript::enterJumpZone() {
  if (now() <= TimeToNhaySwim) return;
  allowToJump = true;
  MainEventsLog_script->GetSkillsButton();
}

// ---- Shrines and their talk ----

void ZekriMovementScript::enterShrine(Object& shrine) {
  canFi = false;
  Praying = true;
  if (isTransing) bienhinhnguoc();
  MieuCol = shrine;
  PlayerSpeed = praySpeed;
  allowToJump = false;
  AnimatorController->setInt("TalkStyle", talkStyle);
  MainEventsLog_script->RemoveSkillsButton();
  AnimatorController->setBool("Praying", true);
  AnimatorController->fire("GoPray");
}

void ZekriMovementScript::leaveShrine() {
  Praying = false;
  PlayerSpeed = PlayerSpeedtg;
  canFi = true;
  AnimatorController->setBool("Praying", false);
  MainEventsLog_script->GetSkillsButton();
  // A shrine warms him as a spring does; out of it the cold comes back, with no spring music to end.
  MainEventsLog_script->resumeFreezing();
}

// The talk trigger works once.
void ZekriMovementScript::startTalk(Shape& trigger) {
  trigger.setEnabled(false);
  body->setVelocity({});
  dashing = false;
  run(TalkToNPC());
}

// Without a shrine met first there is nobody to talk to, but the controls still come back.
Routine ZekriMovementScript::TalkToNPC() {
  MainEventsLog& hub = *MainEventsLog_script;
  hub.RemoveControl();
  StopMove();
  co_await waitSeconds(1);

  if (MieuCol) MieuCol->send("StartTalk");
  co_await waitSeconds(talkTime);

  if (MieuCol) MieuCol->send("DanDuong");
  co_await waitSeconds(1);

  if (MieuCol) MieuCol->moveBy({0, kShrineLift, 0});
  hub.GetControl();
}

// ---- Kicks ----

// Kick doors and levers turn him toward themselves first.
void ZekriMovementScript::DapCua(Ref<Object> target) {
  if (now() <= timeDap) return;
  timeDap = now() + kKickGap;
  if (isTransing) bienhinhnguoc();
  canFi = false;
  Freezz = true;
  body->setVelocity({});
  targetDap = target;
  AnimatorController->fire("DapCua");
  run(Free(kKickHold));
}

Routine ZekriMovementScript::Free(float seconds) {
  co_await waitSeconds(seconds);
  Freezz = false;
  canFi = true;
}

// The kick lands: an event of its animation.
void ZekriMovementScript::DapPhase2() {
  if (targetDap) targetDap->send("DoIt");
}

// ---- Exit gates ----

void ZekriMovementScript::CongFinish(Ref<Object> /*target*/) {
  MainEventsLog_script->RemoveControl();
  Btn_Left_bool = false;
  Btn_Right_bool = true;  // He walks on into the gate.
  proCam->followsX = proCam->followsY = false;
  MainEventsLog_script->Finish(0);
}

void ZekriMovementScript::CongBai1(Ref<Object> /*target*/) {
  MainEventsLog_script->RemoveControl();
  Btn_Left_bool = false;
  Btn_Right_bool = true;
  MainEventsLog_script->Finish(1);
}

void ZekriMovementScript::CongPortal(Ref<Object> /*target*/) {
  MainEventsLog_script->RemoveControl();
  StopMove();
  MainEventsLog_script->Finish(2);
}

}  // namespace game
