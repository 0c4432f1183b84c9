// The bursting bulb.
#include "level/cay_no.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "level/trap_kit.h"
#include "platform/describe.h"
#include "platform/physics.h"
#include "platform/tween.h"

namespace game {

// Each step first skips a bulb far from the hero along x, then looks for the hero's layer in a
// circle around it. The first hit within trapDistance arms the bulb and starts burst(), which
// waits, measures again with trapRadius and removes the object. onStart switches the component off
// unless it has both a hero and a tween, because the later code uses them unchecked.
COMPONENT(CayNo) {
  FIELDS(activeTrapTime, trapDistance, trapRadius);
  STATE(isActiveExplode, targetLayer, dotTween, player);
}

void CayNo::onStart() {
  const Ref<MainEventsLog> hub = MainEventsLog::Instance();
  if (hub && hub->ZekriMovScript) player = hub->ZekriMovScript->object();
  dotTween = valueTweenOn(object());
  if (!player || !dotTween) {
    logError(whereabouts(),
             ": needs a \"Tween\" of its own (the wobble) and a level hub with a hero; the bulb ",
             "stays off");
    return setEnabled(false);
  }
  targetLayer = Layers::of({traps::kHeroLayer});
  dotTween->timeScale = randomFloat(0.8f, 1.2f);
  isActiveExplode = false;
}

bool CayNo::heroWithin(float radius) const {
  return !shapesInCircle(object().position().xy(), radius, targetLayer).empty();
}

void CayNo::onStep() {
  if (kit::farFromHero(object().position().x, player->position().x)) return;
  if (!isActiveExplode && heroWithin(trapDistance)) {
    // Set before the routine starts, so no later step starts a second burst during the wait.
    isActiveExplode = true;
    run(burst());
  }
}

Routine CayNo::burst() {
  // Multiplying keeps each bulb's random pace: 0.8 to 1.2 becomes 4 to 6.
  dotTween->timeScale *= kArmedWobble;
  co_await waitSeconds(activeTrapTime);
  EffectController::Instance()->BoomXanhNo(object().position().xy());
  // Tested afresh after the wait, so a hero who has left trapRadius by then is spared.
  if (heroWithin(trapRadius)) player->send("ZekriBiDinhDoc");
  object().destroy();
}

}  // namespace game
