// A zone where the crows come down to land as the hero comes.
#include "level/qua_dau.h"

#include "platform/describe.h"

namespace game {

COMPONENT(QuaDau) { REQUIRED(birds); }

void QuaDau::onTriggerEnter(Shape& other) {
  if (hero.enters(other)) birds->object().send("landAll");
}

void QuaDau::onTriggerExit(Shape& other) { hero.leaves(other); }

}  // namespace game
