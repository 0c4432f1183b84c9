// A sound and a spark at each beat of its animation, while the hero is near.
#pragma once

#include "core/game.h"
#include "platform/particles.h"
#include "platform/sound.h"

namespace game {

class Trap7 : public Component {
 public:
  static constexpr float kNear = 20;  // Along x.

  Ref<Speaker> trap7AudioSource;
  Ref<Emitter> TiaLua;
  Ref<Object> Up;  // The spark point.
  Ref<Object> player;

  void onStart() override;
  void Trap7PlaySound();
};

}  // namespace game
