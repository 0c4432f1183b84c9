// The older animated trap.
#include "level/trap1.h"

#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Turns the hero's entry into an animation trigger; the sound and the dust wait for a separate
// call to PlaySoundTrap1.
COMPONENT(Trap1) {
  REQUIRED(Trap1Sound, Dust, vec3);
  STATE(anim);
  OPERATIONS(PlaySoundTrap1);
}

void Trap1::onStart() {
  anim = object().get<AnimationMachine>();
  if (!anim) {
    logError(whereabouts(), ": needs an \"AnimationMachine\" of its own; the trap stays off");
    setEnabled(false);
  }
}

void Trap1::onTriggerEnter(Shape& other) {
  // The enabled() test comes first because onStart switches the trap off when anim is empty.
  if (enabled() && other.object().tag() == "Player") anim->fire("Action");
}

void Trap1::PlaySoundTrap1() {
  Trap1Sound->play();
  // Moved before it plays, so the dust starts at the point's present place.
  Dust->object().setPosition(vec3->position());
  Dust->play();
}

}  // namespace game
