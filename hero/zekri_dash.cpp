// The dash, in the old control style (the sword hits all the way) and the new one (enemies are dazzled).
#include "core/audio_player.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "core/my_utilities.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

constexpr int kLayer = 8, kPhasingLayer = 22;
constexpr float kDashHitReach = 0.25f;  // Of the new style, about `LonPos`.

bool isEnemy(const std::string& tag) { return tag == "Enemy" || tag == "EnemyBV" || tag == "LinhXuong"; }

}  // namespace

void ZekriMovementScript::keepLayer() { object().setLayer(isTransing || dashing ? kPhasingLayer : kLayer); }

void ZekriMovementScript::Button_Dash_press() {
  if (timeToDash > now() || Checking || Freezz || Pushing || Swimming || Praying || Flying || chemming ||
      dashing || duing || Sitting || isHurt)
    return;
  timeToDash = now() + DashCoolDown;
  MainEventsLog_script->DashCoolDownFill(DashCoolDown);
  run(Dash());
}

Routine ZekriMovementScript::Dash() {
  dashbdPos = object().position().xy();
  Btn_Jump_bool = false;
  dashing = true;
  DropingByDash = true;
  dashOk = 0;
  boxColl->setEnabled(false);
  dashXongRoi = false;
  keepLayer();
  if (ctrlStyle == ControlStyle::KieuMoi)
    audioPlayer->PlayerDuDay();
  else
    audioPlayer->DashPlay();
  body->setVelocity({});
  AnimatorController->setBool("Dashing", true);
  AnimatorController->setBool("Killing", true);
  AnimatorController->fire("Dash");
  AnimatorController->setBool("DJ", false);
  DJing = false;
  co_await waitSeconds(dashTime);

  DashXong();
  co_await waitSeconds(0.5f);

  DashSpeak();
}

// Each step of the dash: the hits, then the move by position, unless the block ray meets a wall.
void ZekriMovementScript::stepDash() {
  const Vec2 here = object().position().xy();
  const bool newStyle = ctrlStyle == ControlStyle::KieuMoi;
  if (newStyle) {
    for (const Ref<Shape>& shape : shapesInCircle(LonPos->position().xy(), kDashHitReach)) {
      if (!shape) continue;
      Object& thing = shape->object();
      if (isEnemy(thing.tag()))
        thing.send("MatHut", dashbdPos);
      else
        thing.send("DashDown");
    }
  } else {
    for (const Ref<Shape>& shape : inSlashReach()) {
      if (!shape || !inClearSight(shape->object())) continue;
      shape->object().send("DashOver");
      if (DashMatTich) shape->object().send("MatHut", dashbdPos);
    }
  }

  body->setVelocity({});
  const Vec2 goal = dashPos->position().xy();
  const Vec2 origin = IsGrounded ? LonPos->position().xy() : here;
  const bool blocked = castRay(origin, goal - here, 1, dashLayer).has_value();
  if (blocked || (!newStyle && isHurt)) return;
  const float speed = newStyle ? (IsGrounded ? dashSpeedDown : dashSpeedUp) : dashSpeed;
  object().setPosition({moveTowards(here, goal, speed * frameTime()), object().position().z});
}

// At most once a dash. With the dash-shield perk he comes out of it shielded for 2 s.
void ZekriMovementScript::DashXong() {
  if (dashXongRoi) return;
  if (MainEventsLog_script->A10) {
    tgbv = now() + 2;
    effController->BV(2);
  }
  dashXongRoi = true;
  setVelocityX(0);
  dashing = false;
  boxColl->setEnabled(true);
  keepLayer();
  DropingByDash = false;
  AnimatorController->setBool("Dashing", false);
}

void ZekriMovementScript::DashSpeak() {
  if (dashOk > 0) audioPlayer->playerDashOk(dashOk);
}

}  // namespace game
