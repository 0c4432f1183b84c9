// The corpse's start, its actions by cause of death, the burning run and the ice shatter.
#include "hero/xac_chet_chay.h"

#include "core/effect_controller.h"
#include "hero/headwear.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// One corpse serves every death: an action lays it at the death point, starts the emitter for the
// cause if there is one, and fires the matching animation, until HideNow stops everything and
// returns it to its start place. Two causes go on by themselves: onFrame pushes the burning run,
// and a delayed NoBang shatters the ice. onStart must come before any action, as it fills in the
// animation, the start place and the authored push.
COMPONENT(XacChetChay) {
  REQUIRED(MySpriteOBJ, MauXanh, MauDo, SetGiat, Lua, Bang, playerScript, MaskOfMorvek);
  FIELDS(timeToMove, ForceMove, defauldHat);
  STATE(startRun, anim, startPos, forc, theMask);
  OPERATIONS(DocAction, XienAction, BanAction, ChayAction, GiatAction, BangAction, BoiAction, NoBang, HideNow,
             Exp);
}

// ChayAction, onFrame and HideNow use the Body without a test, and every action uses the
// animation, so both are demanded here.
std::string XacChetChay::problem() const {
  if (!object().get<Body>()) return "the corpse needs a Body";
  if (!MySpriteOBJ->get<AnimationMachine>()) return "the object of \"MySpriteOBJ\" needs an AnimationMachine";
  return {};
}

void XacChetChay::onStart() {
  // Authored under the hero, it must stay in the level when he is put away.
  object().setParent(nullptr);
  startPos = object().position().xy();
  anim = MySpriteOBJ->get<AnimationMachine>();
  object().setActive(false);
  // The burning run uses up ForceMove, so the authored value is kept for ChayAction to restore.
  forc = ForceMove;
  theMask = playerScript->theMask;
  wearSavedHeadwear(defauldHat, *MaskOfMorvek, theMask);
}

float XacChetChay::heroFacing() const { return playerScript->PlayerLooksRight ? 1 : -1; }

void XacChetChay::layAt(Vec2 p, float side, Ref<Emitter> emitter) {
  object().setPosition({p.x, p.y, 0});
  object().setActive(true);
  // The two signs multiply: side -1 for a hero who looks left gives 1, an unmirrored sprite.
  MySpriteOBJ->setLocalScale({side * heroFacing(), 1, 1});
  if (emitter) emitter->play();
}

void XacChetChay::DocAction(Vec2 p) {
  layAt(p, 1, MauXanh);
  anim->fire("Doc");
}

void XacChetChay::XienAction(Vec2 p) {
  layAt(p, 1, MauDo);
  // Whole-number division groups the rolls in tens: 0 to 9 give 1, and 37 gives 4.
  anim->setInt("R", 1 + randomInt(0, 80) / 10);
  anim->fire("Die");
}

void XacChetChay::BanAction(Vec2 p) {
  static constexpr int kShotFalls[] = {1, 3, 4, 6};
  layAt(p, 1, MauDo);
  anim->setInt("R", kShotFalls[randomInt(0, 40) / 10]);
  anim->fire("Die");
}

void XacChetChay::ChayAction(Vec2 p) {
  layAt(p, -1, Lua);
  anim->fire("Chay");
  startRun = true;
  Body& body = *object().get<Body>();
  // The run needs x free to move; HideNow locks it again.
  body.setLockX(false);
  body.setLockRotation(false);
  ForceMove = forc;
}

void XacChetChay::GiatAction(Vec2 p) {
  layAt(p, 1, SetGiat);
  anim->fire("Giat");
}

void XacChetChay::BangAction(Vec2 p) {
  layAt(p, 1, Bang);
  anim->fire("Bang");
  callAfter("NoBang", 1);
}

void XacChetChay::BoiAction(Vec2 p) {
  layAt(p, 1, nullptr);
  anim->setInt("R", randomInt(0, 100) < 50 ? 0 : 1);
  anim->fire("Boi");
}

void XacChetChay::onFrame() {
  if (!startRun) return;
  object().get<Body>()->push({heroFacing() * ForceMove * frameTime(), 0});
  // Each frame takes a share of what is left: with timeToMove 2 and frames of 0.05 s, a push of
  // 100 falls to 90, then 81. The clamp keeps a long frame from turning the push backwards.
  ForceMove -= ForceMove * std::clamp(timeToMove * frameTime(), 0.f, 1.f);
}

void XacChetChay::NoBang() {
  // The effect needs the place where the body lies, so it must come before HideNow moves it away.
  EffectController::Instance()->ToeThitDong(object().position().xy());
  HideNow();
}

void XacChetChay::HideNow() {
  // A frozen corpse that is put away early must not shatter later at its resting place.
  cancelCalls("NoBang");
  startRun = false;
  Body& body = *object().get<Body>();
  body.setLockX(true);
  body.setLockRotation(false);
  object().setPosition({startPos.x, startPos.y, 0});
  // Nothing records which cause was shown, so all five are stopped.
  for (const Ref<Emitter>& emitter : {MauXanh, MauDo, SetGiat, Lua, Bang}) emitter->stop();
  object().setActive(false);
}

void XacChetChay::Exp(Vec3 /*noP*/) {
  // The ragdoll also takes the corpse's place, and so has to be made before the corpse is put
  // away.
  playerScript->NoBanhRagdoll(object().position());
  HideNow();
}

}  // namespace game
