// A zone where the crows fly off as the hero comes, and again every second while he stays.
#include "level/qua_bay.h"

#include "platform/describe.h"

namespace game {

namespace {
constexpr float kScareAgainSeconds = 1;
}

COMPONENT(QuaBay) {
  REQUIRED(birds);
  STATE(xuyxuy);
}

// The next scare is a second after the entry, so that a hero who stays scares them once a second.
void QuaBay::onTriggerEnter(Shape& other) {
  if (!hero.enters(other)) return;
  birds->object().send("scareAll");
  xuyxuy = now() + kScareAgainSeconds;
}

void QuaBay::onTriggerStay(Shape& other) {
  if (!isHero(other) || now() <= xuyxuy) return;
  birds->object().send("scareAll");
  xuyxuy = now() + kScareAgainSeconds;
}

void QuaBay::onTriggerExit(Shape& other) { hero.leaves(other); }

}  // namespace game
