// A trigger volume that plays a scene object's tween once, or again and again with a rewind between.
#include "level/trigger_action_tween.h"

#include "platform/describe.h"
#include "platform/tween.h"

namespace game {

// Plays a tween of Target some Delay after the hero's entry and switches the trigger's collider
// off as it does. With Lam1Lan it ends there. With LamNhieuLan, Rewind follows and then GetColl,
// which arms the trigger for the next entry; each step schedules the next by name.
ENUM(TriggerActionTween::TypeAction, "PlayTweenPath", "PlayTween");
ENUM(TriggerActionTween::ActionAfter, "Lam1Lan", "LamNhieuLan");

COMPONENT(TriggerActionTween) {
  FIELDS(type, Target, Delay, action, DelayRestart, RungObj, TimeToWork);
  OPERATIONS(ActionTiep, TweenAnimation, TweenPath, Rewind, GetColl);
}

void TriggerActionTween::onStart() {
  if (!isAlive(Target)) return;
  const bool repeats = action == ActionAfter::LamNhieuLan;
  // A repeating trigger needs its tween again after the first play, so the tween must not be
  // removed when done.
  for (const Ref<Tween>& tween : {pathTweenOn(*Target), valueTweenOn(*Target)})
    if (tween) tween->removedWhenDone = !repeats;
}

void TriggerActionTween::onTriggerEnter(Shape& other) {
  if (hero.enters(other) && isArmed(object())) ActionTiep();
}

void TriggerActionTween::onTriggerExit(Shape& other) { hero.leaves(other); }

void TriggerActionTween::ActionTiep() {
  if (!isAlive(Target)) return;
  callAfter(type == TypeAction::PlayTweenPath ? "TweenPath" : "TweenAnimation", Delay);
}

// A repeating value tween starts again from its beginning each time.
void TriggerActionTween::TweenAnimation() {
  if (!isAlive(Target)) return;
  if (const Ref<Tween> tween = valueTweenOn(*Target)) {
    if (action == ActionAfter::LamNhieuLan)
      tween->restart();
    else
      tween->play();
  }
  afterPlay();
}

void TriggerActionTween::TweenPath() {
  if (!isAlive(Target)) return;
  // No restart is needed here as for a value tween: Rewind has already run the path backwards.
  if (const Ref<Tween> tween = pathTweenOn(*Target)) tween->play();
  afterPlay();
}

void TriggerActionTween::afterPlay() {
  setArmed(object(), false);
  if (action == ActionAfter::LamNhieuLan) callAfter("Rewind", DelayRestart);
}

void TriggerActionTween::Rewind() {
  if (isAlive(RungObj)) RungObj->setActive(false);
  // The wait covers the whole way back. With TimeToWork 2 and a path of 3 seconds the trigger arms
  // 5 seconds after the rewind begins; without a path tween, after 2.
  float wait = TimeToWork;
  if (isAlive(Target))
    if (const Ref<Tween> tween = pathTweenOn(*Target)) {
      tween->playBackward();
      wait += tween->seconds;
    }
  callAfter("GetColl", wait);
}

void TriggerActionTween::GetColl() {
  setArmed(object(), true);
  if (isAlive(RungObj)) RungObj->setActive(true);
}

}  // namespace game
