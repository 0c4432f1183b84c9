// A one-shot trigger volume that stops time, at once or a moment later, until a button lifts it.
#include "level/trigger_pause.h"

#include "platform/describe.h"

namespace game {

COMPONENT(TriggerPause) {
  FIELDS(delay);
  STATE(deactive);
  OPERATIONS(PauseGame, UnPauseGame);
}

void TriggerPause::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  setArmed(object(), false);
  if (delay != 0)
    callAfter("PauseGame", delay);
  else
    PauseGame();
}

void TriggerPause::PauseGame() {
  if (!deactive) setTimeScale(0);
}

void TriggerPause::UnPauseGame() {
  setTimeScale(1);
  deactive = true;
}

}  // namespace game
