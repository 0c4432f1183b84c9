// The stone that drops away.
#include "level/da_tut.h"

#include "core/audio_plus.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// A landing starts two timers, both counted from the contact, and Up starts a third that makes the
// stone solid again. With TimeToFall 1, TimeToUp 3 and TimeTransform 0.5, the collider is off from
// second 1 to 3.5.
COMPONENT(DaTut) {
  REQUIRED(anim, colli);
  FIELDS(TimeToFall, TimeToUp, TimeTransform);
  STATE(tg);
  OPERATIONS(FallDown, Up, OK);
}

void DaTut::onStart() { tg = false; }

void DaTut::onContactBegin(const Contact& contact) {
  if (tg || contact.object().tag() != "Player") return;
  // With the stone at y 2, a hero at 3.5 is ignored and one at 4 counts.
  if (contact.object().position().y - object().position().y <= kOnTop) return;
  tg = true;
  callAfter("FallDown", TimeToFall);
  callAfter("Up", TimeToUp);
}

void DaTut::FallDown() {
  anim->fire("Down");
  colli->setEnabled(false);
  if (const Ref<AudioPlus> sounds = AudioPlus::Instance()) sounds->DaTut(object().position());
}

void DaTut::Up() {
  tg = false;
  anim->fire("Up");
  callAfter("OK", TimeTransform);
}

void DaTut::OK() { colli->setEnabled(true); }

}  // namespace game
