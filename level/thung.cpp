// A barrel that wobbles while the hero touches it.
#include "level/thung.h"

#include "platform/describe.h"

namespace game {

COMPONENT(Thung) { REQUIRED(anim); }

void Thung::onContactBegin(const Contact& contact) {
  if (hero.enters(contact.other)) anim->setBool("Hit", true);
}

void Thung::onContactEnd(const Contact& contact) {
  if (hero.leaves(contact.other)) anim->setBool("Hit", false);
}

}  // namespace game
