// The falling part of a falling trap: it drops through the kill zone it lands in and goes.
#pragma once

#include "core/game.h"
#include "platform/sound.h"

namespace game {

class Trap2Childrent : public Component {
 public:
  static constexpr float kGoneAfter = 1;

  Ref<Speaker> trap2Sound;

  void onContactBegin(const Contact& contact) override;
  void onTriggerEnter(Shape& other) override;

 private:
  void fallThrough(const Object& other);
};

}  // namespace game
