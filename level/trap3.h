// A sound emitter that sounds while the hero is near.
#pragma once

#include "core/game.h"
#include "platform/sound.h"

namespace game {

class Trap3 : public Component {
 public:
  static constexpr float kNear = 20;  // Along x.

  Ref<Speaker> trap3AudioSource;
  Ref<Object> player;

  void onStart() override;
  void onFrame() override;
};

}  // namespace game
