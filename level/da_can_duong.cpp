// A rock in the way: stars and sword blows wear it down until it crumbles.
#include "level/da_can_duong.h"

#include "core/effect_controller.h"
#include "level/trigger_kit.h"
#include "platform/describe.h"

namespace game {

namespace {
constexpr float kBlowThrottle = 0.31f;  // A dash sends a blow every step; only one in this counts.
constexpr float kCrumbleSeconds = 5;
}  // namespace

COMPONENT(DaCanDuong) {
  FIELDS(hp, hitP, chemP);
  REQUIRED(anim);
  STATE(isAlive, timeController);
  OPERATIONS(Hit, DashOver);
}

std::string DaCanDuong::problem() const {
  return hitP < 0 || chemP < 0 ? "hitP, chemP: a blow cannot make the rock stronger" : "";
}

void DaCanDuong::Hit() {
  if (!isAlive) return;
  anim->fire("Hit");
  hp -= hitP;
  if (hp <= 0) crumble();
}

void DaCanDuong::DashOver() {
  if (!isAlive) return;
  if (now() >= timeController) {
    anim->fire("Hit");
    timeController = now() + kBlowThrottle;
    hp -= chemP;
    EffectController::Instance()->ToeDat(object().position().xy());
  }
  if (hp <= 0) crumble();
}

void DaCanDuong::crumble() {
  isAlive = false;
  anim->unfire("Hit");
  setArmed(object(), false);
  anim->fire("Die");
  object().destroy(kCrumbleSeconds);
}

}  // namespace game
