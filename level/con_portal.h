// A portal gate: lightning at once, the hero sent off, and the portal itself 2 s later.
#pragma once

#include "core/game.h"
#include "platform/sound.h"

namespace game {

class ConPortal : public Component {
 public:
  Ref<Speaker> AudioFinish;
  Sound samsetClip;  // Played when the portal opens.
  Ref<Object> samset, portal;  // The lightning and the portal.
  bool sended = false;

  void onTriggerEnter(Shape& other) override;

  void P();
};

}  // namespace game
