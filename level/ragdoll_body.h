// A limb of a ragdoll, which a spike can pin so that it hangs from it.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

class RagdollBody : public Component {
 public:
  Ref<Hinge> hiJoin;  // Authored switched off.
  bool active = false;

  // Pins the limb to `tar`, which is given a kinematic body when it has none.
  void DinhVaoDay(Ref<Object> tar);
};

}  // namespace game
