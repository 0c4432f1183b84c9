// A cover, such as a roof or a bush, that opens while the hero is inside it.
#include "level/faded.h"

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

namespace {
constexpr float kOneUseSeconds = 3, kCloseAfterDeathSeconds = 2;
}

COMPONENT(Faded) {
  FIELDS(Dung1Lan);
  STATE(opened, anim);
  OPERATIONS(TuHuy, FadeOutAfterSecs);
}

void Faded::onStart() { anim = object().get<AnimationMachine>(); }

void Faded::onTriggerEnter(Shape& other) {
  if (!hero.enters(other) || opened) return;
  opened = true;
  anim->fire("Open");
  if (Dung1Lan) callAfter("TuHuy", kOneUseSeconds);
}

// A hero who dashes out leaves it open until he comes in and goes out again.
void Faded::onTriggerExit(Shape& other) {
  if (!hero.leaves(other) || Dung1Lan || !opened) return;
  const ZekriMovementScript& zekri = *ZekriMovementScript::Instance();
  if (zekri.isDieing) {
    callAfter("FadeOutAfterSecs", kCloseAfterDeathSeconds);
  } else if (!zekri.dashing) {
    opened = false;
    anim->fire("Close");
  }
}

void Faded::TuHuy() { object().destroy(); }

void Faded::FadeOutAfterSecs() {
  opened = false;
  anim->fire("Close");
}

}  // namespace game
