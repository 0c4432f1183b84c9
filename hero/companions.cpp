#include "hero/companions.h"

#include "platform/describe.h"

namespace game {

COMPONENT(ZekriPlatformRoot) { STATE(RootedTo); }
COMPONENT(XacChetChay) {}
COMPONENT(VongBaoVe) {}

void ZekriPlatformRoot::onFrame() {
  if (RootedTo) object().setPosition(RootedTo->position());
}

}  // namespace game
