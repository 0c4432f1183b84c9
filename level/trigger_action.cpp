// A trigger volume that does one configurable thing to a scene object when the hero walks in.
#include "level/trigger_action.h"

#include "platform/animation.h"
#include "platform/describe.h"
#include "platform/tween.h"

namespace game {

// Turns the hero's entry into one effect on Target, chosen by `type`: its destruction, or a call
// by name, after Delay, to one of the four operations. Each operation checks Target again, since
// it may have gone during the wait.
ENUM(TriggerAction::TypeAction, "BienMat", "PlayTween", "PlayAnimation", "SendMess", "PlayTweenPath");

COMPONENT(TriggerAction) {
  FIELDS(type, Target, message, Delay, autoKill);
  OPERATIONS(Tween1, PlayAnim1, Mess1, Tween2);
}

void TriggerAction::onTriggerEnter(Shape& other) {
  // enters() must stay first: it counts the shape in even when the trigger is disarmed or Target
  // is gone, to match the count in onTriggerExit.
  if (!hero.enters(other) || !isArmed(object()) || !isAlive(Target)) return;
  switch (type) {
    case TypeAction::BienMat: Target->destroy(Delay); break;
    case TypeAction::PlayTween: callAfter("Tween1", Delay); break;
    case TypeAction::PlayAnimation: callAfter("PlayAnim1", Delay); break;
    case TypeAction::SendMess: callAfter("Mess1", Delay); break;
    case TypeAction::PlayTweenPath: callAfter("Tween2", Delay); break;
  }
  if (autoKill) setArmed(object(), false);
}

void TriggerAction::onTriggerExit(Shape& other) { hero.leaves(other); }

void TriggerAction::Tween1() {
  if (!isAlive(Target)) return;
  if (const Ref<Tween> tween = valueTweenOn(*Target)) tween->play();
}

void TriggerAction::PlayAnim1() {
  if (!isAlive(Target)) return;
  // The target's plan needs a trigger parameter named "Action"; without one the machine only logs
  // the name.
  if (const Ref<AnimationMachine> animator = Target->get<AnimationMachine>()) animator->fire("Action");
}

void TriggerAction::Mess1() {
  if (isAlive(Target)) Target->send(message);
}

void TriggerAction::Tween2() {
  if (!isAlive(Target)) return;
  if (const Ref<Tween> tween = pathTweenOn(*Target)) tween->play();
}

}  // namespace game
