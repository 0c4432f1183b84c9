// A one-shot trigger volume that plays the tweens of several objects a moment after the hero walks in.
#include "level/trigger_play_tween.h"

#include "platform/describe.h"
#include "platform/tween.h"

namespace game {

COMPONENT(TriggerPlayTween) {
  FIELDS(DoOBJ, Delay);
  OPERATIONS(Hien);
}

void TriggerPlayTween::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  setArmed(object(), false);
  callAfter("Hien", Delay);
}

void TriggerPlayTween::Hien() {
  for (const Ref<Object>& target : DoOBJ)
    if (isAlive(target))
      if (const Ref<Tween> tween = valueTweenOn(*target)) tween->play();
  object().destroy();
}

}  // namespace game
