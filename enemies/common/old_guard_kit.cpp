// The older guards' and the thrower's shared steps.
#include "enemies/common/old_guard_kit.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"

namespace game::kit {

// Stateless helpers that work from their arguments, apart from the tag lookup and the shared
// effect board, whose timeToeMauChem decides between a beheading and plain blood.
Ref<MainEventsLog> hubByTag() {
  const Ref<Object> hub = findByTag("MainEventLog");
  return hub ? hub->get<MainEventsLog>() : Ref<MainEventsLog>();
}

void beheadOrBleed(const Object& self, const Ref<Object>& neck, const Ref<Object>& head) {
  EffectController& board = *EffectController::Instance();
  if (now() > board.timeToeMauChem + 0.5f) {
    if (neck) board.ToeMauChem(neck);
    if (head) head->setActive(false);
  } else {
    board.ToeMau(self.position().xy());
  }
}

Ref<Object> otherInnerPoint(const Ref<Object>& target, const Ref<Object>& inL, const Ref<Object>& inR) {
  if (target == inL) return inR;
  if (target == inR) return inL;
  return target;
}

float lobSpeed(float fromX, float farX, float heroX, bool towardLeft, float most, float step,
               const std::function<float(float speed)>& landingX) {
  float speed = 0, a = fromX;
  if (towardLeft ? !(a > farX) : !(a < farX)) return 0;
  // The limit is tested before each addition, so the result can pass `most` by less than one step:
  // step 2, most 5 and short landings give 2, 4, 6. A hero level with or behind the launch point
  // gives 0. `step` must be above zero for the search to advance.
  while (towardLeft ? a > heroX : a < heroX) {
    if (speed >= most) break;
    speed += step;
    a = landingX(speed);
    if (towardLeft ? a <= farX : a >= farX) break;
  }
  return speed;
}

}  // namespace game::kit
