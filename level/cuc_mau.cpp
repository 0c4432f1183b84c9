// The life orb that the flying carrier drops: it comes alive when it first touches something.
#include "level/cuc_mau.h"

#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

COMPONENT(CucMau) {
  REQUIRED(anim);
  STATE(action);
}

void CucMau::onContactBegin(const Contact&) {
  if (action) return;
  action = true;
  anim->setEnabled(true);
}

}  // namespace game
